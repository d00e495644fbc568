// The tutorial on the real screen: its window shows each text in indented paragraphs, Next
// is greyed while a scene runs, and the shipped tutorial plays through with Next pressed as
// the user presses it, its notes appearing in a real map window.

#include "ProgramScreenFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "app/WispApp.h"
#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialWindow.h"
#include "document/HypertextDoc.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "text/WTextView.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

// Starts the program's application object, with its start-up methods made public, and drives the
// tutorial window by real clicks on Next. The fixture puts the shipped tutorial in place before
// the application initializes, and looks the window up afresh at each use because a scene may
// close it. One test plays a small lesson and measures the drawn paragraphs pixel by pixel; the
// other presses Next through the shipped tutorial and then looks for a note's ink in the map.
class StartedApp : public WispApp {
public:
    using WispApp::Initialize;
    using WispApp::MakeMenuBar;
};

// Takes the keys a scene types, and tells of each as it comes.
class KeyTaker : public LCommander {
public:
    explicit KeyTaker(LCommander* super) : LCommander(super) {}
    bool HandleKeyPress(const EventRecord&) override {
        // Calling an empty std::function throws, so keys that come before a callback is set are
        // just swallowed.
        if (onKey)
            onKey();
        return true;
    }
    std::function<void()> onKey;
};

class TutorialScreen : public ProgramScreenFixture<StartedApp> {
protected:
    void SetUp() override {
        // The base fixture goes first, as the paths below come from it; copy_file throws if the
        // target already exists.
        ProgramScreenFixture::SetUp();
        std::filesystem::create_directories(MacOS() + "/tutorials");
        std::filesystem::copy_file(QF_RESOURCES "/tutorials/Tutorial.tut",
                                   MacOS() + "/tutorials/Tutorial.tut");
        app = std::make_unique<StartedApp>();
        app->MakeMenuBar();
        app->Initialize();
    }
    void TearDown() override {
        // The target is given up first, so that no commander of the test still holds it while the
        // window closes and the base fixture tears down.
        LCommander::SwitchTarget(nullptr);
        if (TutorialWindow* window = Window())
            window->DoClose();
        ProgramScreenFixture::TearDown();
    }
    static TutorialWindow* Window() {
        return dynamic_cast<TutorialWindow*>(LWindow::FindWindowByID(Tutorial::kWindowID));
    }
    // The text in the window, its paragraphs parted by carriage returns; empty when there is no
    // window, so callers need no check of their own.
    static std::string Shown() {
        TutorialWindow* window = Window();
        if (!window)
            return {};
        StHandleBlock text(window->GetTextView()->GetText());
        return HandleToString(text.Get());
    }
    // Null when the window, its button or the button's widget is missing.
    GtkWidget* NextWidget() const {
        TutorialWindow* window = Window();
        LControl* next = window ? window->GetControl(TutorialWindow::kNextButton) : nullptr;
        return next ? display->ControlOf(*next) : nullptr;
    }
    // Presses Next on the screen and lets the scene run.
    bool PressNext() {
        TutorialWindow* window = Window();
        GtkWidget* next = NextWidget();
        if (!window || !next || !RunUntil([&] { return testsupport::OnScreen(next); }))
            return false;
        // The text before the click is the yardstick: the press counts once the text differs or
        // the window has closed. A scene that leaves the same text therefore makes this return
        // false when the wait runs out.
        const std::string before = Shown();
        if (!testsupport::ClickAt(display->WidgetOf(*window), testsupport::CentreOf(next)))
            return false;
        return RunUntil([&] { return !Window() || Shown() != before; });
    }
    // The dark pixels of the text pane on the screen, by row and column from its top left.
    std::vector<std::vector<bool>> Ink() const {
        std::vector<std::vector<bool>> ink;
        TutorialWindow* window = Window();
        WTextView* text = window->GetTextView();
        Rect frame;
        text->CalcPortFrameRect(frame);
        const int width = frame.right - frame.left, height = frame.bottom - frame.top;
        const Rect bounds = window->GetGlobalBounds();
        for (int y = 0; y < height; ++y) {
            ink.emplace_back(width, false);
            // ScreenPixelsWhere serves here as a walk over the pixels, and its count is ignored.
            // Asking for one row at a time restarts the captured x at 0, so that it follows the
            // column within the row.
            testsupport::ScreenPixelsWhere(
                GdkPoint{bounds.left + frame.left, bounds.top + frame.top + y}, width, 1,
                [&, x = 0](const guchar* p) mutable {
                    ink[y][x++] = p[0] < 128 && p[1] < 128 && p[2] < 128;
                    return false;
                });
        }
        return ink;
    }
};

