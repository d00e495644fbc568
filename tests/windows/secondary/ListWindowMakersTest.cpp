// The paths, history and locate windows as the base view set makes them for their kinds, and
// a window resource that lacks a pane the window needs.

#include "windows/secondary/ListWindowsFixture.h"

#include "hypertext/WindowMakers.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/HistoryView.h"
#include "windows/secondary/LocateView.h"
#include "windows/secondary/PathView.h"

#include <functional>
#include <vector>

namespace {

// Makes the path, history and locate windows through the view set and through their own creation
// functions, first from whole window resources and then from cut-down ones. Before each test the
// fixture registers the three view classes and then notes "apple". The new view is kept in the
// inherited window member, and the loops call CloseWindows before the next one is made. The second
// test changes the shared resource store, so each cut-down resource is followed by putting the
// shipped one back.
struct ListWindowMakersTest : ListWindowsTest {
    void SetUp() override {
        ListWindowsTest::SetUp();
        PathView::RegisterClass();
        HistoryView::RegisterClass();
        LocateView::RegisterClass();
        Note("apple");
    }
};

TEST_F(ListWindowMakersTest, TheBaseViewSetMakesEachWindowForItsKind) {
    for (int kind : {PathView::kViewKind, HistoryView::kViewKind, LocateView::kViewKind}) {
        window =
            WindowMakers::Make(WindowMakers::Set::kBase, kind, &larch, larch.FirstNode(), &doc);
        ASSERT_NE(window, nullptr) << kind;
        EXPECT_EQ(window->GetType(), kind);
        EXPECT_TRUE(window->IsVisible()) << kind;
        EXPECT_EQ(window->GetHypertext(), &larch);
        CloseWindows();
    }
}

TEST_F(ListWindowMakersTest, AResourceWithoutARequiredPaneMakesNoWindow) {
    struct Case {
        ResIDT resource;
        PaneIDT pane;
        std::function<HypertextView*()> make;
    };
    // Each case removes one pane; the path window appears three times because it needs three
    // panes, and the lambdas delay creation until the store holds the cut-down resource.
    const std::vector<Case> cases = {
        {PathView::kWindowID, PathView::kPathList,
         [&] { return PathView::CreatePathView(&larch, nullptr, &doc); }},
        {PathView::kWindowID, PathView::kNodeList,
         [&] { return PathView::CreatePathView(&larch, nullptr, &doc); }},
        {PathView::kWindowID, PathView::kRenameField,
         [&] { return PathView::CreatePathView(&larch, nullptr, &doc); }},
        {HistoryView::kWindowID, HistoryView::kNodeList,
         [&] { return HistoryView::HistoryViewer(&larch, &doc); }},
        {LocateView::kWindowID, LocateView::kNodeList,
         [&] { return LocateView::CreateLocateView(&larch, nullptr, &doc); }},
    };
    auto& store = toolbox::ResourceStore::Get();
    for (const Case& c : cases) {
        // Copied by value, since the store's entry is about to be replaced and this copy is what
        // restores it.
        const toolbox::WindowResource shipped = *store.FindWindow(c.resource);
        toolbox::WindowResource bare = shipped;
        std::erase_if(bare.panes, [&](const auto& pane) { return pane.paneID == c.pane; });
        store.AddWindow(bare);
        // Catching the exception here lets the loop go on to the restore below, so the kNodeList
        // case for the path window lacks just that pane and not kPathList as well.
        try {
            window = c.make();
            ADD_FAILURE() << "no exception without pane " << c.pane;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_NilPointer) << c.pane;
        }
        store.AddWindow(shipped);
        CloseWindows();
    }
    // The window the rename button belongs to works without it.
    toolbox::WindowResource noButton = *store.FindWindow(PathView::kWindowID);
    // Must be copied before the erase, while noButton still has all its panes.
    const toolbox::WindowResource shipped = noButton;
    std::erase_if(noButton.panes,
                  [](const auto& pane) { return pane.paneID == PathView::kRenameButton; });
    store.AddWindow(noButton);
    window = PathView::CreatePathView(&larch, nullptr, &doc);
    EXPECT_NE(window, nullptr);
    store.AddWindow(shipped);
}

} // namespace
