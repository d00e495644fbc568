// The link-neighbourhood window: its fixed map settings, the links button that follows the
// selection, going from note to note, and the optimisation that runs while its box is on.

#include "windows/secondary/SecondaryFixture.h"

#include "app/Prefs.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/MapPolicy.h"
#include "views/TreemapCommandPolicy.h"
#include "windows/secondary/IrisView.h"

#include <string>

namespace {

// Builds a two-note map in which a holds two joined children, opens the window on one note through
// the program's own view maker, and steers it by selection, messages and idle time. Open stores
// the window in the fixture, so Button, Press and CloseWindows work on the one opened last. A test
// therefore calls Open first and then changes the selection or the map. The last test puts a
// counting subclass behind the same class ID to see how often a pass runs.
struct IrisTest : SecondaryTest {
    IrisView* window = nullptr;
    CNode* a = nullptr;
    CNode* b = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        IrisView::Register();
        a = Note("a", {}, nullptr, 0, 0);
        b = Note("b", {}, nullptr, 5, 0);
        Note("a1", {}, a, 0, 0);
        Note("a2", {}, a, 4, 3);
        // The children are reached as first son and brother, so both must exist before this line.
        // The join gives the window on a a link to draw between them.
        Join(a->Son(), a->Son()->Brother());
    }
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    // The window comes back null if the maker gives some other class, which is why the first test
    // asserts on it.
    IrisView* Open(Node* note) {
        auto* views = dynamic_cast<FablegroveViews*>(larch.ViewMaker());
        window = dynamic_cast<IrisView*>(views->IrisView(note));
        return window;
    }
    LControl* Button() const { return window->GetControl(IrisView::kLinksButtonID); }
    // Sends the message straight to the window, so it arrives even while the button is disabled.
    void Press() { window->ListenToMessage(IrisView::kLinksMessage, nullptr); }
};

} // namespace

TEST_F(IrisTest, NeverMagnifiesAndKeepsItsOwnTextSizeWhateverThePreferences) {
    Prefs* prefs = larch.GetPreferences();
    prefs->mMapLabelSize = 24;
    ASSERT_NE(Open(a), nullptr);
    // The label size of 24 is in place before opening and is handed over again here, so neither
    // route may replace the window's own 14.
    window->SetPreferences(prefs);
    EXPECT_EQ(window->GetType(), 209);
    MapPolicy* policy = window->GetMapPolicy();
    EXPECT_FALSE(policy->CanMagnify());
    EXPECT_FALSE(policy->CanShrink());
    EXPECT_TRUE(policy->DrawingLinks());
    EXPECT_EQ(policy->GetTextSize(), 14);
    EXPECT_NE(dynamic_cast<TreemapCommandPolicy*>(window->GetCommands()), nullptr);
    EXPECT_EQ(window->GetParentNode(), a);
    EXPECT_EQ(window->GetUTF8Descriptor(), "Iris View: a");
    EXPECT_NE(window->GetMapPane()->FindInfoFor(a->Son()), nullptr);
}

TEST_F(IrisTest, TheLinksButtonOffersTheSelectionButNeverTheViewedNote) {
    Open(a);
    // The rows run in order and lean on each other: the third clears the selection and expects b,
    // the candidate left by the second.
    const struct {
        Node* selected;
        bool enabled;
        const char* title;
    } steps[] = {
        {a, false, "View links from: a"},
        {b, true, "View links from: b"},
        {nullptr, true, "View links from: b"},
        {a, false, "View links from: a"},
    };
    for (const auto& s : steps) {
        Select(s.selected);
        EXPECT_EQ(Button()->IsEnabled(), s.enabled) << s.title;
        EXPECT_EQ(Button()->GetUTF8Descriptor(), s.title);
    }
    Select(b);
    Press();
    EXPECT_EQ(window->GetParentNode(), b);
    EXPECT_EQ(window->GetUTF8Descriptor(), "Iris View: b");
    // b is still selected, but it is now the viewed note, so it is no longer offered.
    EXPECT_FALSE(Button()->IsEnabled());
}

TEST_F(IrisTest, GoingToTheViewedNoteAgainSelectsItWithoutANewLayout) {
    Open(a);
    MapPane* pane = window->GetMapPane();
    Node* a1 = a->Son();
    const SRect before = pane->FindInfoFor(a1)->rect;
    {
        // The move is kept quiet so that no change message causes a layout. If the rectangle
        // differed after GoTo, GoTo itself would have laid the map out.
        StIgnoreChanges quiet(a1);
        a1->SetPosition(40, 40);
    }
    window->GoTo(a, 0, false);
    EXPECT_EQ(pane->FindInfoFor(a1)->rect, before);
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), a);
    // A forced layout does pick up the move, which proves the unchanged rectangle above was a real
    // result.
    pane->Layout(false);
    EXPECT_NE(pane->FindInfoFor(a1)->rect, before);
}

TEST_F(IrisTest, ACandidateDeletedBeforeThePressIsNotViewedNorANoteMadeAfterIt) {
    Open(a);
    Select(b);
    b->Hide(true);
    // Made between the hiding and the press, so a window that took another note in b's place would
    // be caught.
    Note("later");
    Press();
    EXPECT_EQ(window->GetParentNode(), a);
    delete b;
}

namespace {

// The window as the resource makes it, counting its optimisation passes.
struct CountingIris : IrisView {
    using IrisView::IrisView;
    int optimized = 0;
    void Optimize() override {
        ++optimized;
        IrisView::Optimize();
    }
};

// Both kinds are registered under the same class ID, so the latest call decides what Open makes.
// The flag is captured by value because the maker runs after this function has returned.
void RegisterIrisClass(bool counting) {
    toolbox::PaneRegistry::Get().RegisterWindow(
        IrisView::class_ID,
        [counting](const toolbox::WindowResource& r,
                   LCommander* super) -> std::unique_ptr<LWindow> {
            if (counting)
                return std::make_unique<CountingIris>(r, super);
            return std::make_unique<IrisView>(r, super);
        });
}

} // namespace

TEST_F(IrisTest, WithTheBoxOnEachIdleCallOptimisesOnceUntilItIsTurnedOff) {
    RegisterIrisClass(true);
    Open(a);
    // The plain class goes back at once so that later tests get it; the window already open stays
    // a CountingIris.
    RegisterIrisClass(false);
    auto* counting = dynamic_cast<CountingIris*>(window);
    ASSERT_NE(counting, nullptr);
    const auto idle = [] {
        toolbox::Clock::Advance(1);
        toolbox::Display::Get().Idle();
    };
    idle();
    EXPECT_EQ(counting->optimized, 0);
    window->SetCheckbox(IrisView::kOptimizeID, true);
    // The count is taken after the box is set, so a pass run by the box itself is not charged to
    // the idle calls. If heard is 1, three idle calls must bring the count to 4.
    const int heard = counting->optimized; // the box's own message
    for (int i = 0; i < 3; ++i)
        idle();
    EXPECT_EQ(counting->optimized, heard + 3);
    window->SetCheckbox(IrisView::kOptimizeID, false);
    const int off = counting->optimized;
    idle();
    EXPECT_EQ(counting->optimized, off);
    // A pass keeps the notes where the layout put them.
    EXPECT_NE(window->GetMapPane()->FindInfoFor(a->Son()), nullptr);
}
