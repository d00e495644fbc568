// A note's text written back from the text engine and loaded into it again.

#include "model/Content.h"
#include "model/Link.h"
#include "support/LinkFixture.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/TextUnits.h"

using namespace toolbox;
using namespace toolbox::text;

namespace {

// Returns the whole pane in one flavor. The status is checked with EXPECT because gtest's ASSERT
// macros need a function that returns void.
std::string Stream(const Engine& e, OSType flavor) {
    std::string out;
    EXPECT_EQ(e.StreamRange(0, e.Length(), flavor, 0, out), noErr);
    return out;
}

} // namespace

TEST_F(NotesToLink, TextPictureAndLinkSurviveWriteBackAndReload) {
    // "é", a picture, then " go there" with "go" bold and a link on "there".
    Engine pane;
    // Offsets in the pane count characters, and the picture takes one: é is at 0, the picture at
    // 1, the space at 2, "go" at 3 to 5 and "there" at 6 to 11.
    ASSERT_EQ(pane.Put(0, 0, "\xC3\xA9", kEncodingUTF8, 0, {}), noErr);
    // A minimal picture is ten bytes: a two-byte size, then the frame as four two-byte numbers.
    std::string pict(10, '\0');
    PutUInt16BE(pict.data(), 10);
    PutRectBE(pict.data() + 2, Rect{0, 0, 20, 30});
    pane.SetSelection(1, 1);
    ASSERT_EQ(pane.InsertObject(FourCC("PICT"), pict, Point{20, 30}), noErr);
    ASSERT_EQ(pane.Put(2, 2, " go there", kEncodingUTF8, 0, {}), noErr);
    ASSERT_EQ(pane.SetAttributes(3, 5, {{FourCC("bold"), std::string(1, '\1')}}), noErr);
    Link* link = Join(a, b, "", 6, 5);
    const std::string text = Stream(pane, FourCC("UTF8"));
    const std::string styl = Stream(pane, FourCC("styl"));
    const std::string soup = Stream(pane, FourCC("SOUP"));

    // Write-back, as the note text window does it.
    a->LinksNeedToBeRestored(true);
    StHandleBlock t(NewHandleFrom(text)), s(NewHandleFrom(styl)), o(NewHandleFrom(soup));
    a->Inscribe(t.Get(), s.Get(), o.Get(), 1.0);
    Content* content = a->GetContent();
    EXPECT_EQ(content->GetText(), "\xC3\xA9 go there");
    ASSERT_EQ(content->CountPictures(), 1);
    EXPECT_EQ(content->GetPicturePosition(0), 1);
    // The stored text has no character for the picture, so what follows it moves down by one: the
    // link goes from 6 to 5, and the bold run below from 3 to 2.
    EXPECT_EQ(link->GetSourceStart(), 5);
    // The runs are plain, bold and plain again.
    ASSERT_EQ(content->GetStyleCount(), 3);
    EXPECT_EQ(content->GetStyleElement(1).Start(), 2);

    // Reload: the text with its styles, then the pictures at their places.
    Engine again;
    StHandleBlock styles(content->MakeStyleHandle(RGBColor{}, 1.0));
    ASSERT_EQ(again.Put(0, 0, content->GetText(), kEncodingUTF8, 0,
                        {{FourCC("styl"), HandleToString(styles.Get())}}),
              noErr);
    for (int i = 0; i < content->CountPictures(); ++i) {
        Rect frame;
        content->GetPictureFrame(i, frame);
        StHandleBlock picture(content->GetPicture(i));
        // The empty selection makes this an insertion, which pushes the text behind it up by one.
        again.SetSelection(content->GetPicturePosition(i), content->GetPicturePosition(i));
        ASSERT_EQ(again.InsertObject(
                      FourCC("PICT"), HandleToString(picture.Get()),
                      Point{SInt16(frame.bottom - frame.top), SInt16(frame.right - frame.left)}),
                  noErr);
    }
    a->LinksNeedToBeRestored(true);
    // With the picture back in the pane, the link has to return from 5 to 6 to cover "there"
    // again.
    a->RestoreLinks(-1);
    // Equal streams show that text, styles and picture all came through the round trip.
    EXPECT_EQ(Stream(again, FourCC("UTF8")), text);
    EXPECT_EQ(Stream(again, FourCC("styl")), styl);
    EXPECT_EQ(Stream(again, FourCC("SOUP")), soup);
    EXPECT_EQ(link->GetSourceStart(), 6);
}
