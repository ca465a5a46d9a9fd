// Build-time generator. Two modes:
//   embed assets <dist dir> <out dir> <accessor>   files → Brotli arrays + gperf keys + script hashes
//   embed migrations <dir> <out.cpp>               migrations.json + *.sql → migration_list()
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <brotli/encode.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that sizes, hashes and embedded arrays match the bytes on disk. An empty
// file gives an empty string. A file that cannot be opened throws, which main turns into exit code
// 1.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares whole contents, so an output that would come out the same keeps its timestamp.
void write_if_changed(const fs::path& p, const std::string& text) {
    if (fs::exists(p) && read_file(p) == text) return;  // keeps the build incremental
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// Writes each byte as a decimal number and a comma, so the bytes 'A', '\n' and 0xFF become
// "65,10,255,". A byte takes at most four characters, and the fifth one reserved more than covers
// the line breaks.
std::string byte_array(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() * 5);
    char buf[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast, a byte above 127 would be negative where char is signed and print as a
        // ten-digit number, which overruns buf.
        std::snprintf(buf, sizeof buf, "%u,", static_cast<unsigned char>(bytes[i]));
        out += buf;
        if (i % 32 == 31) out += '\n';
    }
    return out;
}

std::string brotli(const std::string& in) {
    std::size_t size = BrotliEncoderMaxCompressedSize(in.size());
    // The bound is 0 when it does not fit in size_t.
    if (size == 0) size = in.size() + 1024;
    std::string out(size, '\0');
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, in.size(),
                               reinterpret_cast<const uint8_t*>(in.data()), &size,
                               reinterpret_cast<uint8_t*>(out.data()))) {
        throw std::runtime_error("brotli compression failed");
    }
    // The encoder has replaced the capacity in size with the length it wrote. Without this cut the
    // zero padding would be embedded too and counted by the generated sizeof.
    out.resize(size);
    return out;
}

std::string sha256_base64(const std::string& in) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(in.data(), in.size(), digest, &len, EVP_sha256(), nullptr);
    // For the 32-byte digest this is 4 * 11 + 1 = 45: 44 base64 characters and the terminating
    // null that EVP_EncodeBlock also writes. The resize below drops the null.
    std::string b64(4 * ((len + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), digest, static_cast<int>(len));
    b64.resize(static_cast<std::size_t>(n));
    return b64;
}

// Escapes only quotes and backslashes, so the text must fit on one source line.
std::string cxx_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

