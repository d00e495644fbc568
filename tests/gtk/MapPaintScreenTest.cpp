// A small map painted in a real window: the body text of a note and the label of a link
// reach the window's pixels on the screen, and go when the text turns white and the label
// goes.

#include "GtkFixture.h"
#include "MapWindow.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/Colors.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/render/LayoutInfo.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "platform/PColor.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "views/HypertextView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>

namespace {

constexpr Rect kBounds{120, 120, 420, 620}; // global

using testsupport::MapWindow;

class MapPaintScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        gdk_device_get_position(Pointer(), nullptr, &pointer.x, &pointer.y);
        // Two white notes with black text, side by side, joined by a labelled link.
        for (CNode** made : {&from, &to}) {
            const bool left = made == &from;
            *made =
                CNode::Create(left ? "from" : "to", larch.Root(), nullptr, left ? 1 : 9, 1, true);
            (*made)->SetDouble("Width", 4);
            (*made)->SetDouble("Height", 3);
            (*made)->Set("Color", std::string("#ffffff"));
            (*made)->Set("Pattern", std::string("solid"));
            (*made)->Set("MapBodyTextColor", std::string("#000000"));
            (*made)->SetBoolean("Shadow", false);
        }
        from->SetText("Body text that a user reads on the map, in words enough to fill lines");
        LinkRecord record;
        record.mSource = from;
        record.mDest = to;
        link = larch.CreateLink(record);
        link->SetName("a readable label");
        // The colour links are drawn in, as a document's table of colours names it.
        larch.GetColorTable()->Add("black", PColor::Black());
        prefs.mMapEnacted = 0;
        window = std::make_unique<MapWindow>(kBounds);
        window->SetPreferences(&prefs);
        window->ForHypertext(&larch);
        window->SetParent(larch.Root());
        pane = static_cast<CMapPane*>(
            window->AddSubPane(std::make_unique<CMapPane>(7, Rect{0, 0, 300, 500})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        window->Show();
    }

    void TearDown() override {
        // The pointer goes back where it was, for the tests after this one.
        gdk_device_warp(Pointer(), gdk_screen_get_default(), pointer.x, pointer.y);
        GtkScreenTest::TearDown();
    }

    void CloseWindows() override { window.reset(); }

    static GdkDevice* Pointer() {
        return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    }

    // The screen's pixels over an area of the pane's image that are nearly black, or with
    // `light`, nearly white.
    int Ink(const SRect& local, bool light = false) const {
        const SPoint port = pane->LocalToPortPoint(local.TopLeft());
        return testsupport::ScreenPixelsWhere(
            GdkPoint{kBounds.left + port.x, kBounds.top + port.y}, local.Width(), local.Height(),
            [light](const guchar* p) {
                return light ? p[0] > 240 && p[1] > 240 && p[2] > 240
                             : p[0] < 110 && p[1] < 110 && p[2] < 110;
            });
    }

    // Below the title, clear of the note's frame.
    SRect BodyOf(const Node* note) const {
        const SRect r = pane->FindInfoFor(note)->rect;
        return SRect(r.Left() + 6, r.Top() + r.Height() / 3, r.Right() - 6, r.Bottom() - 6);
    }

    // Between the two notes, a line of text high around the link.
    SRect BetweenTheNotes() const {
        const SRect a = pane->FindInfoFor(from)->rect, b = pane->FindInfoFor(to)->rect;
        const int middle = (a.Top() + a.Bottom()) / 2;
        return SRect(a.Right() + 2, middle - 14, b.Left() - 2, middle + 14);
    }

    Larch larch{nullptr};
    Prefs prefs{nullptr};
    CNode* from = nullptr;
    CNode* to = nullptr;
    Link* link = nullptr;
    std::unique_ptr<MapWindow> window;
    CMapPane* pane = nullptr;
    GdkPoint pointer{};
};

} // namespace

TEST_F(MapPaintScreen, BodyTextAndLinkLabelsInkTheWindow) {
    ASSERT_NE(pane->FindInfoFor(from), nullptr);
    ASSERT_NE(pane->FindInfoFor(to), nullptr);
    const SRect body = BodyOf(from), between = BetweenTheNotes();
    ASSERT_GT(between.Width(), 100);
    // The map shows: the note without text is white below its title.
    const SRect r = pane->FindInfoFor(to)->rect;
    const SRect empty(r.Left() + 6, r.Bottom() - 20, r.Right() - 6, r.Bottom() - 6);
    ASSERT_TRUE(RunUntil([&] { return Ink(empty, true) == empty.Width() * empty.Height(); }));
    // The words of the text: many dark pixels in the body of the note that has it.
    EXPECT_TRUE(RunUntil([&] { return Ink(body) > 80; })) << Ink(body);

    const int labelled = Ink(between);

    // With the text drawn white and without the label, the body is clear and the link's
    // line and arrow are left between the notes.
    from->Set("MapBodyTextColor", std::string("#ffffff"));
    link->SetName("");
    pane->Redraw(from);
    pane->Refresh();
    EXPECT_TRUE(RunUntil([&] { return Ink(body) < 10; })) << Ink(body);
    const int line = Ink(between);
    EXPECT_GT(line, 0);
    // The label's letters: a line of text about a hundred pixels wide.
    EXPECT_GT(labelled - line, 60) << labelled << " " << line;
}
