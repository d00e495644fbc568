// The attribute lists: categories on grey and never chosen by a click, locked built-ins in
// italic, steps that stop at either end, drops that define another document's attribute here
// (once, undoably) and refuse this document's own, the keywords list that takes only rows
// dragged from a key-attributes table, and a cell's whole text however long.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "toolbox/display/DragReference.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/Canvas.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/secondary/AttributeDragTask.h"
#include "windows/secondary/AttributeList.h"
#include "windows/secondary/AttributeViewPanel.h"

#include <memory>

namespace {

using Names = std::vector<std::string>;

// A drag from this program of one item with the flavours of an attribute row.
toolbox::DragReference AttributeRow(const std::string& token, const std::string& name) {
    toolbox::DragReference drag;
    const ItemReference item = drag.AddItem().reference;
    // An empty token leaves out kAttributeFlavor, so the drag carries a name and nothing that
    // identifies the attribute itself. The tests below use that form for a key-attributes row, and
    // both flavours for a row of an attribute list.
    if (!token.empty())
        drag.AddFlavor(item, kAttributeFlavor, token);
    drag.AddFlavor(item, kAttributeTextFlavor, name);
    drag.SetFromThisProcess(true);
    drag.SetAttributes(kDragInsideSenderApplication);
    return drag;
}

// The channels of the list's row in its window's port, left to right along its middle.
std::vector<int> RowPixels(CAttributeList& list, UInt32 row) {
    // Draws on every call, so the pixels show the attribute's state now; a caller can change a
    // flag and read again without rebuilding the list.
    list.Draw();
    Rect cell;
    list.GetLocalCellRect(STableCell(row, 1), cell);
    Point from{SInt16(cell.top), cell.left};
    // Converts the corner in place from the list's coordinates to the port's. The cell rectangle
    // stays local, so only its width is used from here on.
    list.LocalToPortPoint(from);
    const toolbox::Canvas* canvas = list.GetHostWindow()->GetMacPort()->GetCanvas();
    std::vector<int> pixels;
    // Two pixel lines are left out at the top and bottom of the row, which keeps its edges out of
    // the comparison. The last value pushed is therefore the rightmost pixel of the lowest line
    // sampled.
    for (int y = from.v + 2; y < from.v + CAttributeList::kRowHeight - 2; ++y)
        for (int x = from.h; x < from.h + cell.right - cell.left; ++x)
            pixels.push_back(canvas->PixelAt(x, y).r);
    return pixels;
}

TEST_F(AttributeBrowserTest, CategoriesShowOnGreyAndLockedBuiltInsDrawDifferently) {
    Props* props = larch->Attributes();
    // Member is made under Group, and having a child is what turns Group into a category. A child
    // is listed straight after its parent, so Locked comes third.
    props->CreateBasicAttribute("Group", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Member", "Group", true, Attribute::kStringType);
    Attribute* locked = Define(larch, "Locked");
    AttributeView* browser = Browser(doc);
    CAttributeList& list = UserList(browser);
    ASSERT_EQ(Rows(list), (Names{"Group", "Member", "Locked"}));
    // The right end of each row is background only.
    EXPECT_EQ(RowPixels(list, 1).back(), 204);
    // Member is a leaf, so its background is white although its parent's is grey.
    EXPECT_EQ(RowPixels(list, 2).back(), 255);
    // The whole row is compared, since a change of letter style can show at any pixel of the text.
    const std::vector<int> upright = RowPixels(list, 3);
    locked->SetEditable(false);
    EXPECT_NE(RowPixels(list, 3), upright);
    locked->SetEditable(true);
    // Getting back exactly the first pixels shows that the difference came from the editable flag
    // and from nothing else in the redraw.
    EXPECT_EQ(RowPixels(list, 3), upright);
}

TEST_F(AttributeBrowserTest, AClickNeverChoosesACategoryButSelectDoes) {
    Props* props = larch->Attributes();
    props->CreateBasicAttribute("Group", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Member", "Group", true, Attribute::kStringType);
    AttributeView* browser = Browser(doc);
    CAttributeList& list = UserList(browser);
    // Row 1 is the category. Chosen gives "-" when no row is selected.
    Press(list, 1);
    EXPECT_EQ(Chosen(list), "-");
    Press(list, 2);
    EXPECT_EQ(Chosen(list), "Member");
    // A press on the category also leaves an earlier choice alone: Member stays selected rather
    // than being cleared.
    Press(list, 1);
    EXPECT_EQ(Chosen(list), "Member");
    EXPECT_TRUE(list.Select(Find(larch, "Group")));
    EXPECT_EQ(Chosen(list), "Group");
    // The user list has no row for this attribute, so Select reports false.
    EXPECT_FALSE(list.Select(Find(larch, "Name")));
}

TEST_F(AttributeBrowserTest, StepsStopAtEitherEndAndNeedASelection) {
    Define(larch, "Alpha");
    Define(larch, "Beta");
    AttributeView* browser = Browser(doc);
    CAttributeList& list = UserList(browser);
    // With no row selected there is nothing to step from, and the list does not fall back to its
    // first row.
    list.ScrollDown();
    EXPECT_EQ(Chosen(list), "-");
    list.Select(Find(larch, "Alpha"));
    list.ScrollUp();
    EXPECT_EQ(Chosen(list), "Alpha");
    list.ScrollDown();
    // The first step goes from Alpha to Beta; this one is made on the last row and must neither
    // wrap round to Alpha nor clear the selection.
    list.ScrollDown();
    EXPECT_EQ(Chosen(list), "Beta");
}

TEST_F(AttributeBrowserTest, ARowDraggedToAnotherDocumentsListDefinesItThereOnceAndUndoably) {
    LarchDoc* other = NewDocument();
    // Type, sequential flag and default are all set on the source, so that the checks below can
    // tell a full copy from a new attribute that shares only the name.
    Attribute* dragged = Define(other->GetHypertext(), "Pages", Attribute::kNumberType);
    dragged->BeSequential(true);
    dragged->SetDefault(std::string("7"));
    AttributeView* source = Browser(other);
    AttributeView* target = Browser(doc);
    CAttributeList& to = UserList(target);
    const auto posted = CountPosts(doc);

    bool taken = false;
    // The handler has to be in place before the press, because the drag runs inside Press: `taken`
    // is already set when that call returns. The drop is made from within the handler, while the
    // source's drag is still going on.
    display().OnDrag([&](const toolbox::Display::DragRequest& request) {
        toolbox::DragReference drag = toolbox::HeadlessDisplay::ReferenceFor(request);
        taken = display().DropOn(to, drag);
        return toolbox::HeadlessDisplay::DragOutcome{taken, false};
    });
    Press(UserList(source), 1, true);
    ASSERT_TRUE(taken);
    // One post for the whole definition is what lets the single Undo below remove the attribute
    // completely.
    EXPECT_EQ(*posted, 1);
    const Attribute* made = Find(larch, "Pages");
    ASSERT_NE(made, nullptr);
    // The document gets an attribute of its own; sharing the other document's object would tie the
    // two together.
    EXPECT_NE(made, dragged);
    EXPECT_EQ(made->GetType(), Attribute::kNumberType);
    EXPECT_TRUE(made->IsSequential());
    EXPECT_EQ(made->GetDefaultValueAsXML(larch), "7");
    // The target list shows the new row without a change of tab.
    EXPECT_EQ(Rows(to), (Names{"Pages"}));
    Undo(doc);
    EXPECT_EQ(Find(larch, "Pages"), nullptr);
}

TEST_F(AttributeBrowserTest, DropsOfThisDocumentsOwnAttributesAndOnTheBuiltInListAreRefused) {
    Attribute* own = Define(larch, "Own");
    LarchDoc* other = NewDocument();
    Attribute* foreign = Define(other->GetHypertext(), "Foreign");
    AttributeView* browser = Browser(doc);
    // The built-in panel is made when its tab is first shown, so this must come before SystemList
    // is used. The user list can still be reached, and still takes drops, while its tab is hidden.
    browser->ShowPanel(2);
    const auto posted = CountPosts(doc);
    // Both live drags stay in scope to the end of the test, so they outlast every drop that uses
    // their tokens.
    const toolbox::StLiveDrag ownLive(kAttributeFlavor, own);
    const toolbox::StLiveDrag foreignLive(kAttributeFlavor, foreign);
    const struct {
        const char* what;
        CAttributeList* list;
        std::string token, name;
        bool taken;
    } cases[] = {
        {"own, on the user list", &UserList(browser), ownLive.Bytes(), "Own", false},
        {"foreign, on the built-in list", &SystemList(browser), foreignLive.Bytes(), "Foreign",
         false},
        {"a name without the attribute", &UserList(browser), "", "Foreign", false},
        {"foreign, on the user list", &UserList(browser), foreignLive.Bytes(), "Foreign", true},
    };
    // Three cases are refused and the last is taken, so the count after the loop is 1 only if no
    // refused drop posted anything.
    for (const auto& c : cases) {
        toolbox::DragReference drag = AttributeRow(c.token, c.name);
        EXPECT_EQ(Drop(*c.list, drag), c.taken) << c.what;
    }
    EXPECT_EQ(*posted, 1);
}

// A window that records what its attribute list hands it.
struct KeywordsWindow : HypertextView {
    // The answer CanReceiveAttribute gives; the test turns it off to play a window that does not
    // want the attribute.
    bool takes = true;
    std::vector<std::string> asked, received;
    Point at{};
    KeywordsWindow() : HypertextView(1, "keywords", Rect{40, 40, 240, 340}) {}
    bool CanReceiveAttribute(LPane*, Attribute* a) override {
        // Recorded before answering, so a refused attribute shows in `asked` but not in
        // `received`.
        asked.push_back(a->GetName());
        return takes;
    }
    void ReceiveDraggedAttribute(LPane*, Attribute* a, Point where) override {
        received.push_back(a->GetName());
        at = where;
    }
};

TEST_F(AttributeBrowserTest, TheKeywordsListTakesOnlyKeyAttributeRowsItsWindowWants) {
    KeywordsWindow window;
    window.ForHypertext(larch);
    toolbox::PaneResource resource;
    resource.classID = AttributeList::class_ID;
    resource.paneID = 40;
    resource.frame = Rect{0, 0, 200, 150};
    // The window takes ownership of the list through the unique_ptr; the pointer kept here is only
    // borrowed and is valid as long as the window holds the pane.
    auto* list = static_cast<AttributeList*>(
        window.AddSubPane(std::make_unique<AttributeList>(resource, &window)));
    list->SetViewer(&window);
    Attribute* width = Find(larch, "Width");
    const toolbox::StLiveDrag live(kAttributeFlavor, width);

    toolbox::DragReference row = AttributeRow("", "Width");
    EXPECT_FALSE(Drop(*list, row)); // the switch is off
    list->AcceptDrags(1);
    toolbox::DragReference listRow = AttributeRow(live.Bytes(), "Width");
    // The name is the same, but the attribute flavour marks this as a row of an attribute list,
    // which is refused even with the switch on.
    EXPECT_FALSE(Drop(*list, listRow));
    toolbox::DragReference unknown = AttributeRow("", "NoAttributeOfThisName");
    EXPECT_FALSE(Drop(*list, unknown));
    window.takes = false;
    EXPECT_FALSE(Drop(*list, row));
    window.takes = true;
    EXPECT_TRUE(Drop(*list, row));
    // Of the five drops, the first three are turned down before the window is asked: switch off,
    // wrong kind of row, unknown name. The fourth is asked and refused, the fifth asked and
    // received, which gives two entries here and one below.
    EXPECT_EQ(window.asked, (Names{"Width", "Width"}));
    EXPECT_EQ(window.received, (Names{"Width"}));
    list->Append(width);
    // Appending a row does not select it.
    EXPECT_EQ(list->ChosenAttribute(), nullptr);
    EXPECT_TRUE(list->Select(width));
    EXPECT_EQ(list->ChosenAttribute(), width);
}

// A panel of the base's own behaviour, for the table readers.
struct PlainPanel : AttributeViewPanel {
    using AttributeViewPanel::AttributeViewPanel;
    // Installing only sets the hypertext and adds no tables, so the test supplies its own.
    void Install(LBroadcaster*, Hypertext* h) override { ForHypertext(h); }
};

TEST_F(AttributeBrowserTest, ACellsTextIsReadWholeHoweverLong) {
    // 1990 letters and 10 digits make 2000 characters; the digits come last, so text cut short
    // would lose them first.
    const std::string name = std::string(1990, 'n') + "0123456789";
    toolbox::PaneResource resource;
    resource.frame = Rect{0, 0, 200, 200};
    PlainPanel panel(resource, nullptr);
    panel.Install(nullptr, larch);
    auto* texts = static_cast<LColumnView*>(
        panel.AddSubPane(std::make_unique<LColumnView>(50, Rect{0, 0, 100, 100}, 0)));
    // The column goes in before the row, since cell (1, 1) needs both.
    texts->InsertCols(1, 0, nullptr, 0, false);
    // The stored length is 2001 bytes, counting the closing null; the text read back must be the
    // 2000 characters without it.
    texts->InsertRows(1, 0, name.c_str(), UInt32(name.size() + 1), false);
    EXPECT_EQ(panel.GetStringFromTable(50), ""); // nothing selected
    texts->SelectCell(STableCell(1, 1));
    EXPECT_EQ(panel.GetStringFromTable(50), name);
    // Rows count from 1, so row 0 is no cell; that and a null table both give an empty string.
    EXPECT_EQ(panel.GetStringFromTable(texts, STableCell(0, 1)), "");
    EXPECT_EQ(panel.GetStringFromTable(nullptr, STableCell(1, 1)), "");

    Attribute* longOne = Define(larch, name.c_str());
    resource.classID = CAttributeList::class_ID;
    resource.paneID = 51;
    auto* list = static_cast<CAttributeList*>(
        panel.AddSubPane(std::make_unique<CAttributeList>(resource, nullptr)));
    list->Append(longOne);
    // Reading by pane id takes the selected cell, so the row must be chosen first.
    list->Select(longOne);
    EXPECT_EQ(panel.GetStringFromTable(51), name);
    EXPECT_EQ(panel.GetSelectedAttribute(51), longOne);
}

} // namespace