int embed_assets(const fs::path& dist, const fs::path& out_dir, const std::string& accessor) {
    std::vector<std::string> keys;
    // A missing folder leaves keys empty and so ends in the index.html error below.
    if (fs::is_directory(dist)) {
        for (const auto& e : fs::recursive_directory_iterator(dist)) {
            if (e.is_regular_file()) keys.push_back("/" + fs::relative(e.path(), dist).generic_string());
        }
    }
    // Directory iteration has no set order. Sorting gives the same files the same indexes on each
    // run, which write_if_changed relies on.
    std::sort(keys.begin(), keys.end());
    if (std::find(keys.begin(), keys.end(), "/index.html") == keys.end()) {
        std::cerr << "embed: " << dist << " has no index.html (build the front end first)\n";
        return 1;
    }

    std::string data = "#include \"lib/assets.h\"\n\nnamespace {\n";
    std::string blobs, hashes;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The leading slash has to go, since joining an absolute path would discard dist.
        const std::string bytes = read_file(dist / keys[i].substr(1));
        data += "const unsigned char a" + std::to_string(i) + "[] = {\n" + byte_array(brotli(bytes)) + "};\n";
        blobs += "    {" + cxx_string(keys[i]) + ", a" + std::to_string(i) + ", sizeof a" + std::to_string(i) + "},\n";
        // The hash covers the original script, not its Brotli form.
        if (keys[i].ends_with(".js")) hashes += "    \"sha256-" + sha256_base64(bytes) + "\",\n";
    }
    if (hashes.empty()) hashes = "    \"\",\n";  // a span needs an array; empty entries are skipped
    // The blobs table needs extern because a const array at namespace scope is otherwise local to
    // its file, and the gperf code refers to it.
    data += "}  // namespace\n\nnamespace grelune {\nextern const AssetBlob " + accessor + "_blobs[] = {\n" + blobs +
            "};\nnamespace {\nconst std::string_view kHashes[] = {\n" + hashes + "};\n}  // namespace\n" +
            "const AssetBlob* " + accessor + "_find(std::string_view key);\n" +
            "const AssetTable& " + accessor + "() {\n    static const AssetTable table{&" + accessor +
            "_find, kHashes, " + std::to_string(keys.size()) + "};\n    return table;\n}\n}  // namespace grelune\n";

    std::string gperf = "%language=C++\n%define class-name " + accessor + "_hash\n%define lookup-function-name find\n"
                        "%struct-type\n%readonly-tables\n%global-table\n%compare-strncmp\n%{\n"
                        "#include <cstring>\n#include \"lib/assets.h\"\nnamespace grelune { extern const AssetBlob " +
                        accessor + "_blobs[]; }\n%}\nstruct " + accessor + "_slot { const char* name; int index; };\n%%\n";
    for (std::size_t i = 0; i < keys.size(); ++i) gperf += cxx_string(keys[i]) + ", " + std::to_string(i) + "\n";
    // The key may lack a terminating null, so its length goes along with it. The name must be
    // equally long, so "/index" does not find "/index.html".
    gperf += "%%\nnamespace grelune {\nconst AssetBlob* " + accessor + "_find(std::string_view key) {\n"
             "    const " + accessor + "_slot* s = " + accessor + "_hash::find(key.data(), key.size());\n"
             "    if (!s || std::strlen(s->name) != key.size()) return nullptr;\n"
             "    return &" + accessor + "_blobs[s->index];\n}\n}  // namespace grelune\n";

    // Both files are written last, so a failed read leaves the earlier outputs as they were.
    write_if_changed(out_dir / "data.cpp", data);
    write_if_changed(out_dir / "keys.gperf", gperf);
    return 0;
}

// Keeps the records in the order of migrations.json, without sorting or checking versions. A
// missing field or SQL file throws before anything is written.
int embed_migrations(const fs::path& dir, const fs::path& out) {
    const auto list = nlohmann::json::parse(read_file(dir / "migrations.json"));
    std::string arrays, records;
    int i = 0;
    for (const auto& m : list) {
        const std::string sql = read_file(dir / m.at("file").get<std::string>());
        const std::string name = "m" + std::to_string(i++);
        // The closing 0 keeps the array valid for an empty SQL file. The record's length leaves it
        // out: "A;" becomes {65,59,0} with length 2.
        arrays += "const unsigned char " + name + "[] = {\n" + byte_array(sql) + "0};\n";
        records += "    {" + std::to_string(m.at("version").get<long long>()) + ", " +
                   cxx_string(m.at("description").get<std::string>()) + ", std::string_view(reinterpret_cast<const char*>(" + name + "), " +
                   std::to_string(sql.size()) + ")},\n";
    }
    write_if_changed(out, "#include \"lib/migrations.h\"\n\nnamespace grelune {\nnamespace {\n" + arrays +
                              "const Migration kList[] = {\n" + records +
                              "};\n}  // namespace\n\nstd::span<const Migration> migration_list() { return kList; }\n"
                              "}  // namespace grelune\n");
    return 0;
}

}  // namespace

// An unknown mode, a wrong argument count and an exception all end in exit code 1, so the build
// step fails.
int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "assets" && argc == 5) return embed_assets(argv[2], argv[3], argv[4]);
        if (mode == "migrations" && argc == 4) return embed_migrations(argv[2], argv[3]);
        std::cerr << "usage: embed assets <dist> <out dir> <accessor> | embed migrations <dir> <out.cpp>\n";
    } catch (const std::exception& e) {
        std::cerr << "embed: " << e.what() << "\n";
    }
    return 1;
}
