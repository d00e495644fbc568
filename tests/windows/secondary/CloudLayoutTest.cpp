// Sizing and laying out a word cloud: sizes from the square roots of the counts, the search
// for the largest size that fills the pane, lines broken at the pane's right edge, hovering,
// and the styled text a copy puts on the clipboard.

#include "windows/secondary/CloudFixture.h"

#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/text/ScrapCodec.h"

#include <gtest/gtest.h>

namespace {

using Sizes = std::vector<std::vector<int>>;

struct CloudLayout : ::testing::Test {
    void SetUp() override { toolbox::HeadlessDisplay::Get().Reset(); }
    void TearDown() override { toolbox::HeadlessDisplay::Get().Reset(); }
};

} // namespace

TEST_F(CloudLayout, SizesGrowWithTheSquareRootOfTheCount) {
    struct Case {
        const char* what;
        std::vector<WordRecord> words;
        std::vector<int> sizes;
    } cases[] = {
        {"all counts equal: the smallest size", {{"a", 5}, {"b", 5}, {"c", 5}}, {9, 9, 9}},
        {"1 and 100: 9 + 27 x 9 / 9.1", {{"a", 1}, {"b", 100}}, {9, 35}},
        {"1, 4 and 100", {{"a", 1}, {"b", 4}, {"c", 100}}, {9, 11, 35}},
    };
    for (const Case& c : cases) {
        FixedCloud cloud(4000, 300);
        cloud.given = c.words;
        RecordingDC dc;
        cloud.DrawOn(&dc);
        ASSERT_EQ(cloud.Lines().size(), 1u) << c.what;
        EXPECT_EQ(cloud.Sizes()[0], c.sizes) << c.what;
        // The cloud fits at 36 with room to spare and is not enlarged.
        EXPECT_EQ(cloud.tried, std::vector<int>{36}) << c.what;
    }
}

TEST_F(CloudLayout, WordsFlowIntoLinesAsTallAsTheirLargestWord) {
    FixedCloud cloud(100, 300);
    cloud.given = {{"aa", 1}, {"bb", 100}, {"cc", 1}, {"dd", 1}};
    RecordingDC dc;
    cloud.DrawOn(&dc);
    SFont font;
    const int height = cloud.Prepare(nullptr, font, 9, 36);
    // Each word is 20 wide with a gap of 9: the fourth, at 87, would pass the right edge.
    ASSERT_EQ(cloud.Sizes(), (Sizes{{9, 35, 9}, {9}}));
    const CloudLine& first = cloud.Lines()[0];
    EXPECT_EQ(first.Words()[0].X(), 0);
    EXPECT_EQ(first.Words()[1].X(), 29);
    EXPECT_EQ(first.Words()[2].X(), 58);
    for (const CloudWord& word : first.Words()) {
        EXPECT_EQ(word.Y(), 35);
        EXPECT_EQ(word.Height(), 35);
    }
    EXPECT_EQ(cloud.Lines()[1].Words()[0].Y(), 44);
    EXPECT_EQ(height, 44);
    // The rectangle is ten pixels wider than the text.
    const SRect r = first.Words()[1].GetRect();
    EXPECT_EQ(r.Left(), 29);
    EXPECT_EQ(r.Right(), 29 + 20 + 10);
    EXPECT_EQ(r.Top(), 0);
    EXPECT_EQ(r.Bottom(), 35);
}

TEST_F(CloudLayout, AWordWiderThanThePaneStartsANewLineAndOverflowsIt) {
    FixedCloud cloud(100, 300);
    cloud.given = {{"a", 1}, {"enormously", 1}, {"b", 1}};
    cloud.perChar = 15;
    RecordingDC dc;
    cloud.DrawOn(&dc);
    SFont font;
    cloud.Prepare(nullptr, font, 9, 36);
    ASSERT_EQ(cloud.Sizes(), (Sizes{{9}, {9}, {9}}));
    const CloudWord& wide = cloud.Lines()[1].Words()[0];
    EXPECT_EQ(wide.X(), 0);
    EXPECT_GT(wide.X() + wide.Width(), 100);

    // Wide from the first word on: the line closed before it is empty.
    cloud.given = {{"enormously", 1}};
    cloud.ForgetWords();
    cloud.DrawOn(&dc);
    cloud.Prepare(nullptr, font, 9, 36);
    ASSERT_EQ(cloud.Sizes(), (Sizes{{}, {9}}));
    EXPECT_EQ(cloud.Lines()[0].LineHeight(), 0);
}

