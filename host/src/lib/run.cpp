#include "lib/run.h"

#include <pthread.h>

#include <atomic>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "ai/ai_commands.h"
#include "email/email_commands.h"
#include "keychain/device_key_commands.h"
#include "keychain/keychain.h"
#include "lib/app_paths.h"
#include "lib/asset_server.h"
#include "lib/command_registry.h"
#include "lib/deployment.h"
#include "lib/migrations.h"
#include "lib/router.h"
#include "lib/single_instance.h"
#include "lib/task_pool.h"
#include "lib/test_trust.h"
#include "oauth/loopback_listener.h"
#include "plugins/dialog_plugin.h"
#include "plugins/scripted_dialogs.h"
#include "plugins/fs_plugin.h"
#include "plugins/grants.h"
#include "plugins/opener_plugin.h"
#include "plugins/path_plugin.h"
#include "plugins/scope.h"
#include "plugins/sql_plugin.h"
#include "shell/gtk_dialogs.h"
#include "shell/shell.h"

namespace grelune {
namespace {

// The generated context: configuration, embedded assets and the page's permissions.
struct Context {
    WindowConfig window;
    std::unique_ptr<AssetServer> assets;
};

Context build_context() {
    Context c;
    std::vector<std::string> origins(std::begin(deployment::kConnectOrigins), std::end(deployment::kConnectOrigins));
    c.assets = std::make_unique<AssetServer>(embedded_assets(), std::move(origins));
    return c;
}

// Built on a thread of its own with an 8 MiB stack, as the main thread waits.
Context build_context_on_thread() {
    struct Job {
        Context context;
        bool failed = false;
    } job;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 8 * 1024 * 1024);
    pthread_t thread;
    auto body = [](void* p) -> void* {
        auto* j = static_cast<Job*>(p);
        pthread_setname_np(pthread_self(), "grelune-context");
        try {
            j->context = build_context();
        } catch (...) {
            j->failed = true;
        }
        return nullptr;
    };
    if (pthread_create(&thread, &attr, body, &job) != 0) {
        std::fputs("unable to create thread with 8MiB stack\n", stderr);
        std::abort();
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    if (job.failed) {
        std::fputs("the generated application context panicked during its creation\n", stderr);
        std::exit(101);
    }
    return std::move(job.context);
}

bool automation_requested() {
#ifdef GRELUNE_AUTOMATION
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return args.find(std::string("--automation\0", 13)) != std::string::npos;
#else
    return false;
#endif
}

// The plug-ins in their order: dialogs, file system, persisted grants (the store shared by the
// scopes), opener, SQL; and the path service.
std::vector<std::unique_ptr<Plugin>> make_plugins(const AppPaths& paths, TaskPool& tasks, GrantStore& grants,
                                                  DialogBackend& dialogs, std::shared_ptr<Launcher> launcher) {
    auto database = std::make_shared<DatabaseFiles>(paths.database());
    std::vector<std::unique_ptr<Plugin>> list;
    list.push_back(std::make_unique<DialogPlugin>(dialogs, grants));
    list.push_back(std::make_unique<FsPlugin>(tasks, file_system_scope(paths, grants), database));
    list.push_back(std::make_unique<OpenerPlugin>(tasks, opener_scope(paths, grants), std::move(launcher)));
    auto sql = std::make_unique<SqlPlugin>(paths.database(), migration_list(), SqlPlugin::kConnections,
                                           SqlPlugin::kStatementLimit, database);
    // Archives are written to and read from where the page's files may be: a dialog's choice.
    sql->allow_archives(file_system_scope(paths, grants));
    // The file's check and migrations run while the window and its page are made, not after the page asks.
    sql->load_ahead();
    list.push_back(std::move(sql));
    list.push_back(std::make_unique<PathPlugin>(paths));
    return list;
}

std::shared_ptr<ai::ProxyClient> make_ai_client() {
    std::string origin = deployment::kAiProxyUrl;
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
    return std::make_shared<ai::ProxyClient>(ai::ProxyClient::Config{origin + "/api/ai", {test_ca_file(), 90}});
}

}  // namespace

void run() {
    prepare_platform_environment();
    AppPaths paths = AppPaths::from_environment();
    // One application per user: a second start brings the running window to the front and ends.
    // A start driven by automation waits for the running one to end instead.
    auto instance = SingleInstance::start(paths.state, automation_requested());
    if (instance->outcome() == SingleInstance::Start::Raised) return;
    if (!instance->error().empty()) std::fprintf(stderr, "grelune: %s\n", instance->error().c_str());
    if (instance->outcome() == SingleInstance::Start::Failed) std::exit(1);

    TaskPool tasks(6);
    CommandRegistry commands(tasks);
    ai::install_ai_commands(commands, make_ai_client());
    oauth::register_oauth_commands(commands);
    GrantStore grants(paths.grants_file());
    // A report is attached only from where reports are written, as the opener would open it.
    std::shared_ptr<Keychain> keychain = make_secret_service_keychain();
    register_email_commands(commands, std::make_shared<EmailContext>(EmailContext{
                                          keychain, opener_scope(paths, grants), SmtpOptions{test_ca_file()}}));
    register_device_key_commands(commands, keychain);
    GtkDialogBackend native_dialogs;
    // Under automation, a test may answer the file dialogs, which a driver cannot reach.
    const char* scripted = automation_requested() ? std::getenv("GRELUNE_TEST_DIALOG_ANSWERS") : nullptr;
    std::optional<ScriptedFileDialogs> scripted_dialogs;
    if (scripted && *scripted) scripted_dialogs.emplace(native_dialogs, scripted);
    DialogBackend& dialogs = scripted_dialogs ? static_cast<DialogBackend&>(*scripted_dialogs) : native_dialogs;
    std::shared_ptr<Launcher> launcher = make_gio_launcher();
    const Scope assets_scope = asset_scope(paths, grants);
    Router router(commands, make_plugins(paths, tasks, grants, dialogs, launcher));

    Context context = build_context_on_thread();
    ShellHooks hooks;
    hooks.serve_app = [&](std::string_view path) { return context.assets->serve(path); };
    hooks.asset_allowed = [&](const std::filesystem::path& p) { return assets_scope.resolve(p.string()).has_value(); };
    hooks.on_message = [&](std::string message, std::function<void(std::string)> reply) {
        router.handle(message, std::move(reply));
    };
    hooks.on_bytes = [&](BytesRequest request, BytesResponder reply) { router.handle_bytes(std::move(request), std::move(reply)); };
    hooks.open_external = [launcher](const std::string& uri) {
        if (opener_url_allowed(uri)) launcher->launch(uri);
    };

    auto shell = make_platform_shell(context.window, std::move(hooks), paths, automation_requested());
    std::atomic<bool> running{true};
    instance->listen([&] {
        if (!running) return false;
        shell->present();
        return true;
    });
    const int status = shell->run();
    running = false;
    instance->stop_listening();
    // Nothing waits on a keychain prompt once the window is gone.
    keychain->stop_waiting();
    if (status != 0) {
        std::fputs("error while running the application: the window could not be created\n", stderr);
        std::abort();
    }
    // The window is gone. Queued tasks still reach the plug-ins: finish them, then let the
    // plug-ins finish their own queues (the SQL pool's writes), before anything they answer
    // through or use goes away; the shell goes last.
    tasks.join();
    router.close();
    shell.reset();
}

}  // namespace grelune
