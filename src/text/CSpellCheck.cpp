/*
 * Finds misspelled words in UTF-16 text and keeps the words that are to be accepted regardless. A
 * check walks the text with NextWord, turns each candidate into UTF-8 and passes it if the merged
 * ignore set holds it or the backend accepts it. The operations share one checker, whose per-tag
 * word lists are the source of that merged set, so the two must change together.
 */
#include "text/CSpellCheck.h"

#include "text/HunspellBackend.h"
#include "toolbox/text/TextUnits.h"

#include <unicode/uchar.h>

using toolbox::text::TextUnits;

namespace {

// Returns the pointer by reference so that Get can fill it on first use.
std::unique_ptr<CSpellCheck>& Single() {
    static std::unique_ptr<CSpellCheck> single;
    return single;
}

bool IsApostrophe(char16_t u) { return u == u'\'' || u == 0x2019; }

} // namespace

CSpellCheck::CSpellCheck() : mBackend(HunspellBackend::Open()) {}

CSpellCheck::~CSpellCheck() = default;

CSpellCheck& CSpellCheck::Get() {
    if (!Single())
        Single().reset(new CSpellCheck);
    return *Single();
}

void CSpellCheck::Use(std::unique_ptr<SpellingBackend> backend) {
    CSpellCheck& checker = Get();
    checker.mBackend = std::move(backend);
    // The words go with the old backend, but mNextTag keeps counting, so a tag handed out earlier
    // is not given to a second document.
    checker.mTags.clear();
    checker.mIgnored.clear();
}

bool CSpellCheck::SpellCheckingIsAvailable() { return Get().mBackend != nullptr; }

bool CSpellCheck::NextWord(std::u16string_view text, CFIndex from, CFIndex& start, CFIndex& end) {
    const CFIndex length = CFIndex(text.size());
    CFIndex i = std::max<CFIndex>(from, 0);
    while (true) {
        while (i < length && !TextUnits::IsWordUnit(text[std::size_t(i)]))
            ++i;
        if (i >= length)
            return false;
        CFIndex j = i;
        while (j < length && TextUnits::IsWordUnit(text[std::size_t(j)]))
            ++j;
        // Quotes around a word are not part of it.
        CFIndex s = i, e = j;
        // For "'hello'" the run is units 0 to 7 and the trim leaves 1 to 6; an apostrophe inside a
        // word, as in "don't", stays.
        while (s < e && IsApostrophe(text[std::size_t(s)]))
            ++s;
        while (e > s && IsApostrophe(text[std::size_t(e - 1)]))
            --e;
        if (s < e) {
            start = s;
            end = e;
            return true;
        }
        // The run was nothing but apostrophes, so the search goes on after it.
        i = j;
    }
}

// The lookup is by exact bytes: ignoring "Foo" does not cover "foo".
bool CSpellCheck::IsIgnored(const std::string& word) const { return mIgnored.contains(word); }

void CSpellCheck::CheckSpellingOfString(CFRange& range, std::u16string_view text, CFIndex start,
                                        SInt32, bool, SInt32) {
    // Set before the backend test, so the caller gets an empty range at start on each path that
    // finds nothing.
    range = CFRangeMake(start, 0);
    CSpellCheck& checker = Get();
    if (checker.mBackend == nullptr)
        return;
    CFIndex from = start, wordStart = 0, wordEnd = 0;
    std::string word;
    while (NextWord(text, from, wordStart, wordEnd)) {
        from = wordEnd;
        const std::u16string_view units =
            text.substr(std::size_t(wordStart), std::size_t(wordEnd - wordStart));
        bool hasLetter = false;
        for (char16_t u : units)
            hasLetter = hasLetter || u_isalpha(u);
        if (!hasLetter)
            continue;
        word = TextUnits::ToUTF8(units);
        if (checker.IsIgnored(word) || checker.mBackend->Spell(word))
            continue;
        range = CFRangeMake(wordStart, wordEnd - wordStart);
        return;
    }
}

std::vector<std::string> CSpellCheck::CopyGuessesForWord(const std::string& word) {
    CSpellCheck& checker = Get();
    if (checker.mBackend == nullptr || word.empty())
        return {};
    return checker.mBackend->Suggest(word);
}

void CSpellCheck::IgnoreWord(const std::string& word, SInt32 tag) {
    CSpellCheck& checker = Get();
    if (checker.mBackend == nullptr || word.empty())
        return;
    // The word goes into the tag's own set and the merged one; both are sets, so ignoring it twice
    // changes nothing.
    for (TagWords& t : checker.mTags)
        if (t.tag == tag) {
            t.words.insert(word);
            checker.mIgnored.insert(word);
            return;
        }
    checker.mTags.push_back({tag, {word}});
    checker.mIgnored.insert(word);
}

std::vector<std::string> CSpellCheck::CopyIgnoredWords(SInt32 tag) {
    for (const TagWords& t : Get().mTags)
        if (t.tag == tag)
            return {t.words.begin(), t.words.end()};
    return {};
}

void CSpellCheck::SetIgnoredWords(const std::vector<std::string>& words, SInt32 tag) {
    CSpellCheck& checker = Get();
    if (checker.mBackend == nullptr)
        return;
    std::erase_if(checker.mTags, [&](const TagWords& t) { return t.tag == tag; });
    TagWords replaced{tag, {}};
    for (const std::string& w : words)
        if (!w.empty())
            replaced.words.insert(w);
    checker.mTags.push_back(std::move(replaced));
    // The merged set is rebuilt, not trimmed: a word dropped from this tag may still be held by
    // another, and must then stay accepted.
    checker.mIgnored.clear();
    for (const TagWords& t : checker.mTags)
        checker.mIgnored.insert(t.words.begin(), t.words.end());
}

SInt32 CSpellCheck::GetUniqueSpellDocumentTag() {
    CSpellCheck& checker = Get();
    return checker.mBackend == nullptr ? 0 : checker.mNextTag++;
}
