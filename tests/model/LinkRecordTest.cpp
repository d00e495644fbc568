/*
 * Checks writing link records to a text stream and reading them back, and building a record from a
 * link. An end travels as its note's number and creator, so reading needs a model in which a note
 * has that identity. SetUp therefore makes a 17 "ann" and b 18 "bob", which the streams spelled
 * out below rely on. After the two ends come five texts, each closed by a zero byte, then eight
 * numbers: the four anchor values and the rectangle's left, top, right and bottom.
 */
#include "support/LinkFixture.h"

#include <sstream>

namespace {

struct Record : NotesToLink {
    void SetUp() override {
        NotesToLink::SetUp();
        a->SetID(17, "ann");
        b->SetID(18, "bob");
    }
    // Nearly every field gets a value of its own, so that two fields swapped in the stream would
    // show. The empty target checks that an empty text keeps its place among the others.
    LinkRecord Full() {
        LinkRecord r;
        r.mSource = a;
        r.mDest = b;
        r.mSourceStart = 3;
        r.mSourceLength = 4;
        r.mDestStart = 5;
        r.mDestLength = 6;
        r.mRect = SRect(-2, 7, 30, 40);
        r.mName = "see also";
        r.mGuard = "North";
        r.mURL = "http://example.org/";
        r.mTarget = "";
        r.mTitle = "A title";
        r.mCSSClass = "loud";
        r.mStyle = LinkStyle(3);
        return r;
    }
    // Compares only what the stream carries; class and style are left out because they do not come
    // back.
    static void ExpectSame(const LinkRecord& x, const LinkRecord& y) {
        EXPECT_EQ(x.mSource, y.mSource);
        EXPECT_EQ(x.mDest, y.mDest);
        EXPECT_EQ(x.mSourceStart, y.mSourceStart);
        EXPECT_EQ(x.mSourceLength, y.mSourceLength);
        EXPECT_EQ(x.mDestStart, y.mDestStart);
        EXPECT_EQ(x.mDestLength, y.mDestLength);
        EXPECT_TRUE(x.mRect == y.mRect);
        EXPECT_EQ(x.mName, y.mName);
        EXPECT_EQ(x.mGuard, y.mGuard);
        EXPECT_EQ(x.mURL, y.mURL);
        EXPECT_EQ(x.mTarget, y.mTarget);
        EXPECT_EQ(x.mTitle, y.mTitle);
    }
};

TEST_F(Record, TextStreamRoundTripsEndsAnchorsRectangleAndTextsButNotClassOrStyle) {
    const LinkRecord written = Full();
    std::stringstream stream;
    stream << written;
    // The explicit length of 7 brings the zero byte into the comparison; without it the expected
    // string would stop after "ann".
    EXPECT_EQ(stream.str().substr(0, 7), std::string("17 ann\0", 7));

    LinkRecord read;
    read.FromStream(stream, model);
    ExpectSame(read, written);
    EXPECT_TRUE(read.mCSSClass.empty());
    EXPECT_TRUE(read.mStyle.IsNormal());
    EXPECT_TRUE(stream.fail()); // the text ended with the record
}

TEST_F(Record, RecordsFollowOneAnotherAndAThirdReadFails) {
    LinkRecord first = Full();
    LinkRecord second = Full();
    second.mSource = b;
    second.mDest = a;
    second.mName = "";
    second.mGuard = "";
    second.mTitle = "";
    std::stringstream stream;
    stream << first << second;

    LinkRecord x, y, z;
    x.FromStream(stream, model);
    EXPECT_FALSE(stream.fail());
    y.FromStream(stream, model);
    ExpectSame(x, first);
    ExpectSame(y, second);
    // The second record is complete and yet the stream has failed, because its text ended there. A
    // failed stream alone does not mean that a record was lost.
    EXPECT_TRUE(stream.fail());
    // Without clearing, the flag from the second read would still be set and the third read would
    // prove nothing.
    stream.clear();
    z.FromStream(stream, model);
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(z.mSource, nullptr);
}

TEST_F(Record, ACreatorBeginningWithADigitSurvives) {
    // The space after the number is what keeps 5 and "9lives" from being read as 59 and "lives".
    a->SetID(5, "9lives");
    std::stringstream stream;
    stream << Full();
    LinkRecord read;
    read.FromStream(stream, model);
    EXPECT_EQ(read.mSource, a);
    EXPECT_EQ(read.mDest, b);
}

TEST_F(Record, StreamsWithoutTheSpaceAfterTheNumberStillRead) {
    // The length is given because the text holds zero bytes: 6 + 6 + 10 + 16 = 38. The literal is
    // split after \0 since a digit right behind it would be taken into the same octal escape.
    std::stringstream stream(std::string("17ann\0"
                                         "18bob\0"
                                         "t\0g\0u\0x\0y\0"
                                         "1 2 3 4 5 6 7 8 ",
                                         38));
    LinkRecord read;
    read.FromStream(stream, model);
    EXPECT_EQ(read.mSource, a);
    EXPECT_EQ(read.mDest, b);
    EXPECT_EQ(read.mName, "t");
    EXPECT_EQ(read.mTitle, "y");
    EXPECT_EQ(read.mDestLength, 4);
    EXPECT_EQ(read.mRect.Bottom(), 8);
}

TEST_F(Record, UnknownIdentitiesAndShortStreamsReadAsFarAsTheyGo) {
    // The 28 bytes spelled out and the literal's own closing zero make 29, so one empty text
    // follows "guard" before the stream ends.
    std::stringstream stream(std::string("99 nobody\0"
                                         "18 bob\0"
                                         "type\0guard\0",
                                         29));
    LinkRecord read;
    // Set beforehand to show that a field the stream does not reach keeps its value.
    read.mTitle = "kept";
    read.FromStream(stream, model);
    EXPECT_TRUE(stream.fail());
    // An unknown identity gives a null end but does not stop the reading, so the destination
    // behind it is still found.
    EXPECT_EQ(read.mSource, nullptr);
    EXPECT_EQ(read.mDest, b);
    EXPECT_EQ(read.mGuard, "guard");
    EXPECT_EQ(read.mTitle, "kept");
}

TEST_F(Record, RectangleEdgesKeepTheirLow16Bits) {
    std::stringstream stream(std::string("17 ann\0"
                                         "18 bob\0"
                                         "\0\0\0\0\0"
                                         "0 0 0 0 65537 -1 70000 5 ",
                                         44));
    LinkRecord read;
    read.FromStream(stream, model);
    // 65537 - 65536 = 1, and 70000 comes out as 4464 in the same way; -1 and 5 fit in 16 bits and
    // stay.
    EXPECT_EQ(read.mRect.Left(), 1);
    EXPECT_EQ(read.mRect.Top(), -1);
    EXPECT_EQ(read.mRect.Right(), 70000 - 65536);
    EXPECT_EQ(read.mRect.Bottom(), 5);
}

TEST_F(Record, WebLinksNeedBothEndsAndAWebDestination) {
    LinkRecord r;
    r.mSource = a;
    EXPECT_FALSE(r.IsWebLink());
    r.mDest = b;
    EXPECT_FALSE(r.IsWebLink());
    // The root stands for the web as a destination, so the record needs no address to be a web
    // link.
    r.mDest = root;
    EXPECT_TRUE(r.IsWebLink());
}

TEST_F(Record, TakesEveryFieldFromALinkAndTheDefaultTypeForDrawingTools) {
    Link* link = model->CreateLink(Full());
    // Changed after the link was made from the full record, so "u" shows that the new record reads
    // the link's present state.
    link->SetURL("u");
    const LinkRecord r(link);
    EXPECT_EQ(r.SourceNode(), a);
    EXPECT_EQ(r.DestNode(), b);
    EXPECT_EQ(r.mURL, "u");
    EXPECT_EQ(r.mSourceLength, 4);
    EXPECT_TRUE(r.mRect == SRect(-2, 7, 30, 40));

    const LinkRecord drawing(a, 2, 3, Rect{1, 1, 5, 5});
    EXPECT_EQ(drawing.mSource, a);
    EXPECT_EQ(drawing.mDest, nullptr);
    // -1 means no anchor, as a link being drawn has no destination yet.
    EXPECT_EQ(drawing.mDestStart, -1);
    EXPECT_EQ(drawing.mName, model->GetDefaultPathname());
}

} // namespace
