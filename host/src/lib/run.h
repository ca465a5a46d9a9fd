#pragma once

namespace grelune {

// Assembles the host (plug-ins, commands, embedded assets, window) and runs the event loop.
void run();

}  // namespace grelune
