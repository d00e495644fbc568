// The application's map window on the real screen: a border chosen from the menu bar for the
// selected note changes how that note's border looks, and Command-Z brings it back.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapView.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <vector>

namespace {

// Choosing the item with this command is expected to set the note's BorderBevel to "none".
constexpr CommandT kNoBorder = 1525;

class MapBorderScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        LarchMapView::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
        // Kept so that CloseWindows can put the preference back after the test.
        enacted = larch.GetPreferences()->mMapEnacted;
        larch.GetPreferences()->mMapEnacted = 0;
        // The notes are 4 wide and start 5 apart, so the first spans 1 to 5 and the second starts
        // at 6. The gap keeps one note's border out of its neighbour's count. With no name, no
        // shadow and a solid pale fill, little but the border is dark.
        for (double x : {1.0, 6.0, 11.0}) {
            CNode* note = CNode::Create("", larch.Root(), larch.Root()->YoungestSon(), x, 1, true);
            note->SetDouble("Width", 4);
            note->SetDouble("Height", 3);
            note->Set("Color", std::string("#f0e060"));
            note->Set("Pattern", std::string("solid"));
            note->SetBoolean("Shadow", false);
            notes.push_back(note);
        }
        edit.AppendItems("Undo/Z");
        edit.GetItem(1)->command = cmd_Undo;
        border.AppendItems("No Border");
        border.GetItem(1)->command = kNoBorder;
        // The order of installation sets the titles' places: Edit is 0 and Border is 1, the number
        // the test passes to ChooseFirstItem. The bar is filled and made current before the window
        // is created.
        bar.InstallMenu(&edit);
        bar.InstallMenu(&border);
        LMenuBar::SetCurrentMenuBar(&bar);
        window = MapView::CreateMap(&larch, larch.Root(), doc);
    }

    // The window goes first, while the document and the hypertext it was made with still exist.
    // The hypertext then lets go of the document before that is closed, so it keeps no pointer to
    // it.
    void CloseWindows() override {
        delete window;
        window = nullptr;
        larch.GetPreferences()->mMapEnacted = enacted;
        larch.SetDocument(nullptr);
        doc->Close();
    }

    // The dark pixels on the screen over the note and just around it; with `fill`, the
    // pixels of the notes' fill colour instead.
    int DarkAround(const Node* note, bool fill = false) const {
        // Without layout or a screen shot the result is -1, which is below the 100 fill pixels the
        // test waits for, so that wait goes on.
        const LayoutInfo* info = window->GetMapPane()->FindInfoFor(note);
        if (!info)
            return -1;
        const SRect r = info->rect;
        // The note's corner goes from the pane's coordinates to the window's, and adding bounds
        // makes it a place on the screen. Two pixels are added on every side, so a note 40 wide is
        // captured 44 wide.
        const SPoint port = window->GetMapPane()->LocalToPortPoint(r.TopLeft());
        GdkPixbuf* shot =
            gdk_pixbuf_get_from_window(gdk_get_default_root_window(), bounds.left + port.x - 2,
                                       bounds.top + port.y - 2, r.Width() + 4, r.Height() + 4);
        if (!shot)
            return -1;
        const int channels = gdk_pixbuf_get_n_channels(shot);
        // Rows of a pixbuf can be padded, so the next row is found by the stride and not by width
        // times channels.
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        int dark = 0;
        for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y)
            for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                // The fill test matches the notes' #f0e060: f0 is above d0, e0 above c0, and 60
                // lies between 40 and 80. Each match adds one.
                dark += fill ? p[0] > 0xd0 && p[1] > 0xc0 && p[2] > 0x40 && p[2] < 0x80
                             : p[0] < 110 && p[1] < 110 && p[2] < 110;
            }
        g_object_unref(shot);
        return dark;
    }

    // Opens the menu of the title and chooses its first item.
    void ChooseFirstItem(GtkWidget* menuBar, int title) {
        // The returned list belongs to the caller and is freed, but the widgets in it still belong
        // to the menu bar.
        GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar));
        GtkWidget* item = GTK_WIDGET(g_list_nth_data(titles, guint(title)));
        g_list_free(titles);
        GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item));
        gtk_menu_shell_select_item(GTK_MENU_SHELL(menuBar), item);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(submenu); }));
        GtkWidget* popup = gtk_widget_get_toplevel(submenu);
        GdkWindow* gdk = gtk_widget_get_window(popup);
        // Down moves to the first item of the newly opened menu and Return chooses it. The keys go
        // to the popup's own window, so it must be on the screen first.
        for (guint key : {GDK_KEY_Down, GDK_KEY_Return}) {
            gdk_test_simulate_key(gdk, -1, -1, key, GdkModifierType(0), GDK_KEY_PRESS);
            gdk_test_simulate_key(gdk, -1, -1, key, GdkModifierType(0), GDK_KEY_RELEASE);
        }
    }

    Larch larch{nullptr};
    LarchDoc* doc = nullptr;
    std::vector<Node*> notes;
    MapView* window = nullptr;
    unsigned char enacted = 0;
    LMenuBar bar;
    LMenu edit{300, "Edit"};
    LMenu border{301, "Border"};
    // Read when the fixture is constructed, which works because SetUpTestSuite has loaded the
    // resources by then.
    Rect bounds = toolbox::ResourceStore::Get().FindWindow(MapView::kWindowID)->bounds;
};

TEST_F(MapBorderScreen, ABorderChosenFromTheMenuBarChangesTheNoteAndCommandZRestoresIt) {
    GtkWidget* toplevel = display->WidgetOf(*window);
    ASSERT_NE(toplevel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    ASSERT_TRUE(RunUntil([&] {
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
        // The menu bar stands above the content, which is where the resource puts it.
        return x == bounds.left && y < bounds.top;
    }));
    notes[1]->Select(false);
    window->GetMapPane()->Refresh();
    // Drawn, and drawn selected: the same twice running.
    int framed = -1;
    // Counts of 0, 300 and 300 pass on the third look, when two in a row agree. The fill is
    // checked first, so that a window not yet painted is not taken for a steady one.
    ASSERT_TRUE(RunUntil([&] {
        if (DarkAround(notes[0], true) < 100 || DarkAround(notes[1], true) < 100)
            return false;
        const int dark = DarkAround(notes[1]);
        const bool steady = dark == framed;
        framed = dark;
        return steady && dark > 0;
    }));
    // The count for a note that is not selected, to show later that the command left it alone.
    const int other = DarkAround(notes[0]);

    GtkWidget* menuBar = display->MenuBarOf(*window);
    ASSERT_NE(menuBar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(menuBar); }));
    ChooseFirstItem(menuBar, 1);
    ASSERT_TRUE(RunUntil([&] { return notes[1]->GetString("BorderBevel") == "none"; }));
    // The model changes before the screen is repainted, so the pixels get a wait of their own.
    EXPECT_TRUE(RunUntil([&] { return DarkAround(notes[1]) < framed; }))
        << framed << " " << DarkAround(notes[1]);
    EXPECT_EQ(DarkAround(notes[0]), other);

    // Control on this platform stands for the Command key, so this matches the Undo item's Z.
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_z, GDK_CONTROL_MASK));
    ASSERT_TRUE(RunUntil([&] { return notes[1]->GetString("BorderBevel") != "none"; }));
    // The note is still selected, so the restored border must give exactly the earlier count.
    EXPECT_TRUE(RunUntil([&] { return DarkAround(notes[1]) == framed; }))
        << framed << " " << DarkAround(notes[1]);
}

} // namespace
