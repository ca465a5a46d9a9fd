/*
 * Runs the AI commands over real TLS against a local HTTPS server that plays scripted replies and
 * keeps each received request as raw text. Typically a test queues replies with script(), calls a
 * command through the shared ProxyClient, then checks the returned Outcome and the recorded bytes.
 * Replies must be queued before the call, and a request can be read back only once the server has
 * recorded it. Where a command must fail before sending, the check is that the record stays empty.
 * The language table at the end needs no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "ai/ai_commands.h"
#include "ai/prompts.h"
#include "ai/proxy_client.h"
#include "fake_https_server.h"
#include "test_certs.h"

namespace grelune::ai {
namespace {

using testing::FakeHttpsServer;
using testing::test_certs;

// Wraps `content` as the assistant message of a one-element `choices` array. The content is a JSON
// string, so a suggestion passed here is escaped inside the outer document and the command has to
// parse twice: first the answer, then the text it carries.
std::string content_answer(const std::string& content) {
    return nlohmann::json{{"choices", {{{"message", {{"role", "assistant"}, {"content", content}}}}}}}.dump();
}

// A usable suggestion that leaves out `nom` and `notes`; the first test shows that both come back
// as null instead of making the suggestion unreadable.
const char kMaterial[] =
    R"({"themes":["Motricité fine"],"age_min_mois":18,"lieu":"Intérieur","justification":"Empiler.","saisons":[]})";

// Each test gets a new server and client, so request indexes start at 0 and no scripted reply
// leaks from one test to the next.
class AiProxyTest : public ::testing::Test {
protected:
    FakeHttpsServer server{test_certs().cert(), test_certs().key()};
    // Built from the server's address, so it must stay declared after `server`: members are
    // initialised in declaration order.
    ProxyClient client{{server.url("/api/ai"), {test_certs().ca(), 2}}};

    // The defaults are values the command accepts, so a test spells out only the argument it is
    // about.
    Outcome name(const std::string& nom, const std::string& token = "tok-1", const std::string& lang = "fr") {
        return analyze_material(client, Json{{"nom", nom}, {"lang", lang}, {"token", token}});
    }
    // Language and token are fixed here because the photo tests vary only the picture and its
    // media type.
    Outcome photo(const std::string& b64, const std::string& mime) {
        return analyze_material_from_photo(client,
                                           Json{{"photoBase64", b64}, {"mimeType", mime}, {"lang", "fr"}, {"token", "t"}});
    }
    // The request's body as sent, and its head (request line and headers).
    std::string body(std::size_t i = 0) {
        // at() throws when the request was never recorded, so a missing request fails the test
        // instead of being read as an empty one.
        std::string r = server.requests().at(i);
        // The first blank line ends the headers; the 4 skips its "\r\n\r\n".
        return r.substr(r.find("\r\n\r\n") + 4);
    }
    std::string head(std::size_t i = 0) {
        std::string r = server.requests().at(i);
        // Keeps the line end of the last header (the + 2), so a search for "\r\nname: value\r\n"
        // finds a header wherever it stands, even in last place.
        return r.substr(0, r.find("\r\n\r\n") + 2);
    }
};

// Pins the whole request byte for byte, so a change to the prompt, the schema, the temperature or
// the key order shows up here.
TEST_F(AiProxyTest, NameRequestIsThePromptAndSchemaWithSortedKeys) {
    server.script({FakeHttpsServer::answer(200, content_answer(kMaterial))});
    // The spaces around the name and the region in "en-GB" must both disappear: the expected body
    // holds « cubes en bois » and the prompt for "en".
    Outcome r = name("  cubes en bois ", "tok-1", "en-GB");
    ASSERT_TRUE(r.ok) << r.error;
    // The result has its own field order, neither sorted nor the model's: the absent `nom` and
    // `notes` are put in as null before `saisons`.
    EXPECT_EQ(r.value.dump(),
              R"({"themes":["Motricité fine"],"age_min_mois":18,"lieu":"Intérieur","justification":"Empiler.","nom":null,"notes":null,"saisons":[]})");

    // 21 is the length of the expected request line, so nothing after it is compared.
    EXPECT_EQ(head().substr(0, 21), "POST /api/ai HTTP/1.1");
    EXPECT_NE(head().find("\r\nx-grln-token: tok-1\r\n"), std::string::npos) << head();
    EXPECT_NE(head().find("\r\ncontent-type: application/json\r\n"), std::string::npos) << head();

    // Object keys are sorted at every level, while arrays such as `required` keep their given
    // order. The system prompt is pasted in unescaped, so this comparison holds only as long as
    // the prompt contains nothing that JSON must escape, such as a straight double quote or a line
    // break.
    const std::string expected =
        std::string(R"({"max_tokens":2048,"messages":[{"content":")") + system_prompt_text("en") +
        R"(","role":"system"},{"content":"Nom de l'objet : « cubes en bois ».","role":"user"}],)"
        R"("response_format":{"json_schema":{"name":"suggestion_materiel","schema":{"additionalProperties":false,)"
        R"("properties":{"age_min_mois":{"type":"integer"},"justification":{"type":"string"},"lieu":{"type":"string"},)"
        R"("notes":{"type":"string"},"saisons":{"items":{"type":"string"},"type":"array"},)"
        R"("themes":{"items":{"type":"string"},"type":"array"}},)"
        R"("required":["themes","age_min_mois","lieu","justification","notes","saisons"],"type":"object"},)"
        R"("strict":true},"type":"json_schema"},"temperature":0.4})";
    EXPECT_EQ(body(), expected);
    // The prompt's backticks and quotation marks travel as they are; only JSON's own escapes apply.
    EXPECT_NE(body().find("en anglais (English). En revanche, les valeurs du champ `themes`"), std::string::npos);
}

TEST_F(AiProxyTest, PhotoRequestCarriesTheTrimmedTypeAndTheNameSchema) {
    server.script({FakeHttpsServer::answer(200, content_answer(kMaterial))});
    // Exactly the largest accepted size: 2,000,000 characters pass here, and the next test shows
    // 2,000,001 refused.
    std::string b64(2'000'000, 'A');
    ASSERT_TRUE(photo(b64, " image/jpeg ").ok);
    const std::string sent = body();
    // Checks only the start of the data URL, as the picture fills the rest. The type appears
    // without the spaces it was given with.
    EXPECT_NE(sent.find(R"({"content":[{"text":"Voici la photo de l'objet pédagogique. Identifie-le et complète la fiche.","type":"text"},{"image_url":"data:image/jpeg;base64,AAAA)"),
              std::string::npos);
    EXPECT_NE(sent.find(R"("name":"suggestion_materiel_photo")"), std::string::npos);
    // The photo schema is the name schema with `nom` added at the end of `required`, since here
    // the model has to name the object itself.
    EXPECT_NE(sent.find(R"("required":["themes","age_min_mois","lieu","justification","notes","saisons","nom"])"),
              std::string::npos);
    EXPECT_NE(sent.find(R"("temperature":0.3)"), std::string::npos);
    EXPECT_NE(sent.find(system_prompt_photo("fr")), std::string::npos);
}

// Covers input refused locally. Where several things are wrong at once, the message reveals which
// check ran first.
TEST_F(AiProxyTest, ChecksComeBeforeAnyRequestAndInOrder) {
    struct Case {
        std::string b64, mime, error;
    };
    // One character over the limit.
    const std::string too_big(2'000'001, 'A');
    // The first two rows also carry an unsupported type, yet must report the empty and the
    // oversized photo: emptiness is checked first, then size, then type. The type comparison is
    // exact, so "image/JPEG" and the alias "image/jpg" are refused like a GIF.
    const std::vector<Case> cases = {
        {"", "image/gif", "photo vide"},
        {too_big, "image/gif", "photo trop volumineuse : compressez-la (max ~1,5 Mo)."},
        {"AAAA", "image/JPEG", "format d'image non supporté (jpeg, png ou webp attendu)."},
        {"AAAA", "image/jpg", "format d'image non supporté (jpeg, png ou webp attendu)."},
        {"AAAA", "image/gif", "format d'image non supporté (jpeg, png ou webp attendu)."},
    };
    for (const Case& c : cases) {
        Outcome r = photo(c.b64, c.mime);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error) << c.mime;
    }
    // Blanks are trimmed before the emptiness check, so a space and a tab count as no name.
    EXPECT_EQ(name(" \t ").error, "nom vide");
    // The token travels as a header value, where a line break would end the header and start
    // another one; it is refused, not cleaned up.
    EXPECT_EQ(name("cubes", "a\r\nx-evil: 1").error, "jeton d'accès invalide : retour à la ligne interdit");
    // No reply was scripted in this test, and none of the calls above may have reached the server.
    EXPECT_TRUE(server.requests().empty());
}

// Walks through the failure answers and the one text the user sees for each. The HTTP status is
// judged before the body, and the body before the suggestion inside it.
TEST_F(AiProxyTest, AnswersMapToOneFrenchText) {
    struct Case {
        FakeHttpsServer::Reply reply;
        std::string error;  // a prefix when it ends with ": "
    };
    const std::string busy =
        "l'assistant ia est très sollicité en ce moment. patientez quelques secondes puis réessayez.";
    const std::string late = "l'assistant ia n'a pas répondu à temps. réessayez dans un instant.";
    // 502, 503 and 504 give the same text whatever the body says, even when it holds a message.
    // Other error statuses look for a string in `error.message` or `message` and fall back to
    // "erreur inconnue", as with the number 42. An age must be a whole number that is not
    // negative, so -1 and 12.5 are both unreadable. The object without `lieu` is 50 characters
    // long, so column 51 is the position just after its closing brace.
    const std::vector<Case> cases = {
        {FakeHttpsServer::answer(429, "{}"), busy},
        {FakeHttpsServer::answer(502, "x"), late},
        {FakeHttpsServer::answer(503, R"({"error":{"message":"down"}})"), late},
        {FakeHttpsServer::answer(504, ""), late},
        {FakeHttpsServer::answer(500, R"({"error":{"message":"quota"}})"), "erreur api (500 Internal Server Error) : quota"},
        {FakeHttpsServer::answer(401, R"({"message":"jeton refusé"})"), "erreur api (401 Unauthorized) : jeton refusé"},
        {FakeHttpsServer::answer(500, R"({"error":{"message":42}})"), "erreur api (500 Internal Server Error) : erreur inconnue"},
        {FakeHttpsServer::answer(400, "<html>oops</html>", "text/html"), "erreur api (400 Bad Request) : erreur inconnue"},
        {FakeHttpsServer::answer(200, "<html>ok</html>", "text/html"), "réponse api illisible"},
        {FakeHttpsServer::answer(200, R"({"choices":[]})"), "réponse vide"},
        {FakeHttpsServer::answer(200, R"({"choices":[{"message":{"content":7}}]})"), "réponse vide"},
        {FakeHttpsServer::answer(200, content_answer("}{")), "suggestion illisible : "},
        {FakeHttpsServer::answer(200, content_answer("pas de JSON ici")), "suggestion illisible : "},
        {FakeHttpsServer::answer(200, content_answer(R"({"themes":[],"age_min_mois":-1,"lieu":"","justification":""})")),
         "suggestion illisible : "},
        {FakeHttpsServer::answer(200, content_answer(R"({"themes":[],"age_min_mois":12.5,"lieu":"","justification":""})")),
         "suggestion illisible : "},
        {FakeHttpsServer::answer(200, content_answer(R"({"themes":[],"age_min_mois":12,"justification":""})")),
         "suggestion illisible : champ manquant `lieu` à la ligne 1, colonne 51"},
        {FakeHttpsServer::cut_off(), "réseau indisponible : "},
        {FakeHttpsServer::hang(), "réseau indisponible : "},
    };
    for (const Case& c : cases) {
        // One reply per round, queued just before the call that consumes it.
        server.script({c.reply});
        Outcome r = name("cubes");
        ASSERT_FALSE(r.ok) << c.error;
        if (c.error.ends_with(": ")) {
            // The size comparison demands some detail after the prefix: a bare "réseau
            // indisponible : " would not pass.
            EXPECT_TRUE(r.error.starts_with(c.error) && r.error.size() > c.error.size()) << r.error;
        } else {
            EXPECT_EQ(r.error, c.error);
        }
    }
}

// Models often wrap JSON in prose or a code fence, so the command parses only the part inside the
// braces.
TEST_F(AiProxyTest, ModelTextAroundTheJsonIsCutAway) {
    std::string fenced = std::string("Voici ma proposition :\n```json\n") + kMaterial + "\n```";
    server.script({FakeHttpsServer::answer(200, content_answer(fenced))});
    Outcome r = name("cubes");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value["age_min_mois"], 18);
    // The closing brace comes before the opening one, so there is no block to cut and the text is
    // returned unchanged; parsing it then yields the "suggestion illisible" error of the table
    // above.
    EXPECT_EQ(extract_json_block("}{"), "}{");
    EXPECT_EQ(extract_json_block("a {b} c"), "{b}");
}

TEST_F(AiProxyTest, AnEmptyTokenIsStillSent) {
    server.script({FakeHttpsServer::answer(200, content_answer(kMaterial))});
    ASSERT_TRUE(name("cubes", "").ok);
    // Searches for the header name and its colon only, since there is no value to compare.
    EXPECT_NE(head().find("\r\nx-grln-token:"), std::string::npos) << head();
}

TEST_F(AiProxyTest, UnreachableProxyAndUntrustedCertificateAreNetworkFailures) {
    // Nothing listens on the closed port, so the connection itself fails; the certificate is not
    // what is tested here.
    ProxyClient refused{{"https://127.0.0.1:" + std::to_string(FakeHttpsServer::closed_port()) + "/api/ai", {test_certs().ca(), 2}}};
    Outcome r = analyze_material(refused, Json{{"nom", "x"}, {"lang", "fr"}, {"token", "t"}});
    EXPECT_TRUE(r.error.starts_with("réseau indisponible : ")) << r.error;
    // The system's authorities do not know the test authority: verification stays on.
    ProxyClient untrusted{{server.url("/api/ai"), {"", 2}}};
    r = analyze_material(untrusted, Json{{"nom", "x"}, {"lang", "fr"}, {"token", "t"}});
    EXPECT_TRUE(r.error.starts_with("réseau indisponible : ")) << r.error;
}

// Follows a day's request from the page's arguments to the text in the user message, then the
// answer back to the list of instructions.
TEST_F(AiProxyTest, DayRequestListsChildrenAndActivitiesAndReturnsTheModelsOrder) {
    // The answer names B before A and adds an unknown key: the result must keep that order and
    // drop `extra`.
    server.script({FakeHttpsServer::answer(
        200, content_answer(R"({"consignes":[{"id":"B","consigne":"deux"},{"id":"A","consigne":"un","extra":1}]})"))});
    // The second activity lists `titre` before `id`, and Tom has no age. The message sent must
    // show sorted keys and an explicit null.
    Json args = {{"activites", {{{"id", "A"}, {"titre", "Pâte"}, {"consigne", ""}}, {{"titre", "Eau"}, {"id", "B"}, {"consigne", "Verser."}}}},
                 {"enfants", {{{"prenom", "Léa"}, {"age_mois", 30}}, {{"prenom", "Tom"}, {"age_mois", nullptr}}}},
                 {"lang", "de"},
                 {"token", "t"}};
    Outcome r = personalize_day(client, args);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.dump(), R"([{"id":"B","consigne":"deux"},{"id":"A","consigne":"un"}])");
    const std::string sent = body();
    // The two lists are JSON text inside a JSON string, hence the escaped quotes. In this raw
    // literal the \n is the two-character escape found on the wire, not a line break.
    EXPECT_NE(sent.find(R"("content":"Enfants présents : [{\"age_mois\":30,\"prenom\":\"Léa\"},{\"age_mois\":null,\"prenom\":\"Tom\"}]\nActivités du jour : [{\"consigne\":\"\",\"id\":\"A\",\"titre\":\"Pâte\"},{\"consigne\":\"Verser.\",\"id\":\"B\",\"titre\":\"Eau\"}]")"),
              std::string::npos)
        << sent;
    EXPECT_NE(sent.find(R"("name":"consignes_journee","schema":{"additionalProperties":false,"properties":{"consignes":{"items":{"additionalProperties":false,"properties":{"consigne":{"type":"string"},"id":{"type":"string"}},"required":["id","consigne"],"type":"object"},"type":"array"}},"required":["consignes"],"type":"object"})"),
              std::string::npos);
    EXPECT_NE(sent.find(R"("temperature":0.6)"), std::string::npos);
    EXPECT_NE(sent.find("Rédige chaque consigne en allemand (Deutsch). Réponds"), std::string::npos);

    // No activity: an empty list at once, without any request, even with an empty token.
    Outcome none = personalize_day(client, Json{{"activites", Json::array()}, {"enfants", Json::array()}, {"lang", "fr"}, {"token", ""}});
    ASSERT_TRUE(none.ok);
    EXPECT_EQ(none.value.dump(), "[]");
    // Still the single request of the first call, so the empty day sent nothing.
    EXPECT_EQ(server.requests().size(), 1u);
}

// Guards against a lock held across a whole request, which would make one slow answer block every
// other user of the client.
TEST_F(AiProxyTest, RequestsSharingTheClientDoNotWaitForEachOther) {
    // The first request hangs until the client's time-out; the second is answered meanwhile.
    server.script({FakeHttpsServer::hang(), FakeHttpsServer::answer(200, content_answer(kMaterial))});
    // The explicit async policy forces a separate thread; a deferred call would not start before
    // get(), and the wait loop below would never end. That loop lets "rapide" go only once "lent"
    // is recorded, so the hanging reply goes to the slow call.
    auto slow = std::async(std::launch::async, [&] { return name("lent"); });
    while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Outcome fast = name("rapide");
    EXPECT_TRUE(fast.ok) << fast.error;
    // A zero wait only asks for the state: "timeout" means the slow call is still running although
    // the fast one has returned.
    EXPECT_EQ(slow.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // get() blocks until the client gives up on the hanging request, which also ends the thread
    // before the fixture is destroyed.
    EXPECT_TRUE(slow.get().error.starts_with("réseau indisponible : "));
}

TEST(AiPrompts, LanguageNames) {
    // Only the part before the hyphen counts, so "de-AT" gives German. The match is
    // case-sensitive: "EN" falls back to French, like an unknown or an empty code.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en-GB", "anglais (English)"}, {"en", "anglais (English)"}, {"es", "espagnol (Español)"},
        {"de-AT", "allemand (Deutsch)"}, {"fr", "français"},          {"EN", "français"},
        {"it", "français"},              {"", "français"},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(lang_label(code), label) << code;
}

}  // namespace
}  // namespace grelune::ai
