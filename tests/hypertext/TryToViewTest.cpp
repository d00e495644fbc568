// Bringing a note into view: the first open map, chart or outline that shows it, the lite
// edition's main window among them, comes to the front and scrolls to it.

#include "platform/Window.h"
#include "support/ModelFixture.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "views/WindowFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A window whose IsInView answer is fixed when it is made and whose ScrollTo adds a line such as
// "212 a" to the fixture's log. The log therefore shows which kind of window scrolled and to which
// note.
struct ShowingWindow : TestWindow {
    std::vector<std::string>* log;
    bool shows;
    ShowingWindow(int kind, bool showsAll, std::vector<std::string>* into)
        : log(into), shows(showsAll) {
        mViewKind = kind;
    }
    bool IsInView(const Node*) const override { return shows; }
    void ScrollTo(Node* note) override {
        log->push_back(std::to_string(mViewKind) + " " + note->Name());
    }
};

struct TryToViewTest : ModelTest {
    std::vector<std::string> log;
    std::vector<std::unique_ptr<ShowingWindow>> windows;

    void SetUp() override {
        ModelTest::SetUp();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    void TearDown() override {
        // The windows go first, while the model they were given by ForHypertext and the display
        // still exist.
        windows.clear();
        toolbox::HeadlessDisplay::Get().Reset();
        ModelTest::TearDown();
    }
    ShowingWindow* Open(int kind, bool shows = true) {
        windows.push_back(std::make_unique<ShowingWindow>(kind, shows, &log));
        ShowingWindow* w = windows.back().get();
        w->ForHypertext(model);
        w->Show();
        return w;
    }
};

} // namespace

TEST_F(TryToViewTest, TheFirstMapChartOrOutlineShowingTheNoteComesForwardAndScrolls) {
    Node* a = Make("a", root);
    for (int kind : {1, 2, 3, 212, 213, 214}) {
        SCOPED_TRACE(kind);
        windows.clear();
        log.clear();
        Open(4);
        Open(kind, false);
        Open(215);
        // Windows ahead of this one each fail on one count: 4 and 215 show the note but are the
        // wrong kinds, and the other is the right kind but does not show it. The window opened
        // after it would match too, so a single log line proves that the first match wins and the
        // search stops there.
        ShowingWindow* shows = Open(kind);
        Open(kind);
        model->TryToView(a);
        EXPECT_EQ(log, std::vector<std::string>{std::to_string(kind) + " a"});
        EXPECT_TRUE(shows->IsActive());
    }
}

TEST_F(TryToViewTest, NothingHappensWithoutANoteOrAViewThatShowsIt) {
    Node* a = Make("a", root);
    for (int kind : {4, 5, 9, 15, 215, 216})
        Open(kind);
    Open(1, false);
    Open(5)->Select();
    LWindow* active = LWindow::GetActiveWindow();
    model->TryToView(a);
    // This map would show any note, so the null call below has to do nothing because there is no
    // note, not for want of a view.
    Open(1);
    model->TryToView(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(LWindow::GetActiveWindow(), active);
}
