// A title renamed in place in a real window: the editor opens over the note, ringed on the
// screen, takes keys typed on the screen, and Return renames the note and puts it away.

#include "GtkFixture.h"
#include "MapWindow.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/CNode.h"
#include "support/InPlaceEditor.h"
#include "support/Resources.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "windows/text/Editor.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr Rect kBounds{140, 140, 440, 640}; // global

using testsupport::MapWindow;

class TitleEditingScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        note = CNode::Create("beta", larch.Root(), nullptr, 1, 1, true);
        note->SetDouble("Width", 4);
        note->SetDouble("Height", 2);
        note->Set("Color", std::string("#ffffff"));
        prefs.mMapEnacted = 0;
        prefs.mInPlaceEditing = 1;
        window = std::make_unique<MapWindow>(kBounds);
        window->SetPreferences(&prefs);
        window->ForHypertext(&larch);
        window->SetParent(larch.Root());
        editor = testsupport::AddInPlaceEditor(*window);
        pane = static_cast<CMapPane*>(
            window->AddSubPane(std::make_unique<CMapPane>(7, Rect{0, 0, 300, 500})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        window->Show();
        window->Select();
    }

    void CloseWindows() override { window.reset(); }

    // The screen's pixels along the row just above the editor, where its ring runs.
    std::vector<GdkRGBA> RingRow() const {
        Rect frame;
        editor->CalcPortFrameRect(frame);
        std::vector<GdkRGBA> row;
        for (int x = frame.left + 6; x < frame.right - 6; x += 3)
            row.push_back(
                testsupport::ScreenPixel(GdkPoint{kBounds.left + x, kBounds.top + frame.top - 2}));
        return row;
    }
    static int Greys(const std::vector<GdkRGBA>& row) {
        int n = 0;
        for (const GdkRGBA& p : row)
            // The ring's grey over the map's ground, neither white nor the ground itself.
            n += std::abs(p.red - p.green) <= 3 && std::abs(p.green - p.blue) <= 16 &&
                 p.red > 150 && p.red < 232;
        return n;
    }

    Larch larch{nullptr};
    Prefs prefs{nullptr};
    CNode* note = nullptr;
    std::unique_ptr<MapWindow> window;
    Editor* editor = nullptr;
    CMapPane* pane = nullptr;
};

} // namespace

TEST_F(TitleEditingScreen, TypedKeysRenameTheNoteWhereItIsDrawn) {
    ASSERT_TRUE(RunUntil([&] { return pane->FindInfoFor(note) != nullptr; }));
    pane->Select(note, false, false);
    pane->UpdateTitleRect(note);
    pane->EditName(note, 0, "Name");
    ASSERT_TRUE(pane->EditingName());
    editor->AtEnd();
    window->UpdatePort();
    // The ring shows on the screen once the window is drawn.
    EXPECT_TRUE(RunUntil([&] { return Greys(RingRow()) > int(RingRow().size()) / 2; }))
        << Greys(RingRow()) << " of " << RingRow().size() << ", first " << RingRow()[0].red << ","
        << RingRow()[0].green << "," << RingRow()[0].blue;
    GtkWidget* toplevel = display->WidgetOf(*window);
    for (guint key : {GDK_KEY_x, GDK_KEY_y})
        EXPECT_TRUE(testsupport::TypeIn(toplevel, key));
    ASSERT_TRUE(RunUntil([&] { return editor->Get() == "betaxy"; })) << editor->Get();
    EXPECT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return !editor->IsShown(); }));
    EXPECT_EQ(note->Name(), "betaxy");
    EXPECT_TRUE(larch.GetLayoutIsEnabled());
    EXPECT_TRUE(RunUntil([&] { return Greys(RingRow()) == 0; }));
}
