// The lite window on the real screen: a three-note document opens its default window, and
// clicks on the mode tabs through GDK show the notes in the map, the outline and the chart,
// each where it lays them out, and the selected note's text in note mode.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/LarchDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/pane/NodeList.h"
#include "map/render/LayoutInfo.h"
#include "map/views/WispMapView.h"
#include "map/views/WispNoterPane.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/WispPanes.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/text/Editor.h"
#include "windows/text/EditorPane.h"
#include "windows/text/LarchTitlePane.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

class WispWindowScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        WispMapView::Register();
        testsupport::RegisterWispPanes();
        shipped = *toolbox::ResourceStore::Get().FindWindow(WispMapView::kWindowID);
    }
    static void TearDownTestSuite() { toolbox::ResourceStore::Get().AddWindow(*shipped); }

    void SetUp() override {
        GtkScreenTest::SetUp();
        toolbox::ResourceStore::Get().AddWindow(*shipped);
    }

    // The document with its three notes, and its default window.
    void Open(const std::vector<const char*>& names = {"Cab", "Abacus", "Other"}) {
        doc = LarchDoc::Create(nullptr);
        Hypertext* model = doc->GetHypertext();
        Node* root = model->Root();
        const char* colours[] = {"#e02020", "#20c020", "#2040e0"};
        for (int i = 0; i < 3; ++i) {
            CNode* note = CNode::Create(names[i], root, root->YoungestSon(), 2 + 5 * i, 2, true);
            note->Set("Color", std::string(colours[i]));
            note->SetText(std::string(names[i]) + " says hello");
            notes.push_back(note);
        }
        doc->Testing(false);
        doc->OpenDefaultView();
        doc->Testing(true);
        ViewManager* views = doc->Views();
        for (int i = 0; views && i < views->GetCount() && !wisp; ++i)
            wisp = dynamic_cast<WispMapView*>(views->GetView(i));
        ASSERT_NE(wisp, nullptr);
        toplevel = display->WidgetOf(*wisp);
        ASSERT_NE(toplevel, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
        const Rect bounds = wisp->GetGlobalBounds();
        ASSERT_TRUE(RunUntil([&] {
            int x = 0, y = 0;
            gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
            return x == bounds.left && y == bounds.top;
        }));
    }

    void CloseWindows() override {
        if (doc && wisp) {
            doc->Views()->Remove(wisp);
            delete wisp;
        }
        if (doc)
            doc->Close();
        doc = nullptr;
        wisp = nullptr;
    }

    // Clicks the mode's tab through GDK and waits for the window to take the mode.
    void ClickTab(int mode) {
        GtkWidget* label = testsupport::TabLabel(display->ControlOf(*wisp->GetTabs()), mode - 1);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
        ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(label)));
        ASSERT_TRUE(RunUntil([&] { return wisp->GetMode() == mode; })) << mode;
    }

    GdkPoint Global(const Rect& port) const {
        const Rect b = wisp->GetGlobalBounds();
        return GdkPoint{b.left + port.left, b.top + port.top};
    }

    // Pixels of the note's laid-out place that are not the white ground.
    int Inked(const Node* note) const {
        MapPane* map = wisp->GetMapPane();
        const LayoutInfo* info = map->FindInfoFor(note);
        if (!info)
            return -1;
        const SPoint topLeft = map->LocalToPortPoint(info->rect.TopLeft());
        const Rect port{SInt16(topLeft.y), SInt16(topLeft.x), 0, 0};
        return testsupport::ScreenPixelsWhere(
            Global(port), info->rect.Width(), info->rect.Height(),
            [](const guchar* p) { return p[0] < 215 || p[1] < 215 || p[2] < 215; });
    }

    // Each note shows where the mode laid it out; answers the places.
    std::vector<SRect> ShowsEachNote() {
        std::vector<SRect> places;
        for (const Node* note : notes) {
            EXPECT_TRUE(RunUntil([&] { return Inked(note) > 20; }))
                << note->Name() << " " << Inked(note);
            const LayoutInfo* info = wisp->GetMapPane()->FindInfoFor(note);
            places.push_back(info ? info->rect : SRect());
        }
        return places;
    }

    static inline std::optional<toolbox::WindowResource> shipped;
    LarchDoc* doc = nullptr;
    WispMapView* wisp = nullptr;
    GtkWidget* toplevel = nullptr;
    std::vector<Node*> notes;
};

TEST_F(WispWindowScreen, TheTabsShowTheNotesInTheMapTheOutlineAndTheChart) {
    Open();
    // The default window opens in note mode on the root, in its note pane.
    EXPECT_EQ(wisp->GetMode(), WispMapView::kNoteMode);
    EXPECT_EQ(wisp->GetParentNode(), doc->GetHypertext()->Root());
    EXPECT_NE(dynamic_cast<WispNoterPane*>(wisp->GetNoterPane()), nullptr);

    ClickTab(WispMapView::kMapMode);
    const std::vector<SRect> map = ShowsEachNote();
    ClickTab(WispMapView::kOutlineMode);
    const std::vector<SRect> outline = ShowsEachNote();
    ClickTab(WispMapView::kChartMode);
    const std::vector<SRect> chart = ShowsEachNote();
    // Each mode lays the notes out in its own way: the outline in rows one under another.
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_LT(outline[0].Top(), outline[1].Top());
    EXPECT_LT(outline[1].Top(), outline[2].Top());
    EXPECT_EQ(outline[0].Left(), outline[1].Left());
    EXPECT_LT(map[0].Left(), map[1].Left());
    EXPECT_FALSE(chart[0] == outline[0] && chart[1] == outline[1]);
}

