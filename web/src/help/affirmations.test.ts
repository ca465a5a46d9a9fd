import { describe, expect, it } from "vitest";
import { getAiClient } from "../ai/aiClient";
import { de } from "../i18n/de";
import { en } from "../i18n/en";
import { es } from "../i18n/es";
import { fr } from "../i18n/fr";
import { withTestHost } from "../test/withTestHost";
import { articlesAide } from "./contenu";
import type { ArticleAide } from "./types";

// What the articles say must hold for the application as built: the names they quote, the
// fields of the profile, and what leaves for the AI service.

const LANGUES = ["fr", "en", "es", "de"] as const;
type Langue = (typeof LANGUES)[number];
const TABLES: Record<Langue, Record<string, string>> = { fr, en, es, de };
const GUILLEMETS: Record<Langue, RegExp> = {
  fr: /«\u00a0?([^»]+?)\u00a0?»/g,
  en: /“([^”]+)”/g,
  es: /«([^»]+)»/g,
  de: /„([^“]+)“/g,
};
// Names quoted as examples of what she may type, not as texts of the interface.
const EXEMPLES: Record<Langue, string[]> = {
  fr: ["mercredi avec les grands", "vacances"],
  en: ["wednesday with the older ones", "holidays"],
  es: ["miércoles con los mayores", "vacaciones"],
  de: ["mittwoch mit den großen", "ferien"],
};

const plat = (texte: string) =>
  texte.replace(/\{\{\w+\}\}/g, "").replace(/[\s\u00a0\u202f]+/g, " ").trim().toLocaleLowerCase();

function textes(article: ArticleAide): string[] {
  const blocs = article.blocs.flatMap((b) => (b.type === "ul" || b.type === "ol" ? b.items : [b.text]));
  return [article.title, article.excerpt, ...blocs, ...article.related.map((l) => l.label)];
}

const articleTexte = (langue: Langue, id: string) =>
  plat(textes(articlesAide(langue).find((a) => a.id === id)!).join(" "));

describe("the help articles", () => {
  it.each(LANGUES)("quote in %s only names the interface has", (langue) => {
    const interfaceTextes = Object.values(TABLES[langue]).map(plat);
    const titres = articlesAide(langue).map((a) => plat(a.title));
    const inconnus = articlesAide(langue).flatMap((a) =>
      textes(a).flatMap((t) =>
        [...t.matchAll(GUILLEMETS[langue])]
          .map(([, nom = ""]) => plat(nom.replace(/^…|…$/g, "")))
          .filter((nom) => !EXEMPLES[langue].includes(nom) && !titres.includes(nom))
          .filter((nom) => !interfaceTextes.some((texte) => texte.includes(nom)))
          .map((nom) => `${a.id}: ${nom}`),
      ),
    );
    expect(inconnus).toEqual([]);
  });

  it("keep French non-breaking spaces before ? ! : ; and inside « », like the interface", () => {
    const fautes = articlesAide("fr").flatMap((a) =>
      textes(a).filter((t) => /[^\u00a0][;:!?»]|«(?!\u00a0)/.test(t.replace(/\d:\d/g, ""))).map((t) => `${a.id}: ${t}`),
    );
    expect(fautes).toEqual([]);
  });

  it("say click, not press, in English", () => {
    const fautes = articlesAide("en").flatMap((a) => textes(a).filter((t) => /\bpress/i.test(t)));
    expect(fautes).toEqual([]);
  });

  it.each(LANGUES)("in %s, the profile article names every field of the profile section", (langue) => {
    const champs = [
      "reglages.profil.identite.prenom.label",
      "reglages.profil.identite.nom.label",
      "reglages.profil.identite.photo.label",
      "reglages.profil.activite.adresse.label",
      "reglages.profil.activite.agrement.label",
      "reglages.profil.activite.premier_agrement.label",
      "reglages.profil.activite.capacite.label",
      "reglages.profil.jours.title",
      "reglages.language.label",
      "reglages.profil.btn.save",
    ].map((cle) => plat(TABLES[langue][cle]!));
    const texte = articleTexte(langue, "mon-profil");
    expect(champs.filter((champ) => !texte.includes(champ))).toEqual([]);
  });

  describe("on what leaves for the AI service", () => {
    const host = withTestHost();
    // Each field the AI commands carry, as the articles name it; the others are not data of hers.
    const TERMES: Record<string, Record<Langue, string> | null> = {
      nom: { fr: "nom de l'objet", en: "item's photo or name", es: "nombre del objeto", de: "namen des gegenstands" },
      photoBase64: { fr: "photo", en: "photo", es: "foto", de: "foto" },
      titre: { fr: "titre", en: "title", es: "título", de: "titel" },
      consigne: { fr: "consigne", en: "instructions", es: "consigna", de: "anleitung" },
      prenom: { fr: "prénom", en: "first name", es: "nombre", de: "vorname" },
      age_mois: { fr: "âge en mois", en: "age in months", es: "edad en meses", de: "alter in monaten" },
      activites: null,
      enfants: null,
      id: null,
      mimeType: null,
      lang: null,
      token: null,
    };

    function champsEnvoyes(valeur: unknown): string[] {
      if (Array.isArray(valeur)) return valeur.flatMap(champsEnvoyes);
      if (valeur === null || typeof valeur !== "object") return [];
      return Object.entries(valeur).flatMap(([cle, v]) => [cle, ...champsEnvoyes(v)]);
    }

    it("names, in every language, each field the three commands send, and no longer says no child data leaves", async () => {
      for (const commande of ["ai_analyze_material", "ai_analyze_material_from_photo", "ai_personalize_day"]) {
        host.handle(commande, () => (commande === "ai_personalize_day" ? [] : {}));
      }
      const ia = getAiClient();
      await ia.suggestMateriel("Cubes", "fr");
      await ia.suggestMaterielFromPhoto("aGVsbG8=", "image/jpeg", "fr");
      await ia.personalizeDay([{ id: "a1", titre: "Pâte à sel", consigne: "Malaxer." }], [{ prenom: "Léa", age_mois: 30 }], "fr");
      const envoyes = new Set(host.calls.filter((c) => c.cmd.startsWith("ai_")).flatMap((c) => champsEnvoyes(c.args)));
      expect([...envoyes].filter((champ) => !(champ in TERMES))).toEqual([]);

      for (const langue of LANGUES) {
        const texte = `${articleTexte(langue, "configurer-cle-ia")} ${articleTexte(langue, "rgpd")}`;
        const absents = [...envoyes].flatMap((champ) => {
          const terme = TERMES[champ]?.[langue];
          return terme && !texte.includes(terme) ? [`${langue}: ${champ} (${terme})`] : [];
        });
        expect(absents).toEqual([]);
      }
      expect(articleTexte("fr", "rgpd")).not.toContain("aucune donnée d'enfant");
      expect(articleTexte("fr", "configurer-cle-ia")).not.toContain("jamais les données des enfants");
    });
  });
});
