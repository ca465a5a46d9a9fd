#pragma once

#include <string>

namespace grelune {

// The certificate authority that the clients of outside services (AI proxy, SMTP) trust on top of
// nothing else: in a test build, the file named by GRELUNE_TEST_CA_FILE, made for each test run so
// the fake servers on 127.0.0.1 are verified like real ones; in a release build, always empty (the
// system's authorities). Verification itself is never turned off.
std::string test_ca_file();

}  // namespace grelune
