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
#include "model/LinkRecord.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using testsupport::MapWindow;
using testsupport::ScriptedHand;
using toolbox::gtk::GtkDisplay;

namespace {

// Runs scripted pointer drags and clicks against real windows and checks the resulting notes, text
// or menu entries. The fixture installs a GTK display and ties one document to one hypertext, and
// the map windows a test opens share both. Plain GTK windows, as source or target, stand in for
// another program. A test opens its windows, waits until they are on the screen, turns their
// points into global ones, starts a hand and then runs the event loop until the notes change.
// Positions count only after that wait, and teardown takes things down in reverse, windows first
// and the display last.
class MapDropScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        // The cast holds because the line before has just installed a GtkDisplay.
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
        prefs.mMapEnacted = 0;
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
    }
    // The order matters: the windows go while the hypertext, preferences and document they point
    // to still exist, and the hypertext lets go of the document before it closes. GTK's pending
    // events are drained while the display is still installed to take them.
    void TearDown() override {
        windows.clear();
        larch.SetDocument(nullptr);
        doc->Close();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // A map window of the document showing the note's children.
    MapWindow* Open(const Rect& bounds, Node* shown) {
        // Rect is top, left, bottom, right. For Rect{100, 300, 400, 700} the pane gets {0, 0, 300,
        // 400}: 300 high, 400 wide, filling the window from its own corner.
        auto window = std::make_unique<MapWindow>(bounds);
        window->SetPreferences(&prefs);
        window->ForHypertext(&larch);
        window->SetParent(shown);
        auto* pane = static_cast<CMapPane*>(window->AddSubPane(
            std::make_unique<CMapPane>(7, Rect{0, 0, SInt16(bounds.bottom - bounds.top),
                                               SInt16(bounds.right - bounds.left)})));
        // GetMapPane answers with this field, so it is set before the pane is given its viewer and
        // finished.
        window->pane = pane;
        pane->SetViewer(window.get());
        pane->FinishCreateSelf();
        // Puts the document above the pane in the chain of commanders.
        pane->SetSuperCommander(doc);
        window->Show();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // fixture keeps ownership, so callers must not delete what they get.
        MapWindow* shownWindow = window.get();
        windows.push_back(std::move(window));
        // A window manager may map and place the window some time after Show, and Global relies on
        // the final place. This is an EXPECT because gtest's ASSERT macros can't be used in a
        // function that returns a value: a failed wait is recorded and the window is still
        // returned.
        EXPECT_TRUE(RunUntil([&] {
            GtkWidget* w = display->WidgetOf(*shownWindow);
            return w != nullptr && testsupport::OnScreen(w) &&
                   shownWindow->GetGlobalBounds().left == bounds.left;
        }));
        shownWindow->pane->Layout(false);
        return shownWindow;
    }
    // Each turn goes through the application's own event loop, so the program handles the input.
    // Waits that concern only a foreign window call LoopUntil without it.
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::LoopUntil(condition, [this] { app.ProcessNextEvent(); });
    }
    // Goes from the pane's image to the window's port and then to the screen. With the window at
    // left 300 and top 100, port point (200, 150) becomes (500, 250). The bounds are read at each
    // call, so the window must already be in place.
    static GdkPoint Global(const MapWindow& window, const SPoint& local) {
        const SPoint port = window.pane->LocalToPortPoint(local);
        const Rect b = window.GetGlobalBounds();
        return GdkPoint{b.left + port.x, b.top + port.y};
    }
    // Counts direct children only, not their descendants; a note without children gives 0. The
    // note must not be null.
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
    // Owns the windows Open made. Declared after the hypertext and preferences they use, so it
    // would also be destroyed before them.
    std::vector<std::unique_ptr<MapWindow>> windows;
};

