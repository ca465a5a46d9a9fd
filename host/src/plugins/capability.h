#pragma once

#include <string_view>

namespace grelune {

// Whether the page may call "plugin:<plugin>|<operation>". Checked before the plug-in sees the
// call; the application's own commands are not subject to it.
bool capability_allows(std::string_view plugin, std::string_view operation);

}  // namespace grelune
