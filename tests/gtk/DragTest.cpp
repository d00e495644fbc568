// Drags on a real screen, the pointer moved by the screen's own input: drops of the desktop's
// types on a pane, and a drag out of one window of the program into another.

#include "ScreenInput.h"
#include "support/RecordingPanes.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>

using testsupport::ScriptedHand;
using toolbox::gtk::GtkDisplay;

namespace {

// Top, left, bottom, right: the window covers x 500 to 900 and y 200 to 500, clear of the source
// windows, which end at x 250 and 350.
constexpr Rect kTargetBounds{200, 500, 500, 900}; // global
constexpr Rect kPaneFrame{50, 100, 250, 300};     // in the target window

// Takes every drag and keeps the last one dropped.
struct RecordingDrop : LDragAndDrop {
    using LDragAndDrop::LDragAndDrop;
    bool ItemIsAcceptable(DragReference, ItemReference) override { return true; }
    // Called for each item of a drop. The whole drag is copied at the first item, so the test can
    // look at all its items after the drop is over.
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        if (item == drag->GetItemReference(1))
            dropped = *drag;
    }
    std::optional<toolbox::DragReference> dropped;
};

// A pane that drags its items out when pressed.
struct DraggingPane : testsupport::RecordingPane {
    using RecordingPane::RecordingPane;
    void ClickSelf(const SMouseDownEvent&) override {
        // The request must be filled in before the press. `dragged` is set after Drag has
        // returned, so it tells a finished drag that was refused from one still going on.
        taken = toolbox::Display::Get().Drag(request);
        dragged = true;
    }
    toolbox::Display::DragRequest request;
    bool dragged = false, taken = false;
};

class GtkDragTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        display = static_cast<GtkDisplay*>(&toolbox::Display::Get());
        target = std::make_unique<LWindow>(3101, "Target", kTargetBounds, &app);
        pane = target->AddSubPane(std::make_unique<testsupport::RecordingPane>(5, kPaneFrame));
        drop = std::make_unique<RecordingDrop>(pane);
        target->Show();
        // The window manager places the window in its own time. Until its left edge is at 500,
        // global points worked out from its bounds would be wrong.
        ASSERT_TRUE(testsupport::LoopUntil([&] {
            GtkWidget* w = display->WidgetOf(*target);
            return w != nullptr && testsupport::OnScreen(w) &&
                   target->GetGlobalBounds().left == kTargetBounds.left;
        }));
    }
    void TearDown() override {
        // The drop was made on a pane that the target window owns, so it goes before the window;
        // both go while the display is still installed.
        drop.reset();
        target.reset();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // Adds h to the left and v to the top: the local point v 150, h 200 in the target gives x 500
    // + 200 = 700 and y 200 + 150 = 350.
    static GdkPoint Global(const LWindow& w, Point local) {
        const Rect b = w.GetGlobalBounds();
        return GdkPoint{b.left + local.h, b.top + local.v};
    }
    bool LoopUntilDropped() {
        return testsupport::LoopUntil([&] {
            // The program's own events are handled between the tries, as the application's main
            // loop would do.
            app.ProcessNextEvent();
            return drop->dropped.has_value();
        });
    }

    // Declared before the window that is given its address, so it is destroyed after it even if
    // TearDown has not run.
    LApplication app;
    GtkDisplay* display = nullptr;
    std::unique_ptr<LWindow> target;
    LPane* pane = nullptr;
    std::unique_ptr<RecordingDrop> drop;
};

// A window of the desktop's own offering text and a URI list, as a file manager's would.
GtkWidget* DesktopSource(const char* text, const char* uris) {
    // Static because the handler is a plain function pointer with no captures and is called after
    // this function has returned. A second call replaces the strings for every source, so use one
    // source at a time.
    static std::string sText, sURIs;
    sText = text;
    sURIs = uris;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(window), 50, 300);
    gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), box);
    // The last number of each entry comes back as `info` in the handler: 0 asks for the text, 1
    // for the URI list.
    const GtkTargetEntry targets[] = {{const_cast<gchar*>("text/plain;charset=utf-8"), 0, 0},
                                      {const_cast<gchar*>("text/uri-list"), 0, 1}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 2,
                        GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE));
    g_signal_connect(box, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info,
                                    guint, gpointer) {
                         const std::string& bytes = info == 0 ? sText : sURIs;
                         // The 8 is the size of a unit in bits. GTK copies the bytes.
                         gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                                reinterpret_cast<const guchar*>(bytes.data()),
                                                gint(bytes.size()));
                     }),
                     nullptr);
    gtk_widget_show_all(window);
    return window;
}

