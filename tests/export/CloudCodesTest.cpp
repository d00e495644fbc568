// Word clouds of a note, a section and the document, and lists of similar notes.

#include "DataCodesFixture.h"
#include "RecordingExporter.h"
#include "app/Prefs.h"
#include "language/StopListFile.h"
#include "support/TempFolder.h"

#include <boost/regex.hpp>

namespace {

// n distinct words of letters only: "ba", "bb", ... "bz", "ca", ...
std::string Words(int n, char first = 'b') {
    // Word i takes its first letter from i / 26 and its second from i % 26, so Words(30) runs from
    // "ba" to "bz" and then "ca" to "cd". Starting at 'b', up to 650 words stay within the
    // lower-case letters.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::string{char(first + i / 26), char('a' + i % 26), ' '};
    return text;
}

int CountWords(const std::string& page) {
    // A match is a whole run of lower-case letters, so the digit marks the fixture puts around
    // words, such as <1> and </1>, add nothing to the count. Marks spelled with lower-case letters
    // would be counted as words.
    static const boost::regex word("\\b[a-z]+\\b");
    return int(std::distance(boost::sregex_iterator(page.begin(), page.end(), word),
                             boost::sregex_iterator()));
}

} // namespace

// Gives the note x a different pair of marks for each of the five cloud classes, so that a
// rendered page shows which class every word was put in.
struct CloudCodesTest : DataCodesTest {
    testsupport::StFakeApplication app; // no "stoplist.txt" unless a test writes one
    CNode* cloudy = Make("x");

    CloudCodesTest() {
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            cloudy->Set("HTMLCloud" + n + "Start", "<" + n + ">");
            cloudy->Set("HTMLCloud" + n + "End", "</" + n + ">");
        }
    }
    // Replaces the whole text of x before rendering, so a call doesn't depend on the words of the
    // one before. The text stays on the note afterwards.
    std::string Cloud(const std::string& text, const std::string& code = "^cloud^") {
        cloudy->SetText(text);
        return Render(code, cloudy);
    }
    // Puts the list inside the fake application's bundle, and replaces any earlier list there.
    void WriteStopList(const std::string& words) {
        testsupport::WriteFile(app.Bundle() + "/MacOS/config/stoplist.txt", words);
    }
};

// A word's class depends on the spread of counts in the cloud, not on its count alone: a count of
// 2 gives class 4 where the counts are 1 and 2, but class 3 where they run from 1 to 3. If all
// counts are equal, every word is in class 1. Neighbouring words of one class share a single pair
// of marks, and an empty text still writes one space.
TEST_F(CloudCodesTest, WordClouds) {
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"alpha beta beta beta beta", " <1> alpha </1> <5> beta </5> "}, // counts 1 and 4
        {"alpha beta beta", " <1> alpha </1> <4> beta </4> "},           // counts 1 and 2
        {"gamma delta", " <1> delta gamma </1> "},                       // equal counts
        {"aa bb bb cc cc cc", " <1> aa </1> <3> bb </3> <5> cc </5> "},
        {"", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cloud(c.text), c.page) << c.text;
    // The second argument limits the number of words: 20 of 30 come out here. Without it, or with
    // one that is no number, such as x, the limit is 100, which is why the next two texts have 120
    // words.
    EXPECT_EQ(CountWords(Cloud(Words(30), "^cloud(this,20)^")), 20);
    EXPECT_EQ(CountWords(Cloud(Words(120))), 100);
    EXPECT_EQ(CountWords(Cloud(Words(120), "^notecloud(this,x)^")), 100);
    // The line before has already left the same 120 words on x, so the result doesn't depend on
    // which of the two arguments is evaluated first.
    EXPECT_EQ(Render("^cloud(/x)^", book), Cloud(Words(120)));
}

TEST_F(CloudCodesTest, OutsideWordsComeOutAsValidHTML) {
    // "tea&cake" is parted into two words, and neither the ampersands nor the "b" in angle
    // brackets reaches the page. The bytes C3 A9 are the character U+00E9, hence &#xe9;.
    const std::string page = Cloud("caf\xC3\xA9 & tea&cake <b>");
    EXPECT_EQ(page, " <1> caf&#xe9; cake tea </1> ");
    cloudy->SetBoolean("HTMLEntities", false);
    EXPECT_EQ(Cloud("caf\xC3\xA9"), " <1> caf\xC3\xA9 </1> ");
}

