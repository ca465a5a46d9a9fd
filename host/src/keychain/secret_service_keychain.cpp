#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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

std::string no_answer(std::chrono::milliseconds limit) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return unreachable("aucune réponse en " + std::to_string(seconds < 1 ? 1 : seconds) + " s");
}

// What a call running on its own thread hands back.
template <typename R>
struct Pending {
    std::optional<R> result;
    GObjectPtr<GCancellable> cancel{g_cancellable_new()};
};

// Where the callers of one keychain wait; `closing` releases them all.
struct Waits {
    std::mutex mutex;
    std::condition_variable changed;
    bool closing = false;
};

// One keychain call at a time: two prompts never stack up, and a call that hangs holds up the
// later ones, which then give up in their turn.
std::mutex& one_at_a_time() {
    static std::mutex m;
    return m;
}

// Runs `op` on a thread of its own and waits at most `limit` for its result. A Secret Service
// may take any time: an unlock or keyring-creation prompt nobody answers, a service on the bus
// that never replies. Past the limit, or once the keychain is closing, the call is cancelled
// (libsecret then dismisses its prompt) and left to end by itself; nothing is answered. The
// thread owns what it touches.
template <typename R, typename Op>
std::optional<R> within(const std::shared_ptr<Waits>& waits, std::chrono::milliseconds limit, Op op) {
    auto pending = std::make_shared<Pending<R>>();
    {
        std::lock_guard<std::mutex> lock(waits->mutex);
        if (waits->closing) return std::nullopt;
    }
    std::thread([waits, pending, op = std::move(op)]() mutable {
        std::lock_guard<std::mutex> turn(one_at_a_time());
        if (g_cancellable_is_cancelled(pending->cancel.get())) return;
        R r = op(pending->cancel.get());
        std::lock_guard<std::mutex> lock(waits->mutex);
        pending->result = std::move(r);
        waits->changed.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(waits->mutex);
    waits->changed.wait_for(lock, limit, [&] { return pending->result.has_value() || waits->closing; });
    if (pending->result) return std::move(pending->result);
    lock.unlock();
    g_cancellable_cancel(pending->cancel.get());
    return std::nullopt;
}

class SecretServiceKeychain final : public Keychain {
public:
    explicit SecretServiceKeychain(std::chrono::milliseconds limit) : limit_(limit) {}

    std::optional<std::string> store(std::string_view account, std::string_view secret) override {
        auto r = within<std::optional<std::string>>(
            waits_, limit_, [account = std::string(account), secret = std::string(secret)](GCancellable* cancel) {
                return store_now(account, secret, cancel);
            });
        return r ? *r : no_answer(limit_);
    }

    Read read(std::string_view account) override {
        auto r = within<Read>(waits_, limit_, [account = std::string(account)](GCancellable* cancel) {
            return read_now(account, cancel);
        });
        if (r) return *r;
        Read late;
        late.status = Read::Status::Unreachable;
        late.error = no_answer(limit_);
        return late;
    }

    std::optional<std::string> remove(std::string_view account) override {
        auto r = within<std::optional<std::string>>(
            waits_, limit_, [account = std::string(account)](GCancellable* cancel) { return remove_now(account, cancel); });
        return r ? *r : no_answer(limit_);
    }

    void stop_waiting() override {
        std::lock_guard<std::mutex> lock(waits_->mutex);
        waits_->closing = true;
        waits_->changed.notify_all();
    }

private:
    static std::optional<std::string> store_now(const std::string& account, const std::string& secret,
                                                GCancellable* cancel) {
        std::string error;
        auto service = connect(cancel, error);
        if (!service) return unreachable(error);
        std::string label = std::string(kKeychainService) + " (" + account + ")";
        std::unique_ptr<SecretValue, SecretValueUnref> value(
            secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
        Error e;
        if (!secret_service_store_sync(service.get(), &kSchema, attributes(account).get(), SECRET_COLLECTION_DEFAULT,
                                       label.c_str(), value.get(), cancel, e.out())) {
            return failed(e.text());
        }
        return std::nullopt;
    }

    static Read read_now(const std::string& account, GCancellable* cancel) {
        Read r;
        auto service = connect(cancel, r.error);
        if (!service) {
            r.status = Read::Status::Unreachable;
            r.error = unreachable(r.error);
            return r;
        }
        Error e;
        std::unique_ptr<SecretValue, SecretValueUnref> value(
            secret_service_lookup_sync(service.get(), &kSchema, attributes(account).get(), cancel, e.out()));
        if (e) {
            r.status = Read::Status::Failed;
            r.error = failed(e.text());
        } else if (value) {
            gsize size = 0;
            const gchar* bytes = secret_value_get(value.get(), &size);
            r.status = Read::Status::Found;
            r.secret.assign(bytes, size);
        } else if (locked_item_exists(service.get(), account, cancel)) {
            // A refused or failed unlock reads as no item: a caller would then make a new key
            // over the one the locked keyring still holds.
            r.status = Read::Status::Failed;
            r.error = failed("trousseau verrouillé");
        }
        return r;
    }

    // Whether the account has an item the keyring keeps locked (found without unlocking it).
    static bool locked_item_exists(SecretService* service, const std::string& account, GCancellable* cancel) {
        Error e;
        GList* items = secret_service_search_sync(service, &kSchema, attributes(account).get(), SECRET_SEARCH_ALL,
                                                  cancel, e.out());
        bool locked = false;
        for (GList* i = items; i; i = i->next) locked = locked || secret_item_get_locked(SECRET_ITEM(i->data));
        g_list_free_full(items, g_object_unref);
        return locked;
    }

    static std::optional<std::string> remove_now(const std::string& account, GCancellable* cancel) {
        std::string error;
        auto service = connect(cancel, error);
        if (!service) return unreachable(error);
        Error e;
        // False without an error: there was no item, which is what was asked.
        if (!secret_service_clear_sync(service.get(), &kSchema, attributes(account).get(), cancel, e.out()) && e) {
            return failed(e.text());
        }
        return std::nullopt;
    }

    // The Secret Service of the session bus (kept by libsecret once reached).
    static GObjectPtr<SecretService> connect(GCancellable* cancel, std::string& error) {
        Error e;
        GObjectPtr<SecretService> s(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancel, e.out()));
        if (!s) error = e.text();
        return s;
    }

    std::chrono::milliseconds limit_;
    std::shared_ptr<Waits> waits_ = std::make_shared<Waits>();
};

}  // namespace

std::unique_ptr<Keychain> make_secret_service_keychain(std::chrono::milliseconds answer_limit) {
    return std::make_unique<SecretServiceKeychain>(answer_limit);
}

}  // namespace grelune
