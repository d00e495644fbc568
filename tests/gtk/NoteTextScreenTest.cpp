// The note text pane on a real screen: a window showing a note's RTF text, a list item typed
// through GDK drawn at the list indent, and the note's word count after the write-back.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "TextPaneScreen.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Node.h"
#include "platform/ResourceReader.h"
#include "support/NoteTextPane.h"
#include "text/FgvWTextView.h"
#include "toolbox/text/Layout.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The test's program has no menus.
struct ScreenNoteWindow : testsupport::NoteTextWindow {
    void AddMenus() override {}
    void RemoveMenus() override {}
};

class NoteTextScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        ASSERT_TRUE(LoadResources(QF_RESOURCES "/Resources/interface"));
    }
    void CloseWindows() override { window.reset(); }

    // The leftmost dark pixel of the line at the offset, in the pane's coordinates; -1 when
    // the line shows none or is not drawn yet.
    int LeftmostInk(SInt32 offset) {
        LongPt at;
        SInt16 height = 0;
        window->pane->GetPoint(offset, 0, at, height);
        const Rect b = window->GetGlobalBounds();
        const int width = 300;
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), b.left,
                                                     b.top + at.v, width, height);
        if (shot == nullptr)
            return -1;
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        int leftmost = -1, light = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                light += p[0] > 200 && p[1] > 200 && p[2] > 200;
                if (p[0] < 110 && p[1] < 110 && p[2] < 110 && (leftmost < 0 || x < leftmost))
                    leftmost = x;
            }
        g_object_unref(shot);
        // Until the pane is drawn on its white ground, nothing shows.
        return light > width * height / 2 ? leftmost : -1;
    }

    // Where the engine puts the character at the offset, across the pane.
    SInt32 X(SInt32 offset) {
        LongPt at;
        SInt16 height = 0;
        window->pane->GetPoint(offset, 0, at, height);
        return at.h;
    }

    Larch document{nullptr};
    std::unique_ptr<ScreenNoteWindow> window;
    testsupport::KeptPointer keptPointer;
};

TEST_F(NoteTextScreenTest, ATypedListItemIsIndentedAndCountedAfterTheWriteBack) {
    Node* note = Node::Create("note", document.Root(), nullptr, 0, 0);
    note->GetContent()->SetText("Hello world");
    note->GetContent()->SetRTF(std::string("{\\rtf1\\ansi Hello {\\b world}}"));
    note->SetLong("LeftMargin", 2); // 18 pixels
    note->SetBoolean("AutomaticIndent", true);
    note->SetBoolean("HTMLMarkupText", true);

    window = std::make_unique<ScreenNoteWindow>();
    window->ForHypertext(&document);
    FgvWTextView* pane = testsupport::AddNoteTextPane(*window);
    pane->SetViewer(window.get());
    window->Show();
    window->shown = note;
    pane->Layout(note);
    LCommander::SwitchTarget(pane);
    ASSERT_EQ(pane->Text(), "Hello world");
    // The RTF shows, with its own paragraph settings, from where the engine puts its first
    // character.
    const int plain = int(X(0));
    EXPECT_TRUE(RunUntil([&] { return std::abs(LeftmostInk(0) - plain) <= 4; }))
        << LeftmostInk(0) << " " << plain;

    pane->SelectAll();
    GtkWidget* toplevel = display->WidgetOf(*window);
    for (guint key :
         {guint(GDK_KEY_asterisk), guint(GDK_KEY_space), guint(GDK_KEY_x), guint(GDK_KEY_Return)})
        EXPECT_TRUE(testsupport::TypeIn(toplevel, key));
    ASSERT_TRUE(RunUntil([&] { return pane->Text() == "* x\r"; })) << pane->Text();
    // The item's first line hangs 18 points back from the list indent, 36 beyond the note's
    // margin of 18.
    EXPECT_TRUE(FgvWTextView::WasQuicklistIndented(pane->GetLeftMargin(0)));
    EXPECT_EQ(X(0) - plain, 18 + 36 - 18);
    EXPECT_TRUE(RunUntil([&] { return std::abs(LeftmostInk(0) - int(X(0))) <= 4; }))
        << LeftmostInk(0) << " " << X(0);

    pane->Inscribe();
    EXPECT_EQ(window->inscribes, 1);
    EXPECT_EQ(note->GetContent()->GetText(), "* x\r");
    EXPECT_EQ(note->GetLong("WordCount"), 1);
}

} // namespace