TEST_F(GtkDragTest, ADropOfTextAndAURIListOnAPaneDeliversItsFlavoursPositionAndModifiers) {
    GtkWidget* source = DesktopSource("Top\n\tChild\n", "http://e.org/a\r\nfile:///tmp/b.txt\r\n");
    ASSERT_TRUE(testsupport::LoopUntil([&] { return testsupport::OnScreen(source); }));
    const GdkPoint into = Global(*target, Point{150, 200});
    // The last argument goes with the shiftKey check below; the other test leaves it out.
    ScriptedHand hand(ScriptedHand::DragPath(testsupport::CentreOf(source), into, true));
    ASSERT_TRUE(LoopUntilDropped());
    const toolbox::DragReference& d = *drop->dropped;
    ASSERT_EQ(d.CountItems(), 2); // one for each entry of the list
    const ItemReference first = d.GetItemReference(1), second = d.GetItemReference(2);
    ASSERT_NE(d.FindFlavor(first, FourCC("TEXT")), nullptr);
    // The text is offered with line feeds. The TEXT flavour has carriage returns in their place,
    // while utf8 keeps the bytes as they came.
    EXPECT_EQ(*d.FindFlavor(first, FourCC("TEXT")), "Top\r\tChild\r");
    EXPECT_EQ(*d.FindFlavor(first, FourCC("utf8")), "Top\n\tChild\n");
    EXPECT_EQ(*d.FindFlavor(first, FourCC("url ")), "http://e.org/a");
    EXPECT_EQ(d.FindFlavor(second, FourCC("url ")), nullptr); // a file, not a web address
    const std::string* file = d.FindFlavor(second, FourCC("hfs "));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(HFSFlavor::FromBytes(*file)->fileSpec.Path(), "/tmp/b.txt");
    // The place is in global coordinates, 700 and 350, and not relative to the window or the pane.
    EXPECT_EQ(d.MouseLocation().h, into.x);
    EXPECT_EQ(d.MouseLocation().v, into.y);
    EXPECT_TRUE(d.Modifiers() & shiftKey);
    EXPECT_FALSE(drop->IsHilited());
    // The fixture does not know this window, so the test destroys it itself.
    gtk_widget_destroy(source);
}

TEST_F(GtkDragTest, ADragStartedByTheDisplayCarriesThePrivateFlavoursToAnotherWindow) {
    LWindow from(3102, "From", Rect{200, 50, 400, 350}, &app);
    auto* dragging = static_cast<DraggingPane*>(
        from.AddSubPane(std::make_unique<DraggingPane>(6, Rect{20, 20, 180, 280})));
    int object = 0;
    // Ties the object's address to a token for as long as `live` exists, so it must outlast the
    // drop and the lookup at the end.
    toolbox::StLiveDrag live(FourCC("Nods"), &object);
    // The final 1 is the item's number. Both flavours have the same one, so the drop has one item
    // with two flavours.
    dragging->request.items = {{FourCC("Nods"), live.Bytes(), 1}, {FourCC("utf8"), "Note", 1}};
    from.Show();
    ASSERT_TRUE(testsupport::LoopUntil([&] {
        GtkWidget* w = display->WidgetOf(from);
        return w != nullptr && testsupport::OnScreen(w) && from.GetGlobalBounds().left == 50;
    }));
    // From x 150, y 300, inside the dragging pane, to x 650, y 300, inside the target's pane.
    ScriptedHand hand(
        ScriptedHand::DragPath(Global(from, Point{100, 100}), Global(*target, Point{100, 150})));
    ASSERT_TRUE(LoopUntilDropped());
    // The drop may be delivered before Drag has returned in ClickSelf, so its end is waited for
    // separately before `taken` is read.
    EXPECT_TRUE(testsupport::LoopUntil([&] { return dragging->dragged; }));
    EXPECT_TRUE(dragging->taken);
    const toolbox::DragReference& d = *drop->dropped;
    EXPECT_TRUE(d.IsFromThisProcess());
    ASSERT_EQ(d.CountItems(), 1);
    const std::string* token = d.FindFlavor(d.GetItemReference(1), FourCC("Nods"));
    ASSERT_NE(token, nullptr);
    const std::optional<UInt32> t = toolbox::DragReference::TokenFromBytes(*token);
    ASSERT_TRUE(t);
    // The drag carried a token and not the pointer; looking it up under the same type must give
    // the very same object.
    EXPECT_EQ(toolbox::DragReference::FindLive(FourCC("Nods"), *t), &object);
    EXPECT_EQ(*d.FindFlavor(d.GetItemReference(1), FourCC("utf8")), "Note");
}

} // namespace