// A plain window of another program's offering each type with its bytes, as a file manager
// or a text editor would.
GtkWidget* DesktopSource(const std::vector<std::pair<std::string, std::string>>& offers) {
    // Static because the handler below captures nothing and GTK asks for the bytes long after this
    // call has returned. A second call replaces the offers for every source window, so only one
    // source should be in use at a time.
    static std::vector<std::pair<std::string, std::string>> sOffers;
    sOffers = offers;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Covers x 50 to 200 and y 450 to 600, clear of the tests' map windows, which end at y 400.
    gtk_window_move(GTK_WINDOW(window), 50, 450);
    gtk_window_set_default_size(GTK_WINDOW(window), 150, 150);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), box);
    std::vector<GtkTargetEntry> targets;
    // Each target's info number is its index in sOffers, which is how the handler finds the bytes
    // to send.
    for (std::size_t i = 0; i < sOffers.size(); ++i)
        targets.push_back({const_cast<gchar*>(sOffers[i].first.c_str()), 0, guint(i)});
    // Offers both copy and move, so the action is settled during the drag and the Shift key can
    // matter.
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets.data(), gint(targets.size()),
                        GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE));
    // The plus sign turns the lambda into the plain function pointer that G_CALLBACK needs. Format
    // 8 makes the length a count of bytes, so data with zero bytes in it, such as UTF-16, goes
    // over whole.
    g_signal_connect(box, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info,
                                    guint, gpointer) {
                         const std::string& bytes = sOffers[info].second;
                         gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                                reinterpret_cast<const guchar*>(bytes.data()),
                                                gint(bytes.size()));
                     }),
                     nullptr);
    gtk_widget_show_all(window);
    // The caller destroys the window.
    return window;
}

GtkWidget* FileSource(const std::string& uris) { return DesktopSource({{"text/uri-list", uris}}); }

// Another program's window that takes dropped UTF-8 text and keeps what it received.
struct DesktopTarget {
    DesktopTarget() {
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_move(GTK_WINDOW(window), 50, 450);
        gtk_window_set_default_size(GTK_WINDOW(window), 150, 150);
        GtkWidget* box = gtk_event_box_new();
        gtk_container_add(GTK_CONTAINER(window), box);
        const GtkTargetEntry targets[] = {{const_cast<gchar*>("text/plain;charset=utf-8"), 0, 0}};
        // With GTK_DEST_DEFAULT_ALL, GTK itself answers the motion, asks for the data and finishes
        // the drag, so only the arrival needs a handler.
        gtk_drag_dest_set(box, GTK_DEST_DEFAULT_ALL, targets, 1,
                          GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE));
        // The handler keeps a pointer to this object, which is why copying is deleted. GTK reports
        // a negative length when no data came, and cast to size_t that would be huge, hence the
        // test for more than 0.
        g_signal_connect(box, "drag-data-received",
                         G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gint, gint,
                                        GtkSelectionData* data, guint, guint, DesktopTarget* t) {
                             const guchar* bytes = gtk_selection_data_get_data(data);
                             const gint length = gtk_selection_data_get_length(data);
                             t->received = length > 0
                                               ? std::string(reinterpret_cast<const char*>(bytes),
                                                             std::size_t(length))
                                               : std::string();
                             // Set after the text is stored, and also when nothing usable came, so
                             // a waiting test ends and then compares the text.
                             t->done = true;
                         }),
                         this);
        gtk_widget_show_all(window);
    }
    // Destroying the window takes the box and its handler along, so no signal reaches a dead
    // object.
    ~DesktopTarget() { gtk_widget_destroy(window); }
    DesktopTarget(const DesktopTarget&) = delete;
    DesktopTarget& operator=(const DesktopTarget&) = delete;

    GtkWidget* window = nullptr;
    std::string received;
    bool done = false;
};

// UTF-16, little-endian, as the desktop's address-and-title type holds it.
std::string UTF16(const std::string& utf8) {
    // The length comes from g_convert, not from a terminator, because UTF-16 text holds zero
    // bytes: "h" becomes 68 00. The input must be valid UTF-8, since a failed conversion returns
    // null.
    gsize written = 0;
    gchar* out = g_convert(utf8.data(), gssize(utf8.size()), "UTF-16LE", "UTF-8", nullptr, &written,
                           nullptr);
    std::string text(out, written);
    g_free(out);
    return text;
}

