// A text link in the note text pane on a real screen: its characters drawn in the link
// colour, a GDK click with Control and Alt (Command and Option) following it to the note it
// leads to, and the colour moving with its characters when text is typed before it.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "TextPaneScreen.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/ResourceReader.h"
#include "support/NoteTextPane.h"
#include "text/FgvWTextView.h"
#include "text/TextPaneLinks.h"
#include "toolbox/text/Layout.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A window that goes where a followed text link leads, as a text window does.
struct FollowingWindow : testsupport::NoteTextWindow {
    void AddMenus() override {}
    void RemoveMenus() override {}
    int followed = 0;
    void ListenToMessage(MessageT message, void* param) override {
        if (message != msg_TextLinkClicked) {
            NoteTextWindow::ListenToMessage(message, param);
            return;
        }
        ++followed;
        Link* link = pane->Links()->FindTextLinkAt(*static_cast<SInt32*>(param));
        if (link == nullptr || link->DestNode() == nullptr)
            return;
        shown = link->DestNode();
        pane->Layout(shown);
    }
};

class NoteTextLinkScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        ASSERT_TRUE(LoadResources(QF_RESOURCES "/Resources/interface"));
    }
    void CloseWindows() override { window.reset(); }

    // The global point of the middle of the character at the offset.
    GdkPoint GlobalOf(SInt32 offset) {
        LongPt at;
        SInt16 height = 0;
        window->pane->GetPoint(offset, 0, at, height);
        LongPt next;
        window->pane->GetPoint(offset + 1, 0, next, height);
        Point p{SInt16(at.v + height / 2), SInt16((at.h + next.h) / 2)};
        window->pane->PortToGlobalPoint(p);
        return GdkPoint{p.h, p.v};
    }
    // How many pixels of the character at the offset show the colour on the screen.
    int ScreenInk(SInt32 offset, const PColor& colour) {
        LongPt at, next;
        SInt16 height = 0;
        window->pane->GetPoint(offset, 0, at, height);
        window->pane->GetPoint(offset + 1, 0, next, height);
        Point origin{SInt16(at.v), SInt16(at.h)};
        window->pane->PortToGlobalPoint(origin);
        const int width = std::max(1, int(next.h - at.h));
        const RGBColor c = colour.GetRGBColor();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{origin.h, origin.v}, width, height, [&](const guchar* p) {
                return std::abs(p[0] - (c.red >> 8)) + std::abs(p[1] - (c.green >> 8)) +
                           std::abs(p[2] - (c.blue >> 8)) <
                       120;
            });
    }

    Larch document{nullptr};
    std::unique_ptr<FollowingWindow> window;
    testsupport::KeptPointer keptPointer;
};

TEST_F(NoteTextLinkScreenTest, ALinkShowsItsColourFollowsAClickAndMovesWithTheText) {
    Node* note = Node::Create("note", document.Root(), nullptr, 0, 0);
    Node* other = Node::Create("other", document.Root(), note, 0, 0);
    note->GetContent()->SetText("WWW MMMM WWW");
    other->GetContent()->SetText("elsewhere");
    LinkRecord r;
    r.mSource = note;
    r.mDest = other;
    r.mSourceStart = 4;
    r.mSourceLength = 4;
    Link* link = document.CreateLink(r);

    window = std::make_unique<FollowingWindow>();
    window->policy->alwaysShowLinks = true;
    window->ForHypertext(&document);
    FgvWTextView* pane = testsupport::AddNoteTextPane(*window);
    pane->SetViewer(window.get());
    pane->AddListener(window.get());
    window->Show();
    window->shown = note;
    pane->Layout(note);
    LCommander::SwitchTarget(pane);
    const PColor colour = window->policy->TextLinkColor();
    ASSERT_TRUE(RunUntil([&] { return ScreenInk(5, colour) > 4; })) << ScreenInk(5, colour);
    EXPECT_EQ(ScreenInk(1, colour), 0);

    // Typed before it, the link and its colour move on.
    pane->SetTextSelection(0, 0);
    GtkWidget* toplevel = display->WidgetOf(*window);
    for (guint key : {guint(GDK_KEY_W), guint(GDK_KEY_W)})
        EXPECT_TRUE(testsupport::TypeIn(toplevel, key, GDK_SHIFT_MASK));
    ASSERT_TRUE(RunUntil([&] { return pane->Text() == "WWWWW MMMM WWW"; })) << pane->Text();
    EXPECT_EQ(link->GetSourceStart(), 6);
    EXPECT_TRUE(RunUntil([&] { return ScreenInk(7, colour) > 4 && ScreenInk(4, colour) == 0; }))
        << ScreenInk(7, colour) << " " << ScreenInk(4, colour);

    // Command and Option follow it.
    EXPECT_TRUE(testsupport::ClickAt(toplevel, GlobalOf(7),
                                     GdkModifierType(GDK_CONTROL_MASK | GDK_MOD1_MASK)));
    EXPECT_TRUE(RunUntil([&] { return window->followed > 0; }));
    EXPECT_EQ(window->shown, other);
    EXPECT_EQ(pane->Text(), "elsewhere");
}

} // namespace
