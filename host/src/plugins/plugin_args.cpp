/*
 * Reads one named value out of a call's JSON arguments, throwing OperationError on a wrong type
 * and, for the required readers, on a missing value too; run_operation turns that into the answer.
 * Lookups go through find, so an explicit null counts as absent.
 */
#include "plugins/plugin_args.h"

namespace grelune {
namespace {

// Arguments that are not an object hold no key at all. The pointer leads into `args`, so it must
// not outlive it.
const Json* find(const Json& args, std::string_view key) {
    if (!args.is_object()) return nullptr;
    auto it = args.find(key);
    if (it == args.end() || it->is_null()) return nullptr;
    return &*it;
}

[[noreturn]] void wrong_type(std::string_view key, const char* expected) {
    throw OperationError("invalid argument `" + std::string(key) + "`: expected " + expected);
}

}  // namespace

std::string text_arg(const Json& args, std::string_view key) {
    auto v = optional_text_arg(args, key);
    if (!v) throw OperationError("missing required argument `" + std::string(key) + "`");
    return *v;
}

std::optional<std::string> optional_text_arg(const Json& args, std::string_view key) {
    const Json* v = find(args, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrong_type(key, "a string");
    return v->get<std::string>();
}

bool flag_arg(const Json& args, std::string_view key) {
    const Json* v = find(args, key);
    if (!v) return false;
    if (!v->is_boolean()) wrong_type(key, "a boolean");
    return v->get<bool>();
}

std::vector<std::string> text_list_arg(const Json& args, std::string_view key) {
    const Json* v = find(args, key);
    if (!v) throw OperationError("missing required argument `" + std::string(key) + "`");
    if (!v->is_array()) wrong_type(key, "a list of strings");
    std::vector<std::string> out;
    // One item of another type refuses the whole list; an empty array passes and gives an empty
    // list.
    for (const Json& item : *v) {
        if (!item.is_string()) wrong_type(key, "a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace grelune
