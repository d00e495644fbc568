#include "language/Lynx.h"
#include "foundation/SFile.h"
#include "language/WordList.h"
#include "language/WordRecord.h"
#include "language/WordTable.h"
#include "support/ConcreteFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

std::vector<std::string> Words(const Lynx& lynx) {
    std::vector<std::string> words;
    for (const WordRecord& r : lynx.Words())
        words.push_back(r.mWord + "=" + std::to_string(r.mCount));
    return words;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(Lynx, FiltersByteForByte) {
    struct Case {
        const char* text;
        const char* filtered;
    };
    const Lynx lynx;
    for (const Case& c : {
             Case{"It's 2 o'clock, don't panic!", "it's   o'clock  don't panic "},
             Case{"'Tis", " tis"},
             Case{"and 'tis", "and 'tis"},
             Case{"R2D2", "r d "},
             Case{"a\tb\nc\rd\ve\ff", "a b c d e f"},
             Case{"^title^ text", "  text"},
             Case{"^value(Name)^ text", "  text"},
             // In parentheses, white space does not end the code; ")" or "," does.
             Case{"^do(a b,c) x", " c  x"},
             Case{"^unended", " "},
             // UTF-8 stays whole: accented capitals and the typographic apostrophe.
             Case{"\xC3\x89t\xC3\xA9 don\xE2\x80\x99t", "\xC3\x89t\xC3\xA9 don\xE2\x80\x99t"},
             // The older 8-bit apostrophe, first or not, and control bytes are kept.
             Case{"\xD5x\x01y\x7F", "\xD5x\x01y\x7F"},
         })
        EXPECT_EQ(lynx.Filter(c.text), c.filtered) << c.text;
}

TEST(Lynx, CountsWordsOfTwoCharactersOrMore) {
    struct Case {
        const char* text;
        Strings words;
    };
    for (const Case& c : {
             Case{"It's 2 o'clock, don't panic!", {"don't=1", "it's=1", "o'clock=1", "panic=1"}},
             Case{"'Tis here and 'tis there", {"'tis=1", "and=1", "here=1", "there=1", "tis=1"}},
             Case{"a I ox Ox OX", {"ox=3"}},
             Case{"R2D2", {}},
             Case{"^title^ text", {"text=1"}},
             Case{"^value(Name)^ text", {"text=1"}},
             // Characters, not bytes: one accented letter is no word, two are.
             Case{"\xC3\xA9 \xC3\xA9\xC3\xA9", {"\xC3\xA9\xC3\xA9=1"}},
         })
        EXPECT_EQ(Words(Lynx(c.text)), c.words) << c.text;
}

TEST(Lynx, ALongTextCountsAsItsPiecesDo) {
    // A long text is counted by word number, its short words remembered as numbers, and a
    // short text sorted: both give the same profile, also in a table that holds many more
    // words than the text.
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += (i % 3 == 0   ? "alpha "
                 : i % 5 == 0 ? "Beta, "
                              : "gamma caf\xC3\xA9 seventh sevenths ") +
                std::string(i % 7 == 0 ? "\xC3\xA9 x " : "");
    Lynx whole(text);
    Lynx pieces;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', std::min(text.size(), at + 20));
        end = end == std::string::npos ? text.size() : end;
        pieces.Extend(text.substr(at, end - at));
        at = end;
    }
    EXPECT_EQ(Words(whole), Words(pieces));
    EXPECT_EQ(whole.Get("alpha"), 200);
    EXPECT_EQ(whole.Get("caf\xC3\xA9"), whole.Get("gamma"));
    EXPECT_EQ(whole.Get("sevenths"), whole.Get("seventh"));

    auto table = std::make_shared<WordTable>();
    for (int i = 0; i < 5000; ++i)
        table->Intern("w" + std::to_string(i));
    EXPECT_EQ(Words(Lynx(table, text)), Words(whole));
}

