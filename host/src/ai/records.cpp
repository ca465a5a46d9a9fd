/*
 * Parses the model's JSON and rebuilds it as the record the page receives, or reports the first
 * fault with its position. Both readers work through a Reader, which holds the text and the fault
 * message: its checks return false after setting the fault, and the caller stops there and returns
 * it. Output is built from checked fields alone, so unknown keys disappear.
 */
#include "ai/records.h"

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace grelune::ai {
namespace {

using Plain = nlohmann::json;

std::string where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return " à la ligne " + std::to_string(line) + ", colonne " + std::to_string(column);
}

// Parse errors name their own place; faults of the record are placed at the end of the object.
struct Reader {
    std::string_view text;
    // Empty means no fault so far; text_field and texts_field depend on this, so a Reader must not
    // be used further after a failure.
    std::string fault;

    std::optional<Plain> parse() {
        try {
            return Plain::parse(text);
        } catch (const Plain::parse_error& e) {
            // The library's byte position starts at 1, with 0 for none, while where() takes an
            // offset from 0.
            fault = "JSON invalide" + where(text, e.byte ? e.byte - 1 : 0);
            return std::nullopt;
        }
    }
    // Returns false so that a check can end with `return fail(...)`. Parsed values carry no source
    // position, hence the end of the text: a one-line text of 40 bytes reports column 41.
    bool fail(const std::string& what) {
        fault = what + where(text, text.size());
        return false;
    }
    // An explicit null counts as missing. The pointer leads into `obj`, so the parsed document
    // must outlive it; a null result is a fault just when the field was required.
    const Plain* field(const Plain& obj, const char* key, bool required) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) fail(std::string("champ manquant `") + key + "`");
            return nullptr;
        }
        return &*it;
    }
    bool text_field(const Plain& obj, const char* key, bool required, Json& out) {
        const Plain* v = field(obj, key, required);
        if (!v) {
            out = nullptr;
            // Tells the two null cases apart: a missing required field has set the fault, a
            // missing optional one has not and succeeds with null.
            return fault.empty();
        }
        if (!v->is_string()) return fail(std::string("type invalide pour `") + key + "` : texte attendu");
        out = v->get<std::string>();
        return true;
    }
    bool texts_field(const Plain& obj, const char* key, bool required, Json& out) {
        // Set first, so an absent optional list ends up as an empty array, not null.
        out = Json::array();
        const Plain* v = field(obj, key, required);
        if (!v) return fault.empty();
        if (!v->is_array()) return fail(std::string("type invalide pour `") + key + "` : liste de textes attendue");
        for (const Plain& e : *v) {
            if (!e.is_string()) return fail(std::string("type invalide dans `") + key + "` : texte attendu");
            out.push_back(e.get<std::string>());
        }
        return true;
    }
    bool u32_field(const Plain& obj, const char* key, Json& out) {
        const Plain* v = field(obj, key, true);
        if (!v) return false;
        // Checks the sign before converting: 18 passes, while -1, 18.5, "18" and 4294967296 are
        // refused.
        bool whole = v->is_number_unsigned() || (v->is_number_integer() && v->get<std::int64_t>() >= 0);
        if (!whole || v->get<std::uint64_t>() > UINT32_MAX) {
            return fail(std::string("type invalide pour `") + key + "` : nombre entier positif attendu");
        }
        out = v->get<std::uint32_t>();
        return true;
    }
    bool object(const Plain& v, const char* what) {
        return v.is_object() || fail(std::string("type invalide : objet attendu pour ") + what);
    }
};

}  // namespace

Outcome read_material_suggestion(std::string_view json_text) {
    Reader r{json_text, {}};
    auto doc = r.parse();
    if (!doc) return Outcome::failure(r.fault);
    if (!r.object(*doc, "la suggestion")) return Outcome::failure(r.fault);
    Json out = Json::object();
    Json themes, age, lieu, justification, nom, notes, saisons;
    // The && chain stops at the first fault, so the message names that field and no later check
    // runs with a fault already set.
    bool ok = r.texts_field(*doc, "themes", true, themes) && r.u32_field(*doc, "age_min_mois", age) &&
              r.text_field(*doc, "lieu", true, lieu) && r.text_field(*doc, "justification", true, justification) &&
              r.text_field(*doc, "nom", false, nom) && r.text_field(*doc, "notes", false, notes) &&
              r.texts_field(*doc, "saisons", false, saisons);
    if (!ok) return Outcome::failure(r.fault);
    out["themes"] = themes;
    out["age_min_mois"] = age;
    out["lieu"] = lieu;
    out["justification"] = justification;
    out["nom"] = nom;
    out["notes"] = notes;
    out["saisons"] = saisons;
    return Outcome::success(std::move(out));
}

Outcome read_personalize_response(std::string_view json_text) {
    Reader r{json_text, {}};
    auto doc = r.parse();
    if (!doc) return Outcome::failure(r.fault);
    if (!r.object(*doc, "la réponse")) return Outcome::failure(r.fault);
    const Plain* list = r.field(*doc, "consignes", true);
    if (!list) return Outcome::failure(r.fault);
    if (!list->is_array()) {
        r.fail("type invalide pour `consignes` : liste attendue");
        return Outcome::failure(r.fault);
    }
    Json out = Json::array();
    for (const Plain& item : *list) {
        Json id, consigne;
        // The object check comes first because the field lookups need one. One bad item rejects
        // the whole list, so the page doesn't get a partial answer.
        if (!r.object(item, "une consigne") || !r.text_field(item, "id", true, id) ||
            !r.text_field(item, "consigne", true, consigne)) {
            return Outcome::failure(r.fault);
        }
        out.push_back(Json{{"id", id}, {"consigne", consigne}});
    }
    return Outcome::success(std::move(out));
}

}  // namespace grelune::ai
