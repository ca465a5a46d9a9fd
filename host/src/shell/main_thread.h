#pragma once

#include <functional>
#include <utility>

#include <glib.h>

namespace grelune {

// Runs `fn` on the thread of the default main context: at once when called there, else from its loop.
inline void invoke_on_main_thread(std::function<void()> fn) {
    auto* boxed = new std::function<void()>(std::move(fn));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            (*static_cast<std::function<void()>*>(p))();
            return G_SOURCE_REMOVE;
        },
        boxed, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

}  // namespace grelune
