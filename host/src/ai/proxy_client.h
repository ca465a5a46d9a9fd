#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ai/http_client.h"
#include "lib/outcome.h"

namespace grelune::ai {

// Request bodies are written with every object's keys in alphabetical order: nlohmann::json keeps
// its members sorted, which is what the proxy's request form asks for.
using SortedJson = nlohmann::json;

SortedJson chat_body(std::string_view system, SortedJson user_content, SortedJson response_format, double temperature);
SortedJson json_schema_format(std::string_view name, SortedJson schema);
SortedJson material_schema(bool with_name);
SortedJson personalize_schema();

// The text from the first "{" to the last "}", or the text unchanged when there is no such pair.
std::string extract_json_block(std::string_view text);

// The standard reason phrase of an HTTP status ("Internal Server Error"), empty when it has none.
std::string_view reason_phrase(long status);

// Reads the model's JSON text into the record a command expects; the answer is that record's JSON
// (ready for the page) or the reader's description of the fault, with its line and column.
using RecordReader = std::function<Outcome(std::string_view json_text)>;

// The client of the maker's AI proxy, shared by the three AI commands.
class ProxyClient {
public:
    struct Config {
        std::string url;  // the proxy's origin followed by "/api/ai"
        HttpClient::Config http;
    };
    explicit ProxyClient(Config config);

    // One POST of `body`, its answer read with `read`; every failure is one French text.
    Outcome call_ai(const SortedJson& body, const std::string& token, const RecordReader& read);

private:
    HttpClient& http();

    Config config_;
    std::once_flag made_;
    std::unique_ptr<HttpClient> http_;
};

}  // namespace grelune::ai