TEST(Lynx, GetFiltersTheWordItLooksUp) {
    const Lynx lynx("Panic now, and 'tis panic");
    EXPECT_EQ(lynx.Get("PANIC"), 2);
    EXPECT_EQ(lynx.Get("panic!"), 0); // "panic " is no word of the text
    EXPECT_EQ(lynx.Get("tis"), 0);
    // Stored with its apostrophe, but the lookup turns a leading one into a space.
    EXPECT_EQ(Words(lynx), (Strings{"'tis=1", "and=1", "now=1", "panic=2"}));
    EXPECT_EQ(lynx.Get("'tis"), 0);
    EXPECT_EQ(lynx.Get("absent"), 0);
}

TEST(Lynx, ScanStartsAfreshWhileExtendAdds) {
    Lynx lynx("old words");
    lynx.Extend("more words");
    EXPECT_EQ(Words(lynx), (Strings{"more=1", "old=1", "words=2"}));
    lynx.Scan("new");
    EXPECT_EQ(Words(lynx), (Strings{"new=1"}));
}

TEST(Lynx, MergeCountsProfilesWhileAddAndSubtractCountWords) {
    const Lynx first("red red blue");
    const Lynx second("red green");
    Lynx merged;
    merged.Merge(&first);
    merged.Merge(&second);
    merged.Merge(nullptr);
    EXPECT_EQ(Words(merged), (Strings{"blue=1", "green=1", "red=2"}));
    // All at once, onto what it holds, as one after another.
    const Lynx third("blue violet");
    merged.Merge(std::vector<const Lynx*>{&first, nullptr, &third});
    EXPECT_EQ(Words(merged), (Strings{"blue=3", "green=1", "red=3", "violet=1"}));

    Lynx sum;
    sum.Add(&first);
    sum.Add(&second);
    EXPECT_EQ(Words(sum), (Strings{"blue=1", "green=1", "red=3"}));
    // All at once, of this table and of others, as one after another.
    Lynx together(first.Table());
    together.Add(&third);
    together.Add(std::vector<const Lynx*>{&first, nullptr, &second, &third});
    EXPECT_EQ(Words(together), (Strings{"blue=3", "green=1", "red=3", "violet=2"}));
    sum.Subtract(&first);
    sum.Subtract(nullptr);
    // Words brought to 0 stay.
    EXPECT_EQ(Words(sum), (Strings{"blue=0", "green=1", "red=1"}));
    EXPECT_EQ(sum.size(), 3u);
}

TEST(Lynx, CountsBeyondAByteAndBelowNothingKeepTheirValues) {
    // A word many hundreds of times, and counts that subtraction takes below 0, are kept
    // apart from the short counts a note's profile mostly has; each answers as before.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "tide ";
    Lynx profile(text + "moon");
    EXPECT_EQ(Words(profile), (Strings{"moon=1", "tide=300"}));
    EXPECT_EQ(profile.Get("Tide"), 300);
    const Lynx twice("moon moon");
    profile.Subtract(&twice);
    EXPECT_EQ(Words(profile), (Strings{"moon=-1", "tide=300"}));
    EXPECT_EQ(profile.Get("moon"), -1);
    Lynx sum;
    sum.Add(&profile);
    sum.Add(&twice);
    EXPECT_EQ(Words(sum), (Strings{"moon=1", "tide=300"}));
    profile.Scan("moon tide");
    EXPECT_EQ(Words(profile), (Strings{"moon=1", "tide=1"}));
    EXPECT_EQ(profile.Get("tide"), 1);
    EXPECT_EQ(profile.Get("sun"), 0);
}

