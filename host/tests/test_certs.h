#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace grelune::testing {

// A certificate authority and a server certificate for 127.0.0.1, made once per test process by
// scripts/make-test-certs.sh (the same script the end-to-end tests use).
struct TestCerts {
    std::filesystem::path dir;
    std::string ca() const { return (dir / "ca.pem").string(); }
    std::string cert() const { return (dir / "server.pem").string(); }
    std::string key() const { return (dir / "server-key.pem").string(); }
};

inline const TestCerts& test_certs() {
    static const TestCerts certs = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "grelune-certs-XXXXXX").native();
        TestCerts c{mkdtemp(tmpl.data())};
        std::string cmd = std::string("'") + GRELUNE_SOURCE_DIR + "/../scripts/make-test-certs.sh' '" + c.dir.string() + "'";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("could not make the test certificates");
        return c;
    }();
    return certs;
}

}  // namespace grelune::testing
