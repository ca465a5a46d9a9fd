/*
 * Looks the variable up at each call; an unset one gives an empty string.
 */
#include "lib/test_trust.h"

#include <cstdlib>

namespace grelune {

std::string test_ca_file() {
#ifdef GRELUNE_TEST_CA
    const char* file = std::getenv("GRELUNE_TEST_CA_FILE");
    return file ? file : "";
#else
    return "";
#endif
}

}  // namespace grelune
