#pragma once
// The bridge to the spell checker, one for the program: its four operations (initialise,
// check a string, ignore a word, guesses for a word) bound to a spelling backend, the
// locale's Hunspell dictionary unless another is put in its place, and the ignored words of
// each spell document tag. With no backend spelling is unavailable: nothing is misspelled,
// nothing guessed, nothing learned.

#include "toolbox/sys/CFString.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class SpellingBackend;

class CSpellCheck {
public:
    ~CSpellCheck();
    CSpellCheck(const CSpellCheck&) = delete;
    CSpellCheck& operator=(const CSpellCheck&) = delete;

    // The single checker, made on first use with the locale's dictionary.
    static CSpellCheck& Get();
    // Puts a backend in place of the checker's, forgetting every ignored word; null makes
    // spelling unavailable.
    static void Use(std::unique_ptr<SpellingBackend> backend);

    static bool SpellCheckingIsAvailable();
    // The first misspelled word of the text at or after start, as offsets of its UTF-16
    // units; (start, 0) when there is none or no checker. Words are runs of letters, digits
    // and apostrophes, as the text engine finds them; a word without a letter, and one
    // ignored for any tag, is spelled right. The language, wrap and tag are not consulted.
    static void CheckSpellingOfString(CFRange& range, std::u16string_view text, CFIndex start,
                                      SInt32 language = 0, bool wrap = false, SInt32 tag = 0);
    // The checker's spellings for the word (UTF-8), likeliest first.
    static std::vector<std::string> CopyGuessesForWord(const std::string& word);
    static void IgnoreWord(const std::string& word, SInt32 tag);
    // The document's ignored words, in order of their bytes.
    static std::vector<std::string> CopyIgnoredWords(SInt32 tag);
    static void SetIgnoredWords(const std::vector<std::string>& words, SInt32 tag);
    // A new tag, never 0 while a checker is bound; 0 while unbound.
    static SInt32 GetUniqueSpellDocumentTag();

    // The word boundaries the check uses: the word around or after the offset, from the
    // first word unit at or after it; false when no word follows.
    static bool NextWord(std::u16string_view text, CFIndex from, CFIndex& start, CFIndex& end);

private:
    CSpellCheck();
    bool IsIgnored(const std::string& word) const;

    std::unique_ptr<SpellingBackend> mBackend;
    struct TagWords {
        SInt32 tag;
        std::set<std::string> words;
    };
    std::vector<TagWords> mTags;
    std::unordered_set<std::string> mIgnored; // every tag's words together
    SInt32 mNextTag = 1;
};