TEST_F(WispWindowScreen, TheNoteTabShowsTheSelectedNotesText) {
    toolbox::WindowResource full = *shipped;
    testsupport::AddWispPanes(full);
    toolbox::ResourceStore::Get().AddWindow(full);
    Open();
    ClickTab(WispMapView::kMapMode);
    notes[1]->Select(false);
    ClickTab(WispMapView::kNoteMode);
    EXPECT_EQ(wisp->Current(), notes[1]);
    FgvWTextView* text = wisp->GetFgvWTextView();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsVisible());
    EXPECT_FALSE(text->ReadOnlyPane());
    EXPECT_EQ(wisp->GetTextDisplay()->Text(), "Abacus says hello");
    // The text's first line is drawn: dark ink at the top left of the pane.
    Rect port;
    text->CalcPortFrameRect(port);
    const int width = 200, height = 20;
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ScreenPixelsWhere(Global(port), width, height, [](const guchar* p) {
                   return p[0] < 110 && p[1] < 110 && p[2] < 110;
               }) > 10;
    }));
    EXPECT_FALSE(wisp->GetMapPane()->IsVisible());
}

TEST_F(WispWindowScreen, TypingANameCompletesItAndReturnOpensTheNote) {
    Open({"Project", "Prose", "Other"});
    ASSERT_EQ(wisp->GetMode(), WispMapView::kNoteMode);
    auto* noter = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
    ASSERT_NE(noter, nullptr);
    EditorPane* typing = noter->GetTypingPane();
    ASSERT_NE(typing, nullptr);
    Editor* editor = typing->GetEditor();
    ASSERT_NE(editor, nullptr);
    // A new note: the window leaves its note and the typing pane starts empty.
    noter->ListenToMessage(WispNoterPane::msg_NewNote, nullptr);
    ASSERT_EQ(wisp->Current(), nullptr);
    noter->SelectTypingPane();
    ASSERT_TRUE(RunUntil([&] { return typing->IsEditing() && editor->IsVisible(); }));
    for (guint key : {GDK_KEY_P, GDK_KEY_r, GDK_KEY_o})
        EXPECT_TRUE(testsupport::TypeIn(toplevel, key));
    // The next tick completes the typed text with the first matching name.
    ASSERT_TRUE(RunUntil([&] { return editor->Get() == "Project"; })) << editor->Get();
    EXPECT_EQ(typing->Selection().Start(), 3);
    EXPECT_EQ(typing->Selection().Length(), 4u);
    EXPECT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return wisp->Current() == notes[0]; }));
    EXPECT_EQ(doc->GetHypertext()->Root()->ChildCount(), 3);
    LarchTitlePane* title = noter->GetTitlePane();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Project");
    // The title band takes the note's red, and the related list shows its rows.
    Rect port;
    title->CalcPortFrameRect(port);
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ScreenPixelsWhere(
                   Global(port), port.right - port.left, port.bottom - port.top,
                   [](const guchar* p) { return p[0] > 120 && p[1] < 90 && p[2] < 90; }) > 100;
    }));
    NodeList* related = noter->GetRelatedPane();
    ASSERT_NE(related, nullptr);
    EXPECT_GE(related->GetCount(), 1u);
    EXPECT_TRUE(related->Has(notes[0]));
    Rect list;
    related->CalcPortFrameRect(list);
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ScreenPixelsWhere(
                   Global(list), list.right - list.left, 40,
                   [](const guchar* p) { return p[0] < 200 || p[1] < 200 || p[2] < 200; }) > 10;
    }));
}

TEST_F(WispWindowScreen, TheBadgeButtonShowsTheNotesBadge) {
    // The user's badges: one green on the left and magenta on the right, one red above blue
    // on its left half.
    testsupport::TempFolder data;
    testsupport::StEnv home("XDG_DATA_HOME", data.Path());
    std::filesystem::create_directories(data / "Wisp/badges");
    std::filesystem::copy_file(std::string(QF_FIXTURES) + "/badges/twotone.png",
                               data / "Wisp/badges/twotone.png");
    std::filesystem::copy_file(std::string(QF_FIXTURES) + "/quarters.png",
                               data / "Wisp/badges/quarters.png");
    Open();
    notes[1]->Set("Badge", std::string("twotone.png"));
    notes[0]->Set("Badge", std::string("quarters"));
    auto* noter = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
    ASSERT_NE(noter, nullptr);
    auto* button = noter->Get<LBevelButton>(WispNoterPane::kBadgeButtonID);
    ASSERT_NE(button, nullptr);
    const auto count = [&](const int(&rgb)[3]) {
        Rect port;
        button->CalcPortFrameRect(port);
        return testsupport::ColouredPixels(Global(port), port.right - port.left,
                                           port.bottom - port.top, rgb, 40);
    };
    const int green[3] = {0, 255, 0}, magenta[3] = {255, 0, 255}, red[3] = {255, 0, 0};
    noter->For(notes[1]);
    ASSERT_TRUE(noter->BadgeShowsImage());
    // The picture is 24 pixels square: each half holds 288 pixels.
    EXPECT_TRUE(RunUntil([&] { return count(green) > 200 && count(magenta) > 200; }))
        << count(green) << " " << count(magenta);
    // Another note's badge takes its place.
    noter->For(notes[0]);
    EXPECT_TRUE(RunUntil([&] { return count(red) > 300 && count(green) < 20; }))
        << count(red) << " " << count(green);
    // A note with no badge shows no picture.
    noter->For(notes[2]);
    EXPECT_FALSE(noter->BadgeShowsImage());
    EXPECT_TRUE(RunUntil([&] { return count(red) < 20 && count(green) < 20; }))
        << count(red) << " " << count(green);
}

} // namespace
