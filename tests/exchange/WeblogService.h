#pragma once
// The tests' weblog on 127.0.0.1 over TLS (the loopback server's /weblog service, its
// certificate signed by a throwaway authority): what each call sent, as it recorded it, and
// posts put there for a test.

#include "exchange/LoopbackServer.h"
#include "exchange/TestAuthority.h"
#include "exchange/XmlRpc.h"
#include "exchange/XmlRpcStruct.h"

#include <string>
#include <utility>
#include <vector>

class WeblogService {
public:
    // Without encryption, on plain http.
    explicit WeblogService(const std::filesystem::path& folder, bool encrypted = true)
        : mAuthority(folder),
          mServer(encrypted ? mAuthority.Server("loopback") : std::vector<std::string>{}),
          mScheme(encrypted ? "https" : "http") {}

    bool Started() const { return mAuthority.made && mServer.Port() != 0; }
    // The endpoint; a mode makes it answer faults ("fault") or plain texts where arrays
    // belong ("plain").
    std::string URL(const std::string& mode = {}) const {
        return mServer.URL(mode.empty() ? "/weblog" : "/weblog?" + mode, mScheme);
    }

    // Another path of the same server.
    std::string Address(const std::string& target) const { return mServer.URL(target, mScheme); }
    // "method type type ..." for every weblog call so far.
    std::vector<std::string> Calls() const {
        XmlRpc call(URL());
        call.Use("test.calls");
        call.WaitForCompletion();
        return call.GetArray();
    }
    // One call: "method", "request" (the raw body), "p0", "p1", a struct's "p3.title" ...
    XmlRpcStruct Call(int index) const {
        XmlRpc call(URL());
        call.Use("test.call");
        call.AddInt(index);
        call.WaitForCompletion();
        return call.GetResults();
    }
    int Posts() const {
        XmlRpc call(URL());
        call.Use("test.posts");
        call.WaitForCompletion();
        return call.Result().empty() ? -1 : std::stoi(call.Result());
    }
    // Holds a post with these members besides its id.
    void Add(const std::string& postID,
             const std::vector<std::pair<std::string, std::string>>& members) const {
        XmlRpc call(URL());
        call.Use("test.add");
        call.AddParameter(postID);
        for (const auto& [name, value] : members) {
            call.AddParameter(name);
            call.AddParameter(value);
        }
        call.WaitForCompletion();
    }

private:
    TestAuthority mAuthority;
    LoopbackServer mServer;
    std::string mScheme;
};