TEST_F(CloudLayout, ATooTallCloudSearchesDownAndDropsTheRarestWords) {
    FixedCloud cloud(200, 40);
    for (char c = 'a'; c <= 'l'; ++c)
        cloud.given.emplace_back(std::string(3, c), c == 'a' ? 100 : 1);
    RecordingDC dc;
    cloud.DrawOn(&dc);
    ASSERT_GE(cloud.tried.size(), 4u);
    EXPECT_EQ((std::vector<int>(cloud.tried.begin(), cloud.tried.begin() + 4)),
              (std::vector<int>{36, 39, 38, 37}));
    const int settled = cloud.tried.back();
    ASSERT_LT(settled, 36);
    // Below 36 the smallest size S / 4 is under 9: the rarest words get neither ink nor space.
    int drawn = 0;
    for (const CloudLine& line : cloud.Lines())
        for (const CloudWord& word : line.Words()) {
            if (word.Text() == "aaa") {
                EXPECT_FALSE(word.TooSmall());
                ++drawn;
            } else {
                EXPECT_TRUE(word.TooSmall()) << word.Text();
                EXPECT_EQ(word.Width(), 0);
            }
        }
    EXPECT_EQ(drawn, 1);
    // The invisible words lie where the next word starts; the pointer finds the drawn one.
    const CloudLine& line = cloud.Lines()[0];
    const CloudWord& big = line.Words().front();
    const CloudWord& last = line.Words().back();
    ASSERT_TRUE(last.TooSmall());
    ASSERT_GT(last.X() + 5, big.X() + big.Width() + CloudWord::kSlack);
    EXPECT_EQ(cloud.WordAt(SPoint(last.X() + 5, last.Y() - 1)), nullptr);
    EXPECT_EQ(cloud.WordAt(SPoint(big.X() + 1, big.Y() - 1)), &big);
    EXPECT_EQ(dc.sizes, std::vector<double>{double(cloud.Lines()[0].Words()[0].Size())});
}

TEST_F(CloudLayout, HoveringRedrawsTheOldWordGreyAndTheNewOneBlack) {
    FixedCloud cloud(4000, 300);
    cloud.given = {{"one", 1}, {"two", 1}};
    RecordingDC dc;
    cloud.DrawOn(&dc);
    const CloudWord& one = cloud.Lines()[0].Words()[0];
    const CloudWord& two = cloud.Lines()[0].Words()[1];
    const SPoint overOne(one.X() + 2, one.Y() - 2), overTwo(two.X() + 2, two.Y() - 2);
    const PColor grey(0x8000, 0x8000, 0x8000);

    dc.strokes.clear();
    cloud.HoverAt(&dc, overOne);
    EXPECT_EQ(cloud.Hovered(), &one);
    ASSERT_EQ(dc.strokes.size(), 1u);
    EXPECT_TRUE(dc.strokes[0] == PColor::Black());

    dc.strokes.clear();
    cloud.HoverAt(&dc, overOne); // the same word: nothing is drawn
    EXPECT_TRUE(dc.strokes.empty());

    cloud.HoverAt(&dc, overTwo);
    EXPECT_EQ(cloud.Hovered(), &two);
    ASSERT_EQ(dc.strokes.size(), 2u);
    EXPECT_TRUE(dc.strokes[0] == grey);
    EXPECT_TRUE(dc.strokes[1] == PColor::Black());

    dc.strokes.clear();
    cloud.HoverAt(&dc, SPoint(3000, 200)); // over no word
    EXPECT_EQ(cloud.Hovered(), nullptr);
    ASSERT_EQ(dc.strokes.size(), 1u);
    EXPECT_TRUE(dc.strokes[0] == grey);
}

TEST_F(CloudLayout, CopyGivesOneStyleRunPerChangeOfSize) {
    FixedCloud cloud(4000, 300);
    cloud.given = {{"ant", 1}, {"bee", 1}, {"café", 100}, {"dog", 1}, {"北京", 1}};
    RecordingDC dc;
    cloud.DrawOn(&dc);
    cloud.CopyText();
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    const auto text = board->GetFlavor(FourCC("TEXT"));
    const auto utf8 = board->GetFlavor(FourCC("utf8"));
    const auto styl = board->GetFlavor(FourCC("styl"));
    ASSERT_TRUE(text && utf8 && styl);
    EXPECT_EQ(*utf8, "ant bee café dog 北京 ");
    // Mac Roman holds the é; the Chinese arrives whole only in the UTF-8 flavour.
    EXPECT_EQ(text->size(), std::string("ant bee caf? dog ?? ").size());
    EXPECT_EQ(text->substr(0, 8), "ant bee ");
    EXPECT_EQ(static_cast<unsigned char>((*text)[11]), 0x8E); // é in Mac Roman
    EXPECT_EQ(text->find("北"), std::string::npos);

    const auto runs =
        toolbox::text::ScrapCodec::ReadStyles(*styl, SInt32(text->size()));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].start, 0);
    EXPECT_EQ(runs[1].start, 8);  // "café"
    EXPECT_EQ(runs[2].start, 13); // "dog", and "北京" at the same size
    const int large = int(cloud.Lines()[0].Words()[2].Size());
    EXPECT_EQ(runs[0].value.size >> 16, cloud.Lines()[0].Words()[0].Size());
    EXPECT_EQ(runs[1].value.size >> 16, large);
    EXPECT_EQ(runs[2].value.size >> 16, runs[0].value.size >> 16);
    for (const auto& run : runs) {
        EXPECT_EQ(run.value.Face(), 0);
        EXPECT_EQ(run.value.color.red, 0);
    }
    // Line height and ascent are the run's size.
    EXPECT_EQ((static_cast<unsigned char>((*styl)[2 + 20 + 4]) << 8) |
                  static_cast<unsigned char>((*styl)[2 + 20 + 5]),
              large);
}
