#pragma once

#include <memory>

#include "ai/proxy_client.h"
#include "lib/command_registry.h"
#include "lib/outcome.h"

namespace grelune::ai {

// The three AI commands; each checks its arguments (already of the right JSON types), then makes
// at most one request through the shared proxy client.
Outcome analyze_material(ProxyClient& client, const Json& args);
Outcome analyze_material_from_photo(ProxyClient& client, const Json& args);
Outcome personalize_day(ProxyClient& client, const Json& args);

void install_ai_commands(CommandRegistry& registry, std::shared_ptr<ProxyClient> client);

}  // namespace grelune::ai
