/*
 * Finds a Hunspell dictionary on disk, opens it and answers spelling queries in UTF-8. Open builds
 * a list of candidate languages, Find looks for each one's pair of files, and the first dictionary
 * that loads is wrapped in a backend. Spell and Suggest then convert words to the dictionary's
 * encoding on the way in, and Suggest converts its results on the way out.
 */
#include "text/HunspellBackend.h"

#include <hunspell.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    // Four output bytes for each input byte, plus 8 spare: a 5-byte word gets 28. The unused tail
    // is cut off after the conversion.
    out.assign(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // On failure out still holds the padded buffer, so callers must not use it.
    if (done == std::size_t(-1) || srcLeft != 0)
        return false;
    out.resize(out.size() - dstLeft);
    return true;
}

bool IsUTF8Name(std::string name) {
    // toupper needs a value in unsigned char range; a negative char would be undefined behaviour.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return name == "UTF-8" || name == "UTF8";
}

} // namespace

// Takes ownership of the handle, which the destructor destroys. The encoding is copied, and mUTF8
// lets the conversions be skipped.
HunspellBackend::HunspellBackend(Hunhandle* handle) : mHandle(handle) {
    const char* encoding = Hunspell_get_dic_encoding(handle);
    mEncoding = encoding != nullptr ? encoding : "ISO8859-1";
    mUTF8 = IsUTF8Name(mEncoding);
}

HunspellBackend::~HunspellBackend() { Hunspell_destroy(mHandle); }

std::vector<std::string> HunspellBackend::StandardFolders() {
    std::vector<std::string> folders;
    // The user's own folder comes first, so a dictionary there wins over the system's copy.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        folders.push_back(std::string(home) + "/.local/share/hunspell");
    folders.insert(folders.end(), {"/usr/share/hunspell", "/usr/local/share/hunspell",
                                   "/usr/share/myspell/dicts", "/usr/share/myspell"});
    return folders;
}

std::string HunspellBackend::LanguageOfLocale(const std::string& locale) {
    // With neither a dot nor an at sign, find_first_of gives npos and the whole name is kept.
    const std::string language = locale.substr(0, locale.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return {};
    return language;
}

std::pair<std::string, std::string> HunspellBackend::Find(const std::string& language,
                                                          const std::vector<std::string>& folders) {
    // A dictionary name is a file name: nothing that could climb out of the folder.
    if (language.empty() || language.find('/') != std::string::npos || language[0] == '.')
        return {};
    // The error_code overloads report a missing or unreadable folder as false instead of throwing,
    // so the search goes on to the next.
    std::error_code error;
    for (const std::string& folder : folders) {
        const std::string base = folder + "/" + language;
        if (std::filesystem::is_regular_file(base + ".aff", error) &&
            std::filesystem::is_regular_file(base + ".dic", error))
            return {base + ".aff", base + ".dic"};
    }
    return {};
}

std::unique_ptr<HunspellBackend> HunspellBackend::Open(const std::string& language,
                                                       const std::vector<std::string>& given) {
    const std::vector<std::string> folders = given.empty() ? StandardFolders() : given;
    std::vector<std::string> candidates;
    if (!language.empty())
        candidates.push_back(language);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            const std::string lang = LanguageOfLocale(value);
            if (!lang.empty())
                candidates.push_back(lang);
            // The first variable that is set decides, even if it names no language: with LC_ALL=C
            // and LANG=de_DE.UTF-8, LANG is not consulted and en_US comes next.
            break;
        }
    }
    candidates.push_back("en_US");
    for (const std::string& candidate : candidates) {
        const auto [aff, dic] = Find(candidate, folders);
        if (aff.empty())
            continue;
        // A pair that fails to load does not end the search; the next candidate is tried. The
        // constructor is private, so make_unique cannot be used here.
        if (Hunhandle* handle = Hunspell_create(aff.c_str(), dic.c_str()))
            return std::unique_ptr<HunspellBackend>(new HunspellBackend(handle));
    }
    return nullptr;
}

bool HunspellBackend::ToDictionary(const std::string& word, std::string& out) const {
    if (mUTF8) {
        out = word;
        return true;
    }
    return Convert(mEncoding.c_str(), "UTF-8", word, out);
}

bool HunspellBackend::FromDictionary(const std::string& word, std::string& out) const {
    if (mUTF8) {
        out = word;
        return true;
    }
    return Convert("UTF-8", mEncoding.c_str(), word, out);
}

bool HunspellBackend::Spell(const std::string& word) {
    std::string held;
    // A word the dictionary's encoding cannot hold is not one of its words.
    if (!ToDictionary(word, held))
        return false;
    return Hunspell_spell(mHandle, held.c_str()) != 0;
}

std::vector<std::string> HunspellBackend::Suggest(const std::string& word) {
    std::string held;
    if (!ToDictionary(word, held))
        return {};
    char** list = nullptr;
    // Hunspell allocates the list and its strings. They are copied out first and then given back
    // through Hunspell_free_list.
    const int count = Hunspell_suggest(mHandle, &list, held.c_str());
    std::vector<std::string> suggestions;
    for (int i = 0; i < count; ++i) {
        std::string utf8;
        // A suggestion that cannot be converted to UTF-8 is dropped and the rest are kept.
        if (list[i] != nullptr && FromDictionary(list[i], utf8))
            suggestions.push_back(std::move(utf8));
    }
    if (list != nullptr)
        Hunspell_free_list(mHandle, &list, count);
    return suggestions;
}