TEST_F(TutorialScreen, TheTextShowsInIndentedParagraphsAndNextIsGreyedWhileASceneRuns) {
    // The empty first scene gives the test time to install its key taker before Next starts the
    // scene that types.
    testsupport::WriteFile(folder / "lesson.tut",
                           "<tutorial><scene/><scene><text>First paragraph here.\n\n"
                           "      Second.</text><type text='ab'/></scene></tutorial>");
    SFile file(FSSpec::FromPath(folder / "lesson.tut"));
    Tutorial::Create(file, app.get());
    ASSERT_NE(Window(), nullptr);
    KeyTaker taker(app.get());
    LCommander::SwitchTarget(&taker);
    std::vector<bool> sensitive;
    // Runs in the middle of the scene, once per typed key, so the two letters of 'ab' must leave
    // exactly two entries, both false.
    taker.onKey = [&] { sensitive.push_back(gtk_widget_get_sensitive(NextWidget())); };
    ASSERT_TRUE(PressNext());
    // The two newlines of the lesson have become a single carriage return, while the six spaces
    // after them are kept.
    EXPECT_EQ(Shown(), "First paragraph here.\r      Second.");
    EXPECT_EQ(sensitive, (std::vector<bool>{false, false})) << "greyed on the screen meanwhile";
    EXPECT_TRUE(RunUntil([&] { return gtk_widget_get_sensitive(NextWidget()); }));

    // Two bands of ink, each below its 8 points of space, none in the 12 points of indent.
    std::vector<std::vector<bool>> ink;
    // Takes a new picture at each call and leaves it in ink, so the scan below works on the same
    // picture that ended the wait.
    const auto rowsInked = [&] {
        ink = Ink();
        int rows = 0;
        for (const auto& row : ink)
            rows += std::count(row.begin(), row.end(), true) > 0;
        return rows;
    };
    ASSERT_TRUE(RunUntil([&] { return rowsInked() > 6; }));
    std::vector<int> bandTops;
    bool inBand = false;
    int leftmost = 1000;
    // A band begins at an inked row that follows a clear one: ink in rows 10 to 18 and 30 to 38
    // gives tops 10 and 30. The gap under the dot of an "i" does not split a line, because taller
    // letters such as the F cross that row.
    for (int y = 0; y < int(ink.size()); ++y) {
        const auto first = std::find(ink[y].begin(), ink[y].end(), true);
        const bool inked = first != ink[y].end();
        if (inked && !inBand)
            bandTops.push_back(y);
        inBand = inked;
        if (inked)
            leftmost = std::min(leftmost, int(first - ink[y].begin()));
    }
    ASSERT_EQ(bandTops.size(), 2u) << "two paragraphs of one line each";
    EXPECT_GE(bandTops[0], TutorialWindow::kSpaceBefore);
    EXPECT_GE(leftmost, TutorialWindow::kIndent);
    // Allows a few pixels between the indent and the first dark pixel of a letter.
    EXPECT_LE(leftmost, TutorialWindow::kIndent + 4);
}

TEST_F(TutorialScreen, TheShippedTutorialPlaysThroughAndItsNotesShowInTheMap) {
    Tutorial* tutorial = Tutorial::Create(LarchApp::kTutorialName, app.get());
    ASSERT_NE(Window(), nullptr);
    int presses = 0;
    // The limit ends the loop if the closing text never comes; it must show within 19 presses for
    // the check below to pass. If the window closes early, Shown is empty and the next PressNext
    // fails the test.
    while (Shown().find("end of the tour") == std::string::npos && presses < 20) {
        ASSERT_TRUE(PressNext()) << "press " << presses;
        ++presses;
    }
    EXPECT_LT(presses, 20);
    ASSERT_NE(Window(), nullptr);
    HypertextView* view = tutorial->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(display->WidgetOf(*view), nullptr) << "a real map window";
    MapPane* map = view->GetMapPane();
    ASSERT_NE(map, nullptr);
    // Back to the map from the note's text, and the notes are drawn there.
    view->ObeyCommand(1010, nullptr);
    const Node* projects = tutorial->GetHypertext()->FindNodeNamed("Projects");
    ASSERT_NE(projects, nullptr);
    const auto inked = [&] {
        const LayoutInfo* info = map->FindInfoFor(projects);
        // No layout for the note yet: -1 keeps this apart in the failure message from 0, a note
        // laid out but not drawn.
        if (!info)
            return -1;
        // The layout's rectangle is in the pane's own coordinates, so it goes through the port to
        // the screen before pixels are read.
        const SPoint topLeft = map->LocalToPortPoint(info->rect.TopLeft());
        const Rect bounds = view->GetGlobalBounds();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{bounds.left + topLeft.x, bounds.top + topLeft.y}, info->rect.Width(),
            info->rect.Height(),
            [](const guchar* p) { return p[0] < 215 || p[1] < 215 || p[2] < 215; });
    };
    EXPECT_TRUE(RunUntil([&] { return inked() > 20; })) << inked();
}

} // namespace
