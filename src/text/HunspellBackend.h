#pragma once
// The spelling of one Hunspell dictionary: the locale's, found under the standard dictionary
// folders, else en_US. Words go to and from the dictionary's own encoding through iconv.

#include "text/SpellingBackend.h"

#include <memory>
#include <string>
#include <vector>

struct Hunhandle;

class HunspellBackend : public SpellingBackend {
public:
    ~HunspellBackend() override;
    HunspellBackend(const HunspellBackend&) = delete;
    HunspellBackend& operator=(const HunspellBackend&) = delete;

    // The dictionary of the language (such as "pl_PL"), else of the locale ($LC_ALL,
    // $LC_MESSAGES, $LANG), else en_US, looked for in the folders given, else the standard
    // ones; null when none opens.
    static std::unique_ptr<HunspellBackend> Open(const std::string& language = {},
                                                 const std::vector<std::string>& folders = {});
    // The pair of files (".aff" path, ".dic" path) of that dictionary in one of the folders;
    // empty when none holds both.
    static std::pair<std::string, std::string> Find(const std::string& language,
                                                    const std::vector<std::string>& folders);
    // The dictionary folders searched when none are given.
    static std::vector<std::string> StandardFolders();
    // The language a locale name stands for: "de_DE.UTF-8@euro" gives "de_DE"; empty for
    // "C" and "POSIX".
    static std::string LanguageOfLocale(const std::string& locale);

    bool Spell(const std::string& word) override;
    std::vector<std::string> Suggest(const std::string& word) override;

    const std::string& Encoding() const { return mEncoding; }

private:
    HunspellBackend(Hunhandle* handle);
    // UTF-8 to the dictionary's encoding and back; false when the word cannot be held.
    bool ToDictionary(const std::string& word, std::string& out) const;
    bool FromDictionary(const std::string& word, std::string& out) const;

    Hunhandle* mHandle;
    std::string mEncoding;
    bool mUTF8 = true;
};
