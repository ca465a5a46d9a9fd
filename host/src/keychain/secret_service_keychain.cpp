#include <libsecret/secret.h>

#include <string>

#include "keychain/keychain.h"
#include "shell/gobject_ptr.h"

namespace grelune {
namespace {

// Owns the GError that a GLib call fills in.
class Error {
public:
    Error() = default;
    ~Error() {
        if (error_) g_error_free(error_);
    }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    GError** out() { return &error_; }
    explicit operator bool() const { return error_ != nullptr; }
    std::string text() const { return error_ ? error_->message : "erreur inconnue"; }

private:
    GError* error_ = nullptr;
};

struct AttributesUnref {
    void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct SecretValueUnref {
    void operator()(SecretValue* v) const { secret_value_unref(v); }
};

// Items are found by service and account alone, whoever stored them (secret-tool included).
const SecretSchema kSchema = {
    "fr.grelune.Password",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

std::unique_ptr<GHashTable, AttributesUnref> attributes(const std::string& account) {
    GHashTable* t = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    g_hash_table_insert(t, g_strdup("service"), g_strndup(kKeychainService.data(), kKeychainService.size()));
    g_hash_table_insert(t, g_strdup("account"), g_strdup(account.c_str()));
    return std::unique_ptr<GHashTable, AttributesUnref>(t);
}

std::string unreachable(const std::string& detail) { return "trousseau du système indisponible : " + detail; }
std::string failed(const std::string& detail) { return "trousseau du système : " + detail; }

class SecretServiceKeychain final : public Keychain {
public:
    std::optional<std::string> store(std::string_view account, std::string_view secret) override {
        std::string error;
        auto service = connect(error);
        if (!service) return unreachable(error);
        std::string label = std::string(kKeychainService) + " (" + std::string(account) + ")";
        std::unique_ptr<SecretValue, SecretValueUnref> value(
            secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
        Error e;
        if (!secret_service_store_sync(service.get(), &kSchema, attributes(std::string(account)).get(),
                                       SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, e.out())) {
            return failed(e.text());
        }
        return std::nullopt;
    }

    Read read(std::string_view account) override {
        Read r;
        auto service = connect(r.error);
        if (!service) {
            r.status = Read::Status::Unreachable;
            r.error = unreachable(r.error);
            return r;
        }
        Error e;
        std::unique_ptr<SecretValue, SecretValueUnref> value(
            secret_service_lookup_sync(service.get(), &kSchema, attributes(std::string(account)).get(), nullptr, e.out()));
        if (e) {
            r.status = Read::Status::Failed;
            r.error = failed(e.text());
        } else if (value) {
            gsize size = 0;
            const gchar* bytes = secret_value_get(value.get(), &size);
            r.status = Read::Status::Found;
            r.secret.assign(bytes, size);
        }
        return r;
    }

    std::optional<std::string> remove(std::string_view account) override {
        std::string error;
        auto service = connect(error);
        if (!service) return unreachable(error);
        Error e;
        // False without an error: there was no item, which is what was asked.
        if (!secret_service_clear_sync(service.get(), &kSchema, attributes(std::string(account)).get(), nullptr, e.out()) && e) {
            return failed(e.text());
        }
        return std::nullopt;
    }

private:
    // The Secret Service of the session bus (kept by libsecret once reached).
    static GObjectPtr<SecretService> connect(std::string& error) {
        Error e;
        GObjectPtr<SecretService> s(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, e.out()));
        if (!s) error = e.text();
        return s;
    }
};

}  // namespace

std::unique_ptr<Keychain> make_secret_service_keychain() {
    return std::make_unique<SecretServiceKeychain>();
}

}  // namespace grelune