TEST(Lynx, ProfilesOfEverySizeAndSpreadOfWordNumbersKeepTheirCounts) {
    // A shared table of many words, so that the later words' numbers and the gaps between
    // a profile's numbers take several bytes; counts of 1, a few, past a byte and 0.
    auto table = std::make_shared<WordTable>();
    const auto word = [](unsigned n) {
        std::string w = "w";
        for (; n > 0; n /= 26)
            w += char('a' + n % 26);
        return w + "z";
    };
    for (unsigned n = 0; n < 70000; ++n)
        table->Intern(word(n));
    struct Case {
        const char* what;
        std::vector<unsigned> numbers;
        int count;
    };
    std::vector<unsigned> many;
    for (unsigned n = 0; n < 600; ++n)
        many.push_back(n * 97);
    const std::vector<Case> cases = {
        {"close numbers, once each", {3, 4, 5, 9}, 1},
        {"far numbers, twice each", {0, 200, 20000, 69999}, 2},
        {"numbers out of order", {69999, 5, 20000, 4, 0, 4097}, 1},
        {"past a byte's count", {17, 60000}, 300},
        {"more words than deltas hold", many, 1},
        {"more words, counts past a byte", many, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (const unsigned n : c.numbers)
            for (int i = 0; i < c.count; ++i)
                text += word(n) + " ";
        Lynx profile(table, text);
        EXPECT_EQ(profile.size(), c.numbers.size());
        for (const unsigned n : c.numbers)
            EXPECT_EQ(profile.Get(word(n)), c.count) << word(n);
        EXPECT_EQ(profile.Get(word(1)), 0);
        EXPECT_EQ(profile.Get(word(69998)), 0);
        EXPECT_EQ(int(profile.Words().size()), int(c.numbers.size()));
        // Taken down to 0 the words stay listed; taken below it they count below 0.
        const Lynx same(table, text);
        profile.Subtract(&same);
        EXPECT_EQ(profile.size(), c.numbers.size());
        EXPECT_EQ(profile.Get(word(c.numbers.back())), 0);
        profile.Subtract(&same);
        EXPECT_EQ(profile.Get(word(c.numbers.front())), -c.count);
        profile.Add(&same);
        profile.Add(&same);
        for (const unsigned n : c.numbers)
            EXPECT_EQ(profile.Get(word(n)), c.count) << word(n);
    }
}

TEST(Lynx, CommonWordsKeepTheMostFrequentInAlphabeticalOrder) {
    const Lynx lynx("the the the cat cat sat on mat mat mat mat");
    auto names = [](const std::vector<WordRecord>& records) {
        Strings out;
        for (const WordRecord& r : records)
            out.push_back(r.mWord + "=" + std::to_string(r.mCount));
        return out;
    };
    EXPECT_EQ(names(lynx.CommonWords(3)), (Strings{"cat=2", "mat=4", "the=3"}));
    EXPECT_EQ(names(lynx.CommonWords(0)), Strings{});
    EXPECT_EQ(names(lynx.CommonWords(-1)), Strings{});
    EXPECT_EQ(lynx.CommonWords(100).size(), 5u);

    WordList stop;
    stop.insert("mat");
    const Lynx three("zebra apple mat");
    EXPECT_EQ(names(three.CommonWords(10, stop)), (Strings{"apple=1", "zebra=1"}));
}

TEST(WordList, ReadsLowerCasedWordsButLooksUpExactly) {
    WordList list;
    std::istringstream in("The  AND\tof\nÉté");
    list.FromStream(in);
    EXPECT_TRUE(list.Has("the"));
    EXPECT_TRUE(list.Has("and"));
    EXPECT_TRUE(list.Has("of"));
    // Only ASCII letters are lower-cased.
    EXPECT_TRUE(list.Has("Été"));
    EXPECT_FALSE(list.Has("The"));
    EXPECT_EQ(list.Filter("AbC\xC3\x89"), "abc\xC3\x89");
}

TEST(WordList, FileFromTheConfigurationLookupThenTheStoplistNote) {
    testsupport::StFakeApplication app;
    WordList list;
    list.insert("stale");
    SFile missing = SFile::ConfigFile("stoplist.txt");
    list.FromFile(missing);
    EXPECT_TRUE(list.empty());

    testsupport::WriteFile(app.Bundle() + "/MacOS/config/stoplist.txt", "The\nA an");
    SFile shipped = SFile::ConfigFile("stoplist.txt");
    ASSERT_TRUE(shipped.Exists());
    list.insert("stale");
    list.FromFile(shipped);
    EXPECT_FALSE(list.Has("stale"));
    EXPECT_TRUE(list.Has("the"));
    EXPECT_TRUE(list.Has("an"));

    Larch larch(nullptr);
    list.For(&larch); // no "stoplist" note: nothing added
    list.For(nullptr);
    CNode* note = CNode::Create("stoplist", larch.Root(), nullptr, 0, 0, true);
    note->SetText("Mine\nOurs");
    list.For(&larch);
    EXPECT_TRUE(list.Has("mine"));
    EXPECT_TRUE(list.Has("ours"));
    EXPECT_TRUE(list.Has("the"));
}
