/*
 * Builds chat request bodies, sends them to the AI proxy and turns the answer into a record or one
 * French error text. The free functions make the body and its response schema; call_ai then posts
 * it, sorts out transport, status and format faults in that order, and passes the model's text to
 * the caller's reader. The HTTP client is created on the first request and shared by later ones,
 * from whichever thread they come.
 */
#include "ai/proxy_client.h"

#include <utility>

namespace grelune::ai {

// `user_content` may be a plain string or an array of parts, as the photo command uses to pair a
// text with an image. Nested brace pairs whose first element is a string become JSON objects.
SortedJson chat_body(std::string_view system, SortedJson user_content, SortedJson response_format, double temperature) {
    SortedJson messages = SortedJson::array();
    messages.push_back({{"role", "system"}, {"content", system}});
    messages.push_back({{"role", "user"}, {"content", std::move(user_content)}});
    return {{"messages", std::move(messages)},
            {"temperature", temperature},
            {"max_tokens", 2048},
            {"response_format", std::move(response_format)}};
}

// `strict` asks the model to follow the schema exactly; the answer is still checked by a
// RecordReader afterwards.
SortedJson json_schema_format(std::string_view name, SortedJson schema) {
    return {{"type", "json_schema"}, {"json_schema", {{"name", name}, {"strict", true}, {"schema", std::move(schema)}}}};
}

// All listed properties are required, `notes` and `saisons` included, although
// read_material_suggestion accepts their absence. The schema asks for more than the reader insists
// on.
SortedJson material_schema(bool with_name) {
    const SortedJson text = {{"type", "string"}};
    const SortedJson texts = {{"type", "array"}, {"items", text}};
    SortedJson props = {{"themes", texts},           {"age_min_mois", {{"type", "integer"}}},
                        {"lieu", text},              {"justification", text},
                        {"notes", text},             {"saisons", texts}};
    SortedJson required = SortedJson::array({"themes", "age_min_mois", "lieu", "justification", "notes", "saisons"});
    // The name is requested when the model has to identify a photo; otherwise the user has typed
    // it already. Property and requirement are added together, since strict schemas expect every
    // property to be listed as required.
    if (with_name) {
        props["nom"] = text;
        required.push_back("nom");
    }
    return {{"type", "object"}, {"properties", props}, {"required", required}, {"additionalProperties", false}};
}

SortedJson personalize_schema() {
    const SortedJson text = {{"type", "string"}};
    SortedJson item = {{"type", "object"},
                       {"properties", {{"id", text}, {"consigne", text}}},
                       {"required", SortedJson::array({"id", "consigne"})},
                       {"additionalProperties", false}};
    return {{"type", "object"},
            {"properties", {{"consignes", {{"type", "array"}, {"items", std::move(item)}}}}},
            {"required", SortedJson::array({"consignes"})},
            {"additionalProperties", false}};
}

// Drops prose or code fences around the object: `Voici : {"a":{"b":1}} fin` gives `{"a":{"b":1}}`.
// Searching for the last brace keeps nested objects whole, but two separate objects come back
// joined and then fail to parse. For "}{" the last brace precedes the first, so the text is
// returned as it is.
std::string extract_json_block(std::string_view text) {
    auto first = text.find('{');
    auto last = text.rfind('}');
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) return std::string(text);
    return std::string(text.substr(first, last - first + 1));
}

// The views point at string literals, so they stay valid for the whole run. A code outside the
// table, such as 499, gives an empty view, which status_text leaves out.
std::string_view reason_phrase(long status) {
    switch (status) {
        case 100: return "Continue";
        case 101: return "Switching Protocols";
        case 102: return "Processing";
        case 103: return "Early Hints";
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 203: return "Non Authoritative Information";
        case 204: return "No Content";
        case 205: return "Reset Content";
        case 206: return "Partial Content";
        case 300: return "Multiple Choices";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 304: return "Not Modified";
        case 305: return "Use Proxy";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 407: return "Proxy Authentication Required";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 416: return "Range Not Satisfiable";
        case 417: return "Expectation Failed";
        case 418: return "I'm a teapot";
        case 421: return "Misdirected Request";
        case 422: return "Unprocessable Entity";
        case 423: return "Locked";
        case 424: return "Failed Dependency";
        case 426: return "Upgrade Required";
        case 428: return "Precondition Required";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 451: return "Unavailable For Legal Reasons";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        case 506: return "Variant Also Negotiates";
        case 507: return "Insufficient Storage";
        case 508: return "Loop Detected";
        case 510: return "Not Extended";
        case 511: return "Network Authentication Required";
        default: return "";
    }
}

