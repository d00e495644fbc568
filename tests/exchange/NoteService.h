#pragma once
// The web note service of tests/servers/note_service.py on 127.0.0.1 over TLS, under a
// throwaway authority, with the test's hand on its notes, clock, failures and request log.

#include "document/Base64.h"
#include "exchange/LoopbackServer.h"
#include "exchange/TestAuthority.h"
#include "exchange/URL.h"
#include "support/TempFolder.h"

#include <sstream>
#include <string>
#include <vector>

class NoteService {
public:
    static constexpr const char* kEmail = "me+notes@example.org";
    static constexpr const char* kPassword = "p&ss=word";
    static constexpr const char* kToken = "t+k/n=&?";
    // The note times of the tests, in seconds since 1970: 15 March 2024, 10:00 GMT.
    static constexpr long long kNoon = 1710496800;

    NoteService() = default;

    bool Running() const { return mAuthority.made && mServer.Port() != 0; }
    // The service's base address.
    std::string Base() const { return mServer.URL("", "https"); }
    int Port() const { return mServer.Port(); }
    // The arguments of a server whose certificate the authority signed for another host.
    std::vector<std::string> Impostor() const { return mAuthority.Server("other"); }

    struct Stored {
        std::string key;
        long long modify = 0;
        bool deleted = false;
        std::string text;
    };
    std::vector<Stored> Store() const {
        std::vector<Stored> notes;
        std::istringstream lines(Control("/notes/store", {}));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            Stored note;
            std::string modify, deleted, text;
            std::getline(fields, note.key, '\t');
            std::getline(fields, modify, '\t');
            std::getline(fields, deleted, '\t');
            std::getline(fields, text, '\t');
            note.modify = std::stoll(modify);
            note.deleted = deleted == "true";
            note.text = Base64::Decode(text);
            notes.push_back(note);
        }
        return notes;
    }
    Stored Find(const std::string& key) const {
        for (const Stored& note : Store())
            if (note.key == key)
                return note;
        return Stored{};
    }
    void Put(const std::string& key, const std::string& text, long long modify,
             bool deleted = false) const {
        Control("/notes/put",
                {{"key", key},
                 {"modify", std::to_string(modify)},
                 {"deleted", deleted ? "true" : "false"}},
                text);
    }
    // Notes "k0" to "k<count - 1>" with the texts "note 0" ..., changed at the time.
    void Fill(int count, long long modify) const {
        Control("/notes/fill",
                {{"count", std::to_string(count)}, {"modify", std::to_string(modify)}}, "");
    }
    // The requests to the service so far.
    int Count() const { return std::stoi(Control("/notes/count", {})); }
    // One line per request: method, target, Base64 of the body.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::istringstream in(Control("/notes/log", {}));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The clock that stamps the service's changes.
    void SetClock(long long seconds) const {
        Control("/notes/clock", {{std::to_string(seconds), ""}}, "");
    }
    // The next `times` requests to the path ("any": every path) fail by the mode; 0: all.
    void Fail(const std::string& path, const std::string& mode, int times = 0) const {
        std::vector<std::pair<std::string, std::string>> query{{"path", path}, {"mode", mode}};
        if (times > 0)
            query.emplace_back("times", std::to_string(times));
        Control("/notes/fail", query, "");
    }

private:
    std::string Control(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& query,
                        const std::string& body) const {
        URL url(Base() + path);
        for (const auto& [name, value] : query)
            url.Add(name, value);
        return url.Post(body);
    }
    std::string Control(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& query) const {
        URL url(Base() + path);
        for (const auto& [name, value] : query)
            url.Add(name, value);
        return url.Get();
    }

    testsupport::TempFolder mFolder;
    TestAuthority mAuthority{mFolder.Path()};
    LoopbackServer mServer{mAuthority.Server("loopback")};
};
