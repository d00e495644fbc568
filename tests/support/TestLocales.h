#pragma once
// Process locales for tests that must hold under any locale. A locale the machine lacks is
// compiled once (with localedef, from the system's locale sources) into a folder of the build
// tree and used from there through LOCPATH; a test skips when neither can be had.

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testing_locales {

#ifndef QF_LOCALE_CACHE
#define QF_LOCALE_CACHE "/tmp/quillfern-test-locales"
#endif

// The locale `name` (as "de_DE.UTF-8") from its source and charset; false when it cannot be
// made here.
inline bool Provide(const std::string& name, const std::string& source,
                    const std::string& charset) {
    if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
        std::setlocale(LC_ALL, "C");
        return true;
    }
    namespace fs = std::filesystem;
    const fs::path cache = QF_LOCALE_CACHE;
    std::error_code error;
    fs::create_directories(cache, error);
    const fs::path made = cache / name;
    if (!fs::exists(made / "LC_CTYPE")) {
        // Compiled aside and moved in whole, so tests running at once never see half of one.
        const fs::path scratch = cache / (name + ".part" + std::to_string(::getpid()));
        const std::string command = "localedef -i " + source + " -f " + charset + " '" +
                                    scratch.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !fs::exists(scratch / "LC_CTYPE")) {
            fs::remove_all(scratch, error);
            return false;
        }
        fs::rename(scratch, made, error);
        if (error)
            fs::remove_all(scratch, error); // another test made it first
    }
    ::setenv("LOCPATH", cache.c_str(), 1);
    const bool ok = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    std::setlocale(LC_ALL, "C");
    return ok;
}

// Sets the process locale for a scope, and puts back "C" at its end.
class Scoped {
public:
    explicit Scoped(const std::string& name) {
        mOk = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    ~Scoped() { std::setlocale(LC_ALL, "C"); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    bool Ok() const { return mOk; }

private:
    bool mOk = false;
};

struct Named {
    const char* name;
    const char* source;
    const char* charset;
};

// A German, two Turkish (whose "i" and "I" change case to other letters) and a Latin-1 one.
inline const Named kHostileLocales[] = {
    {"de_DE.UTF-8", "de_DE", "UTF-8"},
    {"tr_TR.UTF-8", "tr_TR", "UTF-8"},
    {"tr_TR.ISO-8859-9", "tr_TR", "ISO-8859-9"},
    {"de_DE.ISO-8859-1", "de_DE", "ISO-8859-1"},
};

} // namespace testing_locales