namespace {

const char kUnreachable[] = "réseau indisponible : ";
const char kBusy[] = "l'assistant ia est très sollicité en ce moment. patientez quelques secondes puis réessayez.";
const char kNoAnswerInTime[] = "l'assistant ia n'a pas répondu à temps. réessayez dans un instant.";

// The proxy's own message: error.message, else the top-level message, when it is a text.
std::string proxy_message(const SortedJson& answer) {
    if (answer.is_object()) {
        auto err = answer.find("error");
        if (err != answer.end() && err->is_object() && err->contains("message")) {
            // Once error.message exists it decides the result: a value that isn't text gives the
            // generic wording, without trying the top level. An `error` that is itself a string
            // falls through, so {"error":"x","message":"quota"} gives "quota".
            const auto& m = (*err)["message"];
            return m.is_string() ? m.get<std::string>() : "erreur inconnue";
        }
        auto m = answer.find("message");
        if (m != answer.end() && m->is_string()) return m->get<std::string>();
    }
    return "erreur inconnue";
}

// 500 gives "500 Internal Server Error"; 499, which has no phrase here, gives "499" with no
// trailing space.
std::string status_text(long status) {
    std::string text = std::to_string(status);
    std::string_view reason = reason_phrase(status);
    if (!reason.empty()) text += " " + std::string(reason);
    return text;
}

bool has_line_break(std::string_view v) { return v.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

ProxyClient::ProxyClient(Config config) : config_(std::move(config)) {}

// Threads arriving together wait until one has built the client. If construction throws, the flag
// stays unset and the next call tries again. The reference holds for this object's lifetime, as
// http_ isn't replaced afterwards.
HttpClient& ProxyClient::http() {
    std::call_once(made_, [this] { http_ = std::make_unique<HttpClient>(config_.http); });
    return *http_;
}

Outcome ProxyClient::call_ai(const SortedJson& body, const std::string& token, const RecordReader& read) {
    // A line break in a header value would let the value write further headers.
    if (has_line_break(token)) return Outcome::failure("jeton d'accès invalide : retour à la ligne interdit");

    HttpClient::Response r =
        http().post(config_.url, {{"x-grln-token", token}, {"content-type", "application/json"}}, body.dump(-1, ' ', false, SortedJson::error_handler_t::replace));
    if (!r.sent) return Outcome::failure(kUnreachable + r.error);

    // Parsed before the status is examined because an error answer may carry a message worth
    // showing. Malformed JSON yields a discarded value, not an exception.
    SortedJson answer = SortedJson::parse(r.body, nullptr, /*allow_exceptions=*/false);
    const bool readable = !answer.is_discarded();
    if (r.status < 200 || r.status > 299) {
        // These statuses get fixed advice to retry, whatever the body says. Others show the code
        // and the proxy's message, such as "erreur api (400 Bad Request) : ...".
        if (r.status == 429) return Outcome::failure(kBusy);
        if (r.status == 502 || r.status == 503 || r.status == 504) return Outcome::failure(kNoAnswerInTime);
        return Outcome::failure("erreur api (" + status_text(r.status) +
                                ") : " + (readable ? proxy_message(answer) : "erreur inconnue"));
    }
    if (!readable) return Outcome::failure("réponse api illisible");

    // Points into `answer`, so it is valid until this method returns. The walk to
    // choices[0].message.content checks the type at every level, because looking up members on the
    // wrong kind of value could throw; any mismatch leaves it null. Further choices are ignored.
    const SortedJson* content = nullptr;
    if (answer.is_object()) {
        auto choices = answer.find("choices");
        if (choices != answer.end() && choices->is_array() && !choices->empty() && (*choices)[0].is_object()) {
            auto message = (*choices)[0].find("message");
            if (message != (*choices)[0].end() && message->is_object()) {
                auto c = message->find("content");
                if (c != message->end() && c->is_string()) content = &*c;
            }
        }
    }
    if (!content) return Outcome::failure("réponse vide");

    // The reader sees the extracted block, so the line and column in its faults count from the
    // first "{", not from the start of the model's text.
    Outcome record = read(extract_json_block(content->get_ref<const std::string&>()));
    if (!record.ok) return Outcome::failure("suggestion illisible : " + record.error);
    return record;
}

}  // namespace grelune::ai
