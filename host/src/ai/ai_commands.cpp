/*
 * Turns the page's arguments into chat requests for the AI proxy and registers the handlers that
 * do it. A handler checks its values, builds a body from a system prompt, a user message and a
 * JSON schema, then hands it to ProxyClient::call_ai with the access token and the matching reader
 * from ai/records.h. A rejected value comes back as a failed Outcome before a request is made. The
 * handlers keep no state of their own; they share the one client captured at registration.
 */
#include "ai/ai_commands.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/prompts.h"
#include "ai/records.h"

namespace grelune::ai {
namespace {

// Counts base64 characters, not bytes: four characters carry three bytes, so 2,000,000 stand for
// at most 1,500,000.
constexpr std::size_t kMaxPhotoBase64 = 2'000'000;  // about 1.5 MB of picture

// The result is a view into `s`, so callers copy it before the source string dies. For "  cubes "
// b is 2 and the last kept index 6, giving 5 characters; an all-blank text gives an empty view.
std::string_view trim(std::string_view s) {
    const char* blanks = " \t\n\r\f\v";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// Compact output; invalid UTF-8 becomes U+FFFD, where the library's default handler would throw.
std::string dump(const SortedJson& v) { return v.dump(-1, ' ', false, SortedJson::error_handler_t::replace); }

// Throws when the key is absent or not a string, so callers rely on argument types having been
// checked earlier.
std::string text(const Json& args, const char* key) { return args.at(key).get<std::string>(); }

// The lists come from the page: each element is checked before anything is sent.
Outcome children_json(const Json& list, SortedJson& out) {
    out = SortedJson::array();
    for (const Json& child : list) {
        if (!child.is_object() || !child.contains("prenom") || !child["prenom"].is_string()) {
            return Outcome::failure("invalid args `enfants` for command `ai_personalize_day`: missing field `prenom`");
        }
        // Stays null for an absent or null age, so the model still sees the key.
        SortedJson age = nullptr;
        if (child.contains("age_mois") && !child["age_mois"].is_null()) {
            const Json& a = child["age_mois"];
            // The sign is tested before the unsigned conversion, which would turn -1 into a huge
            // number. 30 passes; -1, 30.5 and 4294967296 fail.
            bool whole = a.is_number_unsigned() || (a.is_number_integer() && a.get<std::int64_t>() >= 0);
            if (!whole || a.get<std::uint64_t>() > UINT32_MAX) {
                return Outcome::failure(
                    "invalid args `enfants` for command `ai_personalize_day`: `age_mois` is not an unsigned integer");
            }
            age = a.get<std::uint32_t>();
        }
        out.push_back({{"prenom", child["prenom"].get<std::string>()}, {"age_mois", age}});
    }
    return Outcome::success();
}

Outcome activities_json(const Json& list, SortedJson& out) {
    out = SortedJson::array();
    for (const Json& act : list) {
        SortedJson item = SortedJson::object();
        // Copies just these three members, so anything else in the page's objects is left out of
        // the request.
        for (const char* key : {"id", "titre", "consigne"}) {
            if (!act.is_object() || !act.contains(key) || !act[key].is_string()) {
                return Outcome::failure(std::string("invalid args `activites` for command `ai_personalize_day`: ") +
                                        "missing field `" + key + "`");
            }
            item[key] = act[key].get<std::string>();
        }
        out.push_back(std::move(item));
    }
    return Outcome::success();
}

}  // namespace

Outcome analyze_material(ProxyClient& client, const Json& args) {
    std::string nom(trim(text(args, "nom")));
    if (nom.empty()) return Outcome::failure("nom vide");
    const std::string lang = text(args, "lang");
    SortedJson body = chat_body(system_prompt_text(lang), "Nom de l'objet : « " + nom + " ».",
                                json_schema_format("suggestion_materiel", material_schema(false)), 0.4);
    return client.call_ai(body, text(args, "token"), read_material_suggestion);
}

Outcome analyze_material_from_photo(ProxyClient& client, const Json& args) {
    const std::string photo = text(args, "photoBase64");
    if (photo.empty()) return Outcome::failure("photo vide");
    if (photo.size() > kMaxPhotoBase64) return Outcome::failure("photo trop volumineuse : compressez-la (max ~1,5 Mo).");
    const std::string mime(trim(text(args, "mimeType")));
    // Exact, case-sensitive match after trimming: "image/jpg" is refused. The accepted value goes
    // straight into the data URL below.
    if (mime != "image/png" && mime != "image/jpeg" && mime != "image/webp") {
        return Outcome::failure("format d'image non supporté (jpeg, png ou webp attendu).");
    }
    const std::string lang = text(args, "lang");
    SortedJson content = SortedJson::array();
    content.push_back({{"type", "text"}, {"text", "Voici la photo de l'objet pédagogique. Identifie-le et complète la fiche."}});
    content.push_back({{"type", "image_url"}, {"image_url", "data:" + mime + ";base64," + photo}});
    SortedJson body = chat_body(system_prompt_photo(lang), std::move(content),
                                json_schema_format("suggestion_materiel_photo", material_schema(true)), 0.3);
    return client.call_ai(body, text(args, "token"), read_material_suggestion);
}

Outcome personalize_day(ProxyClient& client, const Json& args) {
    SortedJson activities, children;
    if (Outcome bad = activities_json(args.at("activites"), activities); !bad.ok) return bad;
    if (Outcome bad = children_json(args.at("enfants"), children); !bad.ok) return bad;
    // Tested after both lists are validated, so a malformed child is reported even on a day
    // without activities; an empty list costs no request.
    if (activities.empty()) return Outcome::success(Json::array());
    const std::string lang = text(args, "lang");
    // Both lists are embedded as JSON, so quotes or line breaks inside a name stay escaped within
    // the message.
    std::string user = "Enfants présents : " + dump(children) + "\nActivités du jour : " + dump(activities);
    SortedJson body =
        chat_body(system_prompt_day(lang), user, json_schema_format("consignes_journee", personalize_schema()), 0.6);
    return client.call_ai(body, text(args, "token"), read_personalize_response);
}

void install_ai_commands(CommandRegistry& registry, std::shared_ptr<ProxyClient> client) {
    // The lambdas hold their own shared_ptr, which keeps the client alive as long as the registry
    // keeps them.
    registry.set_body("ai_analyze_material", [client](const Json& a) { return analyze_material(*client, a); });
    registry.set_body("ai_analyze_material_from_photo",
                      [client](const Json& a) { return analyze_material_from_photo(*client, a); });
    registry.set_body("ai_personalize_day", [client](const Json& a) { return personalize_day(*client, a); });
}

}  // namespace grelune::ai
