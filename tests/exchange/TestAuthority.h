/*
 * Creates the certificates by running the openssl command line in a "tls" folder, then hands the
 * authority's file to LHTTPConnection through a static call. That setting is shared, so objects of
 * this type should not overlap: the destructor of one replaces the setting of the other.
 */
#pragma once
// A throwaway certificate authority made for a test, and two certificates it signed: one for
// the loopback address, one for another host. While it lives the network layer trusts it
// alone.

#include "toolbox/net/LHTTPConnection.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct TestAuthority {
    std::filesystem::path folder;
    bool made = false;
    explicit TestAuthority(const std::filesystem::path& into) : folder(into / "tls") {
        std::filesystem::create_directories(folder);
        const std::string f = folder.string();
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        // These files must exist before the script runs, because -extfile reads them while
        // signing. The address or host name given here is what a client compares with the peer it
        // asked for.
        std::ofstream(folder / "loopback.ext") << "subjectAltName=IP:127.0.0.1\n";
        std::ofstream(folder / "other.ext") << "subjectAltName=DNS:other.example\n";
        std::string script = "cd '" + f + "' && openssl req -x509 -days 1" + key +
                             " -keyout ca.key -out ca.pem -subj /CN=Throwaway"
                             " -addext basicConstraints=critical,CA:TRUE"
                             " -addext keyUsage=keyCertSign,cRLSign";
        for (const char* name : {"loopback", "other"})
            script += std::string(" && openssl req") + key + " -keyout " + name + ".key -out " +
                      name + ".csr -subj /CN=" + name + " && openssl x509 -req -days 1 -in " +
                      name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -extfile " + name +
                      ".ext -out " + name + ".pem";
        // The steps are joined with &&, so a zero result means that each one succeeded. The
        // parentheses make the redirection cover the whole chain.
        made = std::system(("(" + script + ") >/dev/null 2>&1").c_str()) == 0;
        LHTTPConnection::SetCertificateAuthorities((folder / "ca.pem").string());
    }
    ~TestAuthority() { LHTTPConnection::SetCertificateAuthorities(""); }
    // Gives the certificate path first and the key path second. The name must be "loopback" or
    // "other", the two the script makes.
    std::vector<std::string> Server(const char* name) const {
        return {(folder / (std::string(name) + ".pem")).string(),
                (folder / (std::string(name) + ".key")).string()};
    }
};
