/*
 * Checks base64 in both directions, and the validation and repair of UTF-8 text. A refused decode
 * is distinct from an empty result: empty text decodes to an empty string, malformed text to no
 * value.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/codec.h"

namespace grelune {
namespace {

TEST(Base64, EncodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64_encode(plain), encoded);
        EXPECT_EQ(base64_decode(encoded), plain) << encoded;
    }
}

TEST(Base64, BinaryDataRoundTripsAtEveryPaddingLength) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // 256, 255 and 254 bytes take two, no and one padding characters.
    for (std::size_t len : {std::size_t{256}, std::size_t{255}, std::size_t{254}, std::size_t{1}, std::size_t{2}}) {
        // Takes the end of the table, so even the shortest inputs are bytes above 0x7F: one byte
        // is 0xFF, two are 0xFE 0xFF.
        std::string bytes = all.substr(all.size() - len);
        std::string encoded = base64_encode(bytes);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(base64_decode(encoded), bytes) << len;
    }
}

TEST(Base64, AcceptsMissingPaddingAndRefusesMalformedText) {
    EXPECT_EQ(base64_decode("Zg"), "f");
    EXPECT_EQ(base64_decode("Zm8"), "fo");
    for (const char* bad : {"Z", "Zg=", "Z===", "Zm9v!", "=Zg=", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zg===="}) {
        EXPECT_FALSE(base64_decode(bad)) << bad;
    }
}

TEST(Utf8, ValidatesAndRepairs) {
    EXPECT_TRUE(is_valid_utf8("zoé 🎨"));
    // In order: a sequence cut short, an overlong '/', a surrogate, a code point above U+10FFFF,
    // and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"}) {
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    }
    // The literal is split because "\xE9a" would be read as one longer hex escape. The invalid
    // byte becomes U+FFFD, three bytes long.
    EXPECT_EQ(to_valid_utf8("l\xE9" "a.jpg"), "l\xEF\xBF\xBD" "a.jpg");
    EXPECT_EQ(to_valid_utf8("léa"), "léa");
}

}  // namespace
}  // namespace grelune
