/*
 * Assembles the French system prompts that tell the model what to suggest and in which JSON form.
 * The two material prompts share their middle parts and differ in the introduction and the list of
 * keys, while the day prompt is written in one piece. The requested language affects just the free
 * text: the instructions stay French, and identifiers must come back untranslated.
 */
#include "ai/prompts.h"

namespace grelune::ai {
namespace {

// Starts with a space because it is appended directly to kSuggestTail. The four season values are
// unaccented and lower-case here and again in language_note, so a change must be made in both.
const char kSeasons[] =
    " Indique aussi les saisons où l'objet a vraiment du sens, dans un tableau `saisons` contenant 0, 1, 2, 3 ou 4 "
    "valeurs parmi : printemps, ete, automne, hiver. UN TABLEAU VIDE EST LA RÉPONSE LA PLUS FRÉQUENTE et "
    "parfaitement valable : la plupart des jouets valent toute l'année (des cubes en bois, un tapis de motricité, "
    "une dînette : tableau vide). Ne rattache une saison que si l'objet y gagne réellement — un râteau et un seau "
    "de jardin : printemps et été ; une loupe d'observation : printemps et automne ; une boîte à lumière : automne "
    "et hiver, quand le jour tombe tôt. Dans le doute, laisse le tableau vide.";

// Continues the sentence begun by either introduction, hence the lower-case start. The themes,
// places and the 6 to 60 range are stated in words here; material_schema fixes their types but
// holds no list or bounds.
const char kSuggestTail[] =
    "les thèmes pédagogiques pertinents (parmi : Motricité globale, Motricité fine, Langage, Sensoriel, Jeu "
    "symbolique, Créatif, Musical, Logique, Nature), l'âge minimum recommandé en mois (entre 6 et 60), le lieu "
    "d'usage (Intérieur, Extérieur, ou Les deux), une justification courte, et des notes pratiques d'usage (2 ou 3 "
    "phrases : conseils d'animation, précautions, idées d'utilisation, rangement).";

const char kTextIntro[] =
    "Tu es un assistant pour une assistante maternelle. À partir du nom d'un objet pédagogique, suggère : ";

const char kPhotoIntro[] =
    "Tu es un assistant pour une assistante maternelle. À partir de la photo d'un objet pédagogique pour enfants "
    "en bas âge, identifie l'objet précisément et suggère : son nom court et clair (ex : « piano d'éveil VTech », "
    "« cubes en bois », « livre tissu ferme »), ";

// These keys must match material_schema(false), and kPhotoKeys must match material_schema(true),
// which adds `nom`. Otherwise the prompt and the schema sent beside it would contradict each
// other.
const char kTextKeys[] =
    " Réponds UNIQUEMENT avec un objet JSON valide aux clés exactes : themes (array de strings), age_min_mois "
    "(int), lieu (string), justification (string courte), notes (string), saisons (array de strings).";

const char kPhotoKeys[] =
    " Réponds UNIQUEMENT avec un objet JSON valide aux clés exactes : nom (string), themes (array de strings), "
    "age_min_mois (int), lieu (string), justification (string courte), notes (string), saisons (array de strings).";

// Goes last, after the lists it refers to as "ci-dessus". It names `nom` for both material
// prompts, although the text one doesn't ask for that key.
std::string language_note(std::string_view lang) {
    return " IMPORTANT — langue : rédige les champs de texte libre (nom, justification, notes) en " + lang_label(lang) +
           ". En revanche, les valeurs du champ `themes` doivent rester EXACTEMENT celles de la liste française "
           "ci-dessus, `lieu` doit rester l'une de : Intérieur, Extérieur, Les deux (en français), et `saisons` doit "
           "rester un sous-ensemble de : printemps, ete, automne, hiver (sans accent, en minuscules) — ce sont des "
           "identifiants internes, ne les traduis pas.";
}

}  // namespace

std::string lang_label(std::string_view lang) {
    // Without a hyphen, find gives npos and the whole code is kept. "en-GB" becomes "en"; "EN" and
    // "en_US" match nothing and fall back to French, because the comparison is exact.
    std::string_view base = lang.substr(0, lang.find('-'));
    if (base == "en") return "anglais (English)";
    if (base == "es") return "espagnol (Español)";
    if (base == "de") return "allemand (Deutsch)";
    return "français";
}

std::string system_prompt_text(std::string_view lang) {
    return std::string(kTextIntro) + kSuggestTail + kSeasons + kTextKeys + language_note(lang);
}

std::string system_prompt_photo(std::string_view lang) {
    return std::string(kPhotoIntro) + kSuggestTail + kSeasons + kPhotoKeys + language_note(lang);
}

// The keys named at the end must match personalize_schema and what read_personalize_response looks
// up. Reusing the given ids is what lets the rewritten texts be matched to their activities.
std::string system_prompt_day(std::string_view lang) {
    return "Tu es un assistant pour une assistante maternelle. On te donne les activités prévues pour une journée et "
           "la liste des enfants présents (prénom + âge en mois). Pour CHAQUE activité, réécris une consigne de "
           "déroulé courte (2 à 3 phrases), concrète et bienveillante, ADAPTÉE aux enfants présents : nomme les "
           "enfants quand c'est pertinent et ajuste selon leur âge. Reste fidèle à l'activité d'origine, n'invente "
           "pas de matériel. Rédige chaque consigne en " +
           lang_label(lang) +
           ". Réponds UNIQUEMENT avec un objet JSON valide aux clés exactes : { \"consignes\": [ { \"id\": \"<id de "
           "l'activité fourni>\", \"consigne\": \"<texte>\" } ] }, un élément par activité, en réutilisant "
           "exactement les id fournis.";
}

}  // namespace grelune::ai