// Written as UTF-8 bytes, so the tests don't depend on the encoding the compiler assumes for the
// source.
const std::string kCyrillic = "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0";
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";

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
    ASSERT_TRUE(testsupport::LoopUntil([&] { return testsupport::OnScreen(source); }));
    // An earlier test's hand may have left Shift down, which asks for a move.
    testsupport::ShiftKey(false);
    // The hand must stay in scope while the loop below runs.
    ScriptedHand hand(ScriptedHand::DragPath(testsupport::CentreOf(source),
                                             Global(*map, map->pane->LocalFrame().Center())));
    ASSERT_TRUE(RunUntil([&] { return Children(larch.Root()) == 2; })) << Children(larch.Root());
    Node* words = larch.Root()->Son();
    Node* shot = words->Brother();
    // The test doesn't rely on the order in which the two notes were added, so they are told apart
    // by name.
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
    // The other window was opened last, so the source window is brought forward again before the
    // press.
    from->Select();
    ASSERT_TRUE(RunUntil([&] { return from->pane->FindInfoFor(note) != nullptr; }));
    const LayoutInfo* info = from->pane->FindInfoFor(note);
    // Copied out before the drag, since moving the note changes the layout that info belongs to.
    const SPoint centre = info->rect.Center();
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(Global(*from, centre),
                                             Global(*into, into->pane->LocalFrame().Center())));
    ASSERT_TRUE(RunUntil([&] { return note->Father() == box; }));
    EXPECT_EQ(Children(box), 1);
    // The note can change its father before the hand is done, so undo waits until the whole
    // gesture is over.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    // A single undo must both return the note to the root and leave the box empty.
    doc->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(note->Father(), larch.Root());
    EXPECT_EQ(Children(box), 0);
}

TEST_F(MapDropScreen, CyrillicAndJapaneseTextComeInWholeFromAnotherProgram) {
    MapWindow* map = Open(Rect{100, 300, 400, 700}, larch.Root());
    GtkWidget* source =
        DesktopSource({{"text/plain;charset=utf-8", kCyrillic + "\n" + kJapanese + "\n"}});
    ASSERT_TRUE(testsupport::LoopUntil([&] { return testsupport::OnScreen(source); }));
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(testsupport::CentreOf(source),
                                             Global(*map, map->pane->LocalFrame().Center())));
    ASSERT_TRUE(RunUntil([&] { return Children(larch.Root()) == 1; }));
    Node* note = larch.Root()->Son();
    // Each line feed becomes a carriage return, the last one included, and the first line alone
    // gives the note its name.
    EXPECT_EQ(note->GetText(), kCyrillic + "\r" + kJapanese + "\r");
    EXPECT_EQ(note->Name(), kCyrillic);
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    // Gone before the next source is made, as the two would stand in the same place and share the
    // static offers.
    gtk_widget_destroy(source);

    // A web address named in Japanese.
    GtkWidget* link = DesktopSource({{"text/x-moz-url", UTF16("http://e.org/\n" + kJapanese)}});
    ASSERT_TRUE(testsupport::LoopUntil([&] { return testsupport::OnScreen(link); }));
    // The pane is 300 high, so 80 below its centre is still inside the frame, yet away from the
    // point where the first note was dropped.
    const SPoint free = map->pane->LocalFrame().Center() + SPoint(0, 80);
    ScriptedHand again(ScriptedHand::DragPath(testsupport::CentreOf(link), Global(*map, free)));
    ASSERT_TRUE(RunUntil([&] { return Children(larch.Root()) == 2; }));
    // There are exactly two children. If the first note has a next brother, that is the new one;
    // if not, the new one was put in front and is the first child.
    Node* named = note->Brother() ? note->Brother() : larch.Root()->Son();
    EXPECT_EQ(named->Name(), kJapanese);
    EXPECT_EQ(named->GetString("URL"), "http://e.org/");
    EXPECT_TRUE(RunUntil([&] { return again.Finished(); }));
    gtk_widget_destroy(link);
}

