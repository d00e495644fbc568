// Drops on the map on a real screen: files from another program's window become notes, and a
// note dragged out of one map window moves into the note another window shows.

#include "MapWindow.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/render/LayoutInfo.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

using testsupport::MapWindow;
using testsupport::ScriptedHand;
using toolbox::gtk::GtkDisplay;

namespace {

class MapDropScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
        prefs.mMapEnacted = 0;
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
    }
    void TearDown() override {
        windows.clear();
        larch.SetDocument(nullptr);
        doc->Close();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // A map window of the document showing the note's children.
    MapWindow* Open(const Rect& bounds, Node* shown) {
        auto window = std::make_unique<MapWindow>(bounds);
        window->SetPreferences(&prefs);
        window->ForHypertext(&larch);
        window->SetParent(shown);
        auto* pane = static_cast<CMapPane*>(window->AddSubPane(
            std::make_unique<CMapPane>(7, Rect{0, 0, SInt16(bounds.bottom - bounds.top),
                                               SInt16(bounds.right - bounds.left)})));
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        pane->SetSuperCommander(doc);
        window->Show();
        MapWindow* shownWindow = window.get();
        windows.push_back(std::move(window));
        EXPECT_TRUE(RunUntil([&] {
            GtkWidget* w = display->WidgetOf(*shownWindow);
            return w != nullptr && gtk_widget_get_mapped(w) &&
                   shownWindow->GetGlobalBounds().left == bounds.left;
        }));
        shownWindow->pane->Layout(false);
        return shownWindow;
    }
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::LoopUntil(condition, [this] { app.ProcessNextEvent(); });
    }
    static GdkPoint Global(const MapWindow& window, const SPoint& local) {
        const SPoint port = window.pane->LocalToPortPoint(local);
        const Rect b = window.GetGlobalBounds();
        return GdkPoint{b.left + port.x, b.top + port.y};
    }
    static int Children(const Node* n) {
        int count = 0;
        for (Node* c = n->Son(); c; c = c->Brother())
            ++count;
        return count;
    }

    LApplication app;
    GtkDisplay* display = nullptr;
    Larch larch{nullptr};
    Prefs prefs{nullptr};
    LarchDoc* doc = nullptr;
    std::vector<std::unique_ptr<MapWindow>> windows;
};

// A plain window of the desktop's offering a URI list, as a file manager's would.
GtkWidget* FileSource(const std::string& uris) {
    static std::string sURIs;
    sURIs = uris;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 50, 450);
    gtk_window_set_default_size(GTK_WINDOW(window), 150, 150);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), box);
    const GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1,
                        GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE));
    g_signal_connect(box, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint,
                                    guint, gpointer) {
                         gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                                reinterpret_cast<const guchar*>(sURIs.data()),
                                                gint(sURIs.size()));
                     }),
                     nullptr);
    gtk_widget_show_all(window);
    return window;
}

} // namespace

TEST_F(MapDropScreen, ATextFileAndAPictureFromAnotherProgramBecomeTwoNotes) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "words.txt", "Some words");
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 6);
    cairo_surface_write_to_png(image, (folder / "shot.png").c_str());
    cairo_surface_destroy(image);
    MapWindow* map = Open(Rect{100, 300, 400, 700}, larch.Root());
    GtkWidget* source = FileSource("file://" + (folder / "words.txt") + "\r\nfile://" +
                                   (folder / "shot.png") + "\r\n");
    ASSERT_TRUE(testsupport::LoopUntil([&] { return gtk_widget_get_mapped(source); }));
    // An earlier test's hand may have left Shift down, which asks for a move.
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(testsupport::CentreOf(source),
                                             Global(*map, map->pane->LocalFrame().Center())));
    ASSERT_TRUE(RunUntil([&] { return Children(larch.Root()) == 2; })) << Children(larch.Root());
    Node* words = larch.Root()->Son();
    Node* shot = words->Brother();
    if (words->Name() != "words.txt")
        std::swap(words, shot);
    EXPECT_EQ(words->Name(), "words.txt");
    EXPECT_EQ(words->GetText(), "Some words");
    EXPECT_EQ(shot->Name(), "shot.png");
    EXPECT_EQ(shot->CountPictures(), 1);
    gtk_widget_destroy(source);
}

// The map's image lies scrolled in its frame, so the press finds the note only at the point of
// the image, not of the window.
TEST_F(MapDropScreen, ANoteDraggedIntoAnotherMapWindowMovesIntoItsNoteAsOneUndoStep) {
    CNode* box = CNode::Create("box", larch.Root(), nullptr, 1, 1, true);
    CNode* note = CNode::Create("moved", larch.Root(), nullptr, 1, 1, true);
    note->SetDouble("Width", 4);
    note->SetDouble("Height", 2);
    MapWindow* from = Open(Rect{100, 300, 400, 700}, larch.Root());
    MapWindow* into = Open(Rect{100, 750, 400, 1150}, box);
    from->Select();
    ASSERT_TRUE(RunUntil([&] { return from->pane->FindInfoFor(note) != nullptr; }));
    const LayoutInfo* info = from->pane->FindInfoFor(note);
    const SPoint centre = info->rect.Center();
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(Global(*from, centre),
                                             Global(*into, into->pane->LocalFrame().Center())));
    ASSERT_TRUE(RunUntil([&] { return note->Father() == box; }));
    EXPECT_EQ(Children(box), 1);
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    doc->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(note->Father(), larch.Root());
    EXPECT_EQ(Children(box), 0);
}
