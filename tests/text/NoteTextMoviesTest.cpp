// Movies in the note text pane: one placed beside the document shows its frames in the text
// and plays and pauses by a click; one whose file is missing keeps the framed placeholder.

#include "foundation/SFile.h"
#include "support/MovieFile.h"
#include "support/NoteTextPane.h"
#include "support/TempFolder.h"
#include "text/FgvWTextView.h"
#include "text/MovieMedia.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Files.h"
#include "toolbox/text/Layout.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct NoteTextMovies : testsupport::NoteTextPaneTest {
    testsupport::TempFolder folder;
    void SetUp() override {
        NoteTextPaneTest::SetUp();
        ASSERT_EQ(testsupport::MakeMovie(folder / "clip.mov"), "");
        // The document's file, beside the movie; the document keeps it.
        std::ofstream(folder / "notes.quillfern") << "";
        document.SetFile(new SFile(FSSpec{folder.Path(), "notes.quillfern"}));
    }
    void TearDown() override {
        document.SetFile(nullptr);
        NoteTextPaneTest::TearDown();
    }
    // A note whose text holds the movie of that file between two letters.
    void ShowMovie(const char* name) {
        Show(Note("movie", "ab"));
        pane->SetTextSelection(1, 1);
        pane->AddMovie(FSSpec{folder.Path(), name}, 0);
    }
    void Draw() {
        window->Show();
        pane->Refresh();
        window->UpdatePort();
    }
    toolbox::RGBA8 At(SInt32 x, SInt32 y) {
        return window->GetMacPort()->GetCanvas()->PixelAt(int(x), int(y));
    }
    LongRect Frame() {
        LongRect frame;
        EXPECT_TRUE(pane->GetObjectFrameAt(0, frame)); // the first object after the start
        return frame;
    }
    void ClickAt(SInt32 x, SInt32 y) {
        SMouseDownEvent press{};
        press.whereLocal = Point{SInt16(y), SInt16(x)};
        press.wherePort = press.whereLocal;
        EXPECT_TRUE(pane->ClickObjects(press));
    }
};

} // namespace

TEST_F(NoteTextMovies, AMovieShowsItsFrameInTheTextAndPlaysAndPausesByAClick) {
    ShowMovie("clip.mov");
    Draw();
    // Shown at its natural size, the bar below.
    const LongRect f = Frame();
    EXPECT_EQ(f.right - f.left, testsupport::kMovieWidth);
    ASSERT_EQ(f.bottom - f.top, testsupport::kMovieHeight + MovieMedia::kBarHeight);
    const SInt32 middle = (f.left + f.right) / 2;
    const SInt32 movieHeight = f.bottom - f.top - MovieMedia::kBarHeight;
    const toolbox::RGBA8 red = At(middle, f.top + movieHeight / 4);
    const toolbox::RGBA8 blue = At(middle, f.top + movieHeight * 3 / 4);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 60);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60);
    // The controller bar, grey, below.
    const toolbox::RGBA8 bar = At(middle, f.bottom - 2);
    EXPECT_EQ(bar.r, bar.g);
    EXPECT_GT(bar.r, 150);

    // A click plays it and the next pauses it, on the movie the pane keeps: the bar's
    // button shows the pause bars (apart at its middle) while it plays, else the play
    // triangle.
    const SInt32 buttonX = f.left + 8, buttonY = f.bottom - MovieMedia::kBarHeight / 2;
    const auto showsPlay = [&] {
        const toolbox::RGBA8 p = At(buttonX, buttonY);
        return p.r < 100;
    };
    EXPECT_TRUE(showsPlay());
    ClickAt(middle, f.top + 5);
    Draw();
    EXPECT_FALSE(showsPlay());
    // Playing, the pane draws it again as time goes.
    EventRecord idle{};
    pane->SpendTime(idle);
    ClickAt(middle, f.top + 5);
    Draw();
    EXPECT_TRUE(showsPlay());
    // Another note's text closes the movie.
    Show(Note("other", "text"));
}

TEST_F(NoteTextMovies, AMovieWhoseFileIsMissingKeepsThePlaceholder) {
    ShowMovie("missing.mov");
    Draw();
    const LongRect f = Frame();
    ASSERT_GT(f.right - f.left, 10);
    const toolbox::RGBA8 edge = At(f.left, (f.top + f.bottom) / 2);
    EXPECT_EQ(edge, (toolbox::RGBA8{128, 128, 128, 255}));
    EXPECT_EQ(At((f.left + f.right) / 2, (f.top + f.bottom) / 2),
              (toolbox::RGBA8{255, 255, 255, 255}));
    ClickAt((f.left + f.right) / 2, (f.top + f.bottom) / 2);
    // The record in the text is the one placed.
    WEReference we = pane->GetWEHandle();
    SInt32 found = -1;
    const toolbox::text::EmbeddedObject* object = nullptr;
    ASSERT_EQ(we->FindNextObject(-1, found, object), noErr);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(MovieMedia(object->data).IsValid());
    EXPECT_EQ(MovieMedia(object->data).FileName(), "missing.mov");
}