TEST_F(MapDropScreen, ANoteDraggedOutGivesAnotherProgramItsTextInUTF8) {
    CNode* note = CNode::Create(kCyrillic.c_str(), larch.Root(), nullptr, 1, 1, true);
    note->SetDouble("Width", 4);
    note->SetDouble("Height", 2);
    note->SetText(kCyrillic + "\r" + kJapanese);
    MapWindow* from = Open(Rect{100, 300, 400, 700}, larch.Root());
    DesktopTarget desktop;
    ASSERT_TRUE(testsupport::LoopUntil([&] { return testsupport::OnScreen(desktop.window); }));
    from->Select();
    ASSERT_TRUE(RunUntil([&] { return from->pane->FindInfoFor(note) != nullptr; }));
    testsupport::ShiftKey(false);
    ScriptedHand hand(
        ScriptedHand::DragPath(Global(*from, from->pane->FindInfoFor(note)->rect.Center()),
                               testsupport::CentreOf(desktop.window)));
    ASSERT_TRUE(RunUntil([&] { return desktop.done; }));
    // The carriage return inside the note goes out as a line feed, the reverse of what happens on
    // the way in.
    EXPECT_EQ(desktop.received, kCyrillic + "\n" + kJapanese);
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    EXPECT_EQ(note->Father(), larch.Root()) << "a copy went out";
}

TEST_F(MapDropScreen, TheNotesContextualMenuListsCyrillicAndJapaneseNames) {
    CNode* from = CNode::Create("from", larch.Root(), nullptr, 1, 1, true);
    from->SetDouble("Width", 4);
    from->SetDouble("Height", 2);
    CNode* meeting = CNode::Create(kCyrillic.c_str(), larch.Root(), nullptr, 8, 1, true);
    CNode* land = CNode::Create(kJapanese.c_str(), larch.Root(), nullptr, 8, 4, true);
    for (Node* to : {static_cast<Node*>(meeting), static_cast<Node*>(land)}) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        // Both links bear the same name, so only the names of the notes they lead to can tell the
        // menu's entries apart.
        r.mName = "to";
        larch.CreateLink(r);
    }
    MapWindow* map = Open(Rect{100, 300, 400, 700}, larch.Root());
    map->Select();
    ASSERT_TRUE(RunUntil([&] { return map->pane->FindInfoFor(from) != nullptr; }));
    std::vector<std::string> shown;
    // Set up before the press, so that it is ready when the menu opens. It fills shown with the
    // entries and picks the Japanese one.
    testsupport::UserDuring choose([&] { return testsupport::ChooseInMenu(kJapanese, shown); },
                                   &testsupport::DismissMenu);
    const GdkPoint on = Global(*map, map->pane->FindInfoFor(from)->rect.Center());
    GdkWindow* screen = gtk_widget_get_window(display->WidgetOf(*map));
    int x = 0, y = 0;
    // The simulated button takes coordinates within the window, so its origin is subtracted: with
    // the origin at (300, 100), global (360, 150) becomes (60, 50).
    gdk_window_get_origin(screen, &x, &y);
    ASSERT_TRUE(gdk_test_simulate_button(screen, on.x - x, on.y - y, 3, GdkModifierType(0),
                                         GDK_BUTTON_PRESS));
    gdk_test_simulate_button(screen, on.x - x, on.y - y, 3, GdkModifierType(0), GDK_BUTTON_RELEASE);
    // Either outcome ends the wait; the next check then tells a real choice from a rescue.
    ASSERT_TRUE(RunUntil([&] { return choose.Done() || choose.Rescued(); }));
    EXPECT_FALSE(choose.Rescued());
    EXPECT_NE(std::find(shown.begin(), shown.end(), kCyrillic), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), kJapanese), shown.end());
    // Choosing an entry must select the note at the link's far end.
    EXPECT_TRUE(RunUntil([&] { return land->IsSelected(); }));
}
