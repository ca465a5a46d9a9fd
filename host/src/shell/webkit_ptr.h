#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include <webkit2/webkit2.h>

namespace grelune {

// True on the process's first thread, the one that runs the window's loop.
inline bool on_main_thread() { return gettid() == getpid(); }

// WebKit and JavaScriptCore objects are created, used and released on the main thread only:
// released anywhere else, they corrupt the engine and the process dies later, far from the
// cause. The test build stops at the faulty release itself.
inline void expect_main_thread([[maybe_unused]] const char* what) {
#ifdef GRELUNE_AUTOMATION
    if (!on_main_thread()) {
        std::fprintf(stderr, "grelune: %s released off the main thread\n", what);
        std::abort();
    }
#endif
}

struct WebKitUnref {
    void operator()(gpointer p) const {
        if (!p) return;
        expect_main_thread(G_OBJECT_TYPE_NAME(p));
        g_object_unref(p);
    }
};

// Owns one reference to a WebKit or JavaScriptCore object.
template <typename T>
using WebKitPtr = std::unique_ptr<T, WebKitUnref>;

struct ScriptReplyUnref {
    void operator()(WebKitScriptMessageReply* reply) const {
        if (!reply) return;
        expect_main_thread("WebKitScriptMessageReply");
        webkit_script_message_reply_unref(reply);
    }
};

// Owns one reference to a reply the page waits for.
using ScriptReplyPtr = std::unique_ptr<WebKitScriptMessageReply, ScriptReplyUnref>;

}  // namespace grelune