TEST_F(CloudCodesTest, StopWordsOnlyWithTheStopFile) {
    // This note's words are stop words too, but they count only while the stop file exists:
    // "alpha" stays in the first cloud and is gone from the second.
    CNode* stoplist = Make("stoplist");
    stoplist->SetText("alpha");
    stoplist->SetBoolean("HTMLDontExport", true);
    EXPECT_EQ(Cloud("alpha beta the"), " <1> alpha beta the </1> ");
    // The capital in the file doesn't matter: "The" also stops "the".
    WriteStopList("The\n");
    EXPECT_EQ(Cloud("alpha beta the"), " <1> beta </1> ");
    // Compared as a difference, because the clouds above have already caused reading.
    const int reads = StopListFile::Reads();
    EXPECT_EQ(Cloud("alpha beta the"), " <1> beta </1> ");
    EXPECT_EQ(StopListFile::Reads(), reads); // the same file is not read again
    WriteStopList("beta gamma\n");           // a changed file is
    // The new list takes the place of the old one, so "the" comes back and "beta" goes. "alpha" is
    // still stopped by the note.
    EXPECT_EQ(Cloud("alpha beta the"), " <1> the </1> ");
    EXPECT_EQ(StopListFile::Reads(), reads + 1);
}

TEST_F(CloudCodesTest, SectionAndDocumentClouds) {
    cloudy->SetText("alpha beta");
    CNode* inner = Make("y", cloudy);
    inner->SetText("beta gamma");
    inner->Set("HTMLCloud1Start", "{");
    inner->Set("HTMLCloud1End", "}");
    inner->Set("HTMLCloud4Start", "[");
    inner->Set("HTMLCloud4End", "]");
    Make("z", inner)->SetText("beta");
    // Counts alpha 1, beta 3, gamma 1, in word order; the class texts are the designated note's.
    EXPECT_EQ(Render("^sectioncloud^", cloudy), " <1> alpha </1> <5> beta </5> <1> gamma </1> ");
    // In the section under y, beta counts 2 (y and z) and gamma 1, which are classes 4 and 1. For
    // y alone, below, both count 1 and share class 1.
    EXPECT_EQ(Render("^sectioncloud(/x/y)^", cloudy), " [ beta ] { gamma } ");
    EXPECT_EQ(Render("^cloud(/x/y)^", cloudy), " { beta gamma } ");
    Make("w")->SetText(Words(60));
    // The limit is this code's first argument. With "this" in that place, the 50 after it is not
    // applied, so the page below has more than 60 words.
    EXPECT_EQ(CountWords(Render("^documentcloud(50)^", cloudy)), 50);
    EXPECT_GT(CountWords(Render("^documentcloud(this,50)^", cloudy)), 60);
}

// Intro shares three words with Book and Body shares two, so Intro is listed first. Without a
// number, a single note is listed.
TEST_F(CloudCodesTest, SimilarNotes) {
    book->SetText("zebra giraffe okapi savanna");
    intro->SetText("zebra giraffe okapi");
    body->SetText("okapi savanna");
    const std::string one = Render("^similarto^", book);
    EXPECT_TRUE(one.starts_with("<ul><li><a href=\"")) << one;
    EXPECT_TRUE(one.ends_with("\" >Intro</a></li></ul>")) << one;
    const std::string two = Render("^similarto(this,2,<ol>,<li>,</li>,</ol>)^", book);
    EXPECT_TRUE(two.starts_with("<ol><li>")) << two;
    EXPECT_NE(two.find(">Intro</a></li><li><a href=\""), std::string::npos) << two;
    EXPECT_TRUE(two.ends_with(">Body</a></li></ol>")) << two;
    EXPECT_EQ(Render("^similarto(this,0)^", book), "<ul></ul>");
    {
        // The link's address is escaped for its attribute.
        RecordingExporter exporter(&larch);
        // The address is changed in the document the other checks also render from, so it is put
        // back below. EXPECT_EQ lets the test go on after a failure, so a mismatch doesn't skip
        // that step.
        Prefs* preferences = larch.GetPreferences();
        const std::string stored = preferences->mExportURL;
        preferences->mExportURL = "http://h.org/\"a\"&b<";
        ExportTemplate tmpl("^similarto^", &exporter, nullptr);
        std::ostringstream out;
        tmpl.Export(out, book, book, nullptr);
        EXPECT_EQ(out.str(), "<ul><li><a href=\"http://h.org/&quot;a&quot;&amp;b&lt;/Intro.html\" "
                             ">Intro</a></li></ul>");
        preferences->mExportURL = stored;
    }
    // Notes whose container keeps its children from export are similar but not listed.
    book->SetBoolean("HTMLExportChildren", false);
    // An empty list doesn't make the condition false: the test below asks whether similar notes
    // exist, not whether any link was written. Pair is given no text here, so for it the answer is
    // no.
    EXPECT_EQ(Render("^similarto(this,5)^", book), "<ul></ul>");
    EXPECT_EQ(Render("^if(^similarto(this,5)^)^yes^else^no^endif^", book), "yes");
    EXPECT_EQ(Render("^if(^similarto(this,5)^)^yes^else^no^endif^", pair), "no");
    // A name is text, as ^title^'s is: markup in it is quoted whatever "HTMLQuoteHTML" says.
    book->SetBoolean("HTMLExportChildren", true);
    intro->SetName("Zebra & <co>");
    for (const bool quote : {false, true}) {
        book->SetBoolean("HTMLQuoteHTML", quote);
        EXPECT_NE(Render("^similarto^", book).find(">Zebra &amp; &lt;co&gt;</a>"),
                  std::string::npos);
    }
}
