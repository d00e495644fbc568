// The links window and its list: a note's links listed, the selected link's fields filled and
// applied, links opened, deleted and reordered by drops, the keys and the press that becomes a
// menu or a drag; every change undone in one step.

#include "windows/secondary/SecondaryFixture.h"

#include "document/LinkTypes.h"
#include "hypertext/WindowMakers.h"
#include "model/FgvLink.h"
#include "model/LinkManager.h"
#include "support/RecordingLauncher.h"
#include "support/TypeKeys.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/Recipient.h"
#include "windows/secondary/CLinkList.h"
#include "windows/secondary/CLinkView.h"
#include "windows/secondary/LinkDragTask.h"
#include "windows/secondary/LinkList.h"
#include "windows/secondary/LinkView.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using toolbox::HeadlessDisplay;
using Texts = std::vector<std::string>;

// A list keeping the text of every column it draws with its rectangle and colour.
template <class List> struct Recording : List {
    struct Column {
        Rect rect;
        std::string text;
        RGBColor colour;
    };
    // Grows with each drawing and is not emptied here, so a test clears it just before the Draw it
    // wants to read.
    std::vector<Column> columns;

    using List::List;
    std::vector<std::string> Drawn() const {
        std::vector<std::string> texts;
        for (const Column& col : columns)
            texts.push_back(col.text);
        return texts;
    }
    // The first row's first columns, from the row's left edge inside its inset; each must
    // span the row's height.
    std::vector<std::pair<int, int>> FirstRowSpans(std::size_t count) const {
        Rect cell;
        this->GetLocalCellRect(STableCell(1, 1), cell);
        // The row's inset is 2 pixels, so a column starting 12 pixels right of the cell's edge is
        // reported as starting at 10.
        const int left = cell.left + 2;
        std::vector<std::pair<int, int>> spans;
        // Stops early if fewer columns were drawn, and the shorter result then fails the caller's
        // comparison.
        for (std::size_t i = 0; i < count && i < columns.size(); ++i) {
            const Rect& r = columns[i].rect;
            spans.emplace_back(r.left - left, r.right - left);
            EXPECT_TRUE(r.top == cell.top && r.bottom == cell.bottom) << i;
        }
        return spans;
    }
    void DrawColumn(const Rect& r, const std::string& utf8, SInt16 just) override {
        // The colour is read at the moment of the call, since the list may set another one for the
        // next column.
        RGBColor colour;
        GetForeColor(&colour);
        columns.push_back({r, utf8, colour});
        List::DrawColumn(r, utf8, just);
    }
};
using RecordingList = Recording<CLinkList>;
using RecordingBaseList = Recording<LinkList>;
// The recording lists have class IDs of their own, so registering them leaves the makers of the
// ordinary lists in place.
constexpr ClassIDT kRecordingList = FourCC("RcLL");
constexpr ClassIDT kRecordingBaseList = FourCC("RbLL");

// Text windows are recorded, not made.
struct RecordingViews : FablegroveViews {
    std::vector<std::string> opened;
    using FablegroveViews::FablegroveViews;
    HypertextView* TextSpace(Node* note) override {
        // A null note is recorded as a dash, so the call is still counted.
        opened.push_back(note ? note->Name() : "-");
        return nullptr;
    }
};

// Opens either window over a recording list.
struct RecordingLinkView : CLinkView {
    // Make takes the window's class and the list's class separately, which lets the real window be
    // built over a recording list. The static cast holds because the window class asked for is
    // CLinkView's own.
    static CLinkView* Open(Hypertext* h, Node* note, LCommander* commander) {
        return static_cast<CLinkView*>(
            Make(h, note, commander, CLinkView::class_ID, kRecordingList));
    }
    static LinkView* OpenBase(Hypertext* h, Node* note, LCommander* commander) {
        return Make(h, note, commander, LinkView::class_ID, kRecordingBaseList);
    }
};

// Holds one window at a time, opened by OpenApp over the application's list or by OpenBase as the
// plain LinkView. Tests act through keys, messages, scripted presses and drags, then compare three
// things that have to agree: the document's links, the list's rows and the fields. Links are
// usually made before the window opens, so that its first listing includes them.
struct LinksWindow : SecondaryTest {
    LinkView* window = nullptr;
    RecordingViews* views = nullptr;
    CNode* note = nullptr;
    CNode* a = nullptr;
    CNode* b = nullptr;
    CNode* c = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        views = new RecordingViews(&larch);
        // The policy must be set before a test opens a window, because OpenBase and the opening of
        // a link's text go through it. The fixture keeps its pointer to read what was opened.
        larch.SetViewPolicy(views);
        CLinkView::RegisterClass();
        auto& panes = toolbox::PaneRegistry::Get();
        panes.RegisterPane(kRecordingList, [](const toolbox::PaneResource& r, LCommander* c) {
            return std::make_unique<RecordingList>(r, c);
        });
        panes.RegisterPane(kRecordingBaseList, [](const toolbox::PaneResource& r, LCommander* c) {
            return std::make_unique<RecordingBaseList>(r, c);
        });
        LinkTypes* types = larch.GetLinkTypes();
        // Name and label differ for both types, cite against cites, so a test can tell which of
        // the two a field or column shows.
        types->Add("agree", "agrees with", RGBColor{0, 0, 0}, "black", true, true, LinkStyle(0));
        types->Add("cite", "cites", RGBColor{0, 0, 0}, "black", true, true, LinkStyle(0));
        note = Note("note", "See the cited passage.");
        a = Note("a");
        b = Note("b");
        c = Note("c");
    }
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    // For a note that gets no window the cast of null is null, so the stored pointer is cleared as
    // well.
    LinkView* OpenBase(Node* n) {
        window = dynamic_cast<LinkView*>(views->LinkView(n));
        return window;
    }
    CLinkView* OpenApp(Node* n) {
        auto* view = RecordingLinkView::Open(&larch, n, &doc);
        window = view;
        return view;
    }
    LinkList* List() const { return window->GetList(); }
    // Null when the window was opened over another kind of list, such as the base window's.
    RecordingList* Recorded() const { return dynamic_cast<RecordingList*>(List()); }
    Link* Typed(Node* from, Node* to, const std::string& type) {
        Link* link = Join(from, to);
        link->SetName(type);
        return link;
    }
    // The listed rows' destinations, from the top.
    Texts Rows() const {
        Texts names;
        for (UInt32 row = 1; row <= List()->CountRows(); ++row) {
            const Link* link = List()->GetLink(STableCell(row, 1));
            // A row whose link or destination is gone gives a question mark, so the rows after it
            // keep their places.
            names.push_back(link && link->DestNode() ? link->DestNode()->Name() : "?");
        }
        return names;
    }
    // The note's links in the document's priority order.
    Texts Order() const {
        Texts names;
        for (const Link* link : note->OutboundLinks())
            names.push_back(link->DestNode()->Name());
        return names;
    }
    void SelectRow(UInt32 row) { List()->SelectCell(STableCell(row, 1)); }
    std::string Field(PaneIDT id) const { return window->GetUTF8EditText(id); }
    void Type(PaneIDT id, const std::string& text) { window->SetUTF8EditText(id, text); }
    bool ChangeEnabled() const { return window->GetControl(LinkView::kChangeID)->IsEnabled(); }
    void Press(unsigned char key) { window->HandleKeyPress(testsupport::KeyDown(key)); }
    void Undo() { doc.DispatchCommand(cmd_Undo, nullptr); }
    // A row's middle, a few pixels below or above it, in the list's and global coordinates.
    Point InRow(UInt32 row, int dv = 0) const {
        Rect r;
        List()->GetLocalCellRect(STableCell(row, 1), r);
        // A Point takes the vertical value first. The 40 pixels from the left edge put the press
        // inside the row's contents.
        return Point{SInt16((r.top + r.bottom) / 2 + dv), SInt16(r.left + 40)};
    }
    Point Global(Point local) const {
        // Both conversions change the point in place and must run in this order, since the second
        // starts from port coordinates.
        List()->LocalToPortPoint(local);
        List()->PortToGlobalPoint(local);
        return local;
    }
    // A press on the row: held still, moved by four pixels, or let go at once.
    enum class Hand { Still, Moved, Quick };
    // The mouse script decides how the list reads the press. Still reports the button down with no
    // later change, Quick lets go one tick later, and Moved keeps it down at a second point. That
    // point is five pixels to the right, so 100 becomes 105, unless moveTo gives another; a moveTo
    // of 0, 0 counts as not given.
    void PressRow(UInt32 row, Hand hand, UInt16 modifiers = 0, Point moveTo = {}) {
        const Point local = InRow(row);
        const Point at = Global(local);
        const UInt32 now = toolbox::Clock::Ticks();
        auto& screen = HeadlessDisplay::Get();
        if (hand == Hand::Still)
            screen.ScriptMouse({{now, at, true}});
        else if (hand == Hand::Quick)
            screen.ScriptMouse({{now, at, true}, {now + 1, at, false}});
        else
            screen.ScriptMouse(
                {{now, at, true},
                 {now + 1, moveTo.h || moveTo.v ? Global(moveTo) : Point{at.v, SInt16(at.h + 5)},
                  true}});
        SMouseDownEvent press;
        press.whereLocal = local;
        List()->LocalToPortPoint(press.whereLocal);
        press.wherePort = press.whereLocal;
        // The conversion above used this field as its working copy, so the local point is put back
        // after wherePort has been taken from it.
        press.whereLocal = local;
        press.macEvent.what = mouseDown;
        press.macEvent.where = at;
        press.macEvent.when = now;
        press.macEvent.modifiers = modifiers;
        toolbox::Clock::Advance(100); // no double click with the press before
        List()->Click(press);
    }
    // Drags started from a list end with a drop on `target` at the point of its own.
    void DropDragsOn(LPane& target, Point local) {
        // The handler runs later, when a press starts a drag. It copies the point but refers to
        // the target, which must therefore still exist at that time.
        HeadlessDisplay::Get().OnDrag([&target, local](const auto& request) {
            toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
            Point at = local;
            target.LocalToPortPoint(at);
            target.PortToGlobalPoint(at);
            drag.SetMouseLocation(at);
            return HeadlessDisplay::DragOutcome{HeadlessDisplay::Get().DropOn(target, drag), false};
        });
    }
};

// Opening and listing

TEST_F(LinksWindow, OpensForANoteButNeverForTheRoot) {
    // The root gets no window by either route, the view set's or CreateLinkView.
    EXPECT_EQ(OpenBase(root), nullptr);
    EXPECT_EQ(CLinkView::CreateLinkView(&larch, root, &doc), nullptr);
    ASSERT_NE(OpenBase(note), nullptr);
    EXPECT_EQ(window->GetType(), 11);
    EXPECT_EQ(window->GetUTF8Descriptor(), "Links: note");
    EXPECT_EQ(window->GetParentNode(), note);
    EXPECT_DOUBLE_EQ(window->ScaleFactor(), 0.5);
    // Going to the root leaves it as it was.
    window->GoTo(root, 0, false);
    // The refused move keeps the window on note, with no need to open it again.
    EXPECT_EQ(window->GetParentNode(), note);
    // The application's view set makes its own window.
    HypertextView* made = WindowMakers::Make(WindowMakers::Set::kApplication, 11, &larch, a, &doc);
    EXPECT_NE(dynamic_cast<CLinkView*>(made), nullptr);
    // The two view sets give different classes for the same window type: the fixture's policy
    // makes a plain LinkView, the application's a CLinkView.
    EXPECT_EQ(dynamic_cast<CLinkView*>(window), nullptr);
    // This window was never stored in the fixture, so CloseWindows would not reach it.
    if (made)
        made->DoClose();
}

TEST_F(LinksWindow, ANoteWithoutLinksShowsNothingToChange) {
    // Gives the document a link between two other notes, so an empty list shows that just the
    // window's own note counts.
    Join(a, b);
    ASSERT_NE(OpenApp(note), nullptr);
    EXPECT_EQ(List()->CountRows(), 0u);
    EXPECT_EQ(Field(LinkView::pathPaneID), "");
    EXPECT_FALSE(ChangeEnabled());
    EXPECT_EQ(List()->SelectedLink(), nullptr);
}

TEST_F(LinksWindow, ListsTheShownLinksInPriorityOrderAndKeepsTheSelection) {
    Link* toA = Join(note, a);
    CNode* gone = Note("gone");
    Join(note, gone);
    Link* toB = Typed(note, b, "prototype");
    Link* web = Join(note, c);
    web->SetURL("http://example.com/");
    Join(a, note); // inbound: not this window's
    // Hidden before the window opens, so the second of the four outgoing links is left out of the
    // first listing.
    gone->Hide(true);
    ASSERT_NE(OpenApp(note), nullptr);
    EXPECT_EQ(Rows(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(List()->GetLink(STableCell(1, 1)), toA);

    SelectRow(2);
    EXPECT_EQ(List()->SelectedLink(), toB);
    // A links change for any note rebuilds the list; the selected link stays selected, at its
    // new row now that the hidden note's link shows again.
    Show(gone);
    // The change is sent through a, which is not the window's note. toB goes from row 2 to row 3,
    // and the selection follows the link and not the row number.
    a->Changed(Node::kChangeLinks);
    EXPECT_EQ(Rows(), (Texts{"a", "gone", "b", "c"}));
    EXPECT_EQ(List()->SelectedLink(), toB);
    EXPECT_EQ(Field(LinkView::pathPaneID), "prototype");
}

// The fields

TEST_F(LinksWindow, FillsTheFieldsFromTheSelectedLink) {
    Link* plain = Typed(note, a, "agree");
    plain->SetTitle("Title");
    plain->SetCSSClass("quote");
    plain->SetStyle(LinkStyle(LinkStyle::kCurved | LinkStyle::kBold));
    Link* web = Typed(note, b, "cite");
    web->SetURL("http://example.com/");
    web->SetTarget("_blank");
    web->SetStyle(LinkStyle(LinkStyle::kDotted));
    Link* bare = Join(note, c);
    bare->SetStyle(LinkStyle(LinkStyle::kLinear));
    ASSERT_NE(OpenApp(note), nullptr);
    // Nothing is selected yet, so the type pop-up starts disabled, and it is disabled again when
    // the selection is cleared at the end.
    LPopupButton* types = window->GetPopupButton(LinkView::kTypePopupID);
    EXPECT_FALSE(types->IsEnabled());

    struct Case {
        UInt32 row;
        std::string type, url, target, title, cssClass;
        int style;
        bool webGroup;
        int typeItem; // the pop-up's item: the type whose label is the link's
    };
    // The order of the rows matters. Row 3 has no type and expects pop-up item 2, the same item
    // row 2 showed before it. The dotted style of row 2 has no item of its own and shows as item
    // 1.
    const Case cases[] = {
        {1, "agree", "", "", "Title", "quote", 6, false, 1},
        {2, "cite", "http://example.com/", "_blank", "", "", 1, true, 2},
        {3, "", "", "", "", "", 3, false, 2},
    };
    for (const Case& k : cases) {
        SelectRow(k.row);
        EXPECT_EQ(Field(LinkView::pathPaneID), k.type) << k.row;
        EXPECT_EQ(Field(LinkView::kURLID), k.url) << k.row;
        EXPECT_EQ(Field(LinkView::kTargetID), k.target) << k.row;
        EXPECT_EQ(Field(LinkView::kTitleID), k.title) << k.row;
        EXPECT_EQ(Field(LinkView::kClassID), k.cssClass) << k.row;
        EXPECT_EQ(window->GetCurrentMenuItem(LinkView::styleID), k.style) << k.row;
        // The web fields are enabled just for the link that has an address, so they go on for row
        // 2 and off again for row 3.
        EXPECT_EQ(window->GetPane(LinkView::kWebGroupID)->IsEnabled(), k.webGroup) << k.row;
        EXPECT_EQ(types->GetValue(), k.typeItem) << k.row;
        EXPECT_TRUE(ChangeEnabled());
        EXPECT_TRUE(types->IsEnabled());
    }
    EXPECT_EQ(window->GetUTF8PopupButtonChoice(LinkView::kTypePopupID), "cite");
    // The application's window shows no guard.
    EXPECT_FALSE(window->GetPane(LinkView::kGuardID)->IsVisible());
    EXPECT_FALSE(window->GetPane(LinkView::kGuardLabelID)->IsVisible());

    List()->UnselectAllCells();
    EXPECT_EQ(Field(LinkView::pathPaneID), "");
    EXPECT_EQ(Field(LinkView::kTitleID), "");
    EXPECT_FALSE(ChangeEnabled());
    EXPECT_FALSE(types->IsEnabled());
}

TEST_F(LinksWindow, ChangeAppliesTheFieldsAsOneUndoableEdit) {
    Link* link = Typed(note, a, "agree");
    // This window hides the guard, so the edit must carry it over unchanged; it is checked after
    // the change.
    link->SetGuard("$Checked");
    link->SetStyle(LinkStyle(LinkStyle::kDashed));
    Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    SelectRow(1);

    // The pop-up changes only the field.
    window->SelectPopupButtonChoice(LinkView::kTypePopupID, 2);
    EXPECT_EQ(Field(LinkView::pathPaneID), "cite");
    EXPECT_EQ(link->Name(), "agree");

    Type(LinkView::kTitleID, "A title");
    Type(LinkView::kClassID, "strong");
    Type(LinkView::kURLID, "http://ignored.example/"); // not a web link: stays none
    // 13 is Return, which applies the fields as the Change button does.
    Press(13);
    EXPECT_EQ(link->Name(), "cite");
    EXPECT_EQ(link->Title(), "A title");
    EXPECT_EQ(link->GetCSSClass(), "strong");
    EXPECT_EQ(link->URL(), "");
    EXPECT_FALSE(link->IsWebLink());
    EXPECT_EQ(link->Guard(), "$Checked");
    // A style the pop-up has no item for, left alone, is kept.
    EXPECT_EQ(link->GetStyleImmediate(), LinkStyle(LinkStyle::kDashed));
    // Selected again, with the new values.
    EXPECT_EQ(List()->SelectedLink(), link);
    EXPECT_EQ(Field(LinkView::kTitleID), "A title");

    // A single undo has to take back type, title and class together; three separate edits would
    // leave some of them changed.
    Undo();
    EXPECT_EQ(link->Name(), "agree");
    EXPECT_EQ(link->Title(), "");
    EXPECT_EQ(link->GetCSSClass(), "");
    EXPECT_EQ(link->GetStyleImmediate(), LinkStyle(LinkStyle::kDashed));
    // The field is read again too: after an undo the window must show the old type, not the text
    // that was applied.
    EXPECT_EQ(Field(LinkView::pathPaneID), "agree");
}

TEST_F(LinksWindow, TheTypeFieldTakesALabelANameOrANewType) {
    Link* link = Join(note, a);
    ASSERT_NE(OpenApp(note), nullptr);
    SelectRow(1);
    struct Case {
        // cites is a label and becomes the type cite, agree is already a name, and refutes matches
        // neither, so it is added to the document as a new type.
        std::string typed, type;
    } const cases[] = {{"cites", "cite"}, {"agree", "agree"}, {"refutes", "refutes"}};
    for (const Case& k : cases) {
        Type(LinkView::pathPaneID, k.typed);
        window->ListenToMessage(LinkView::kChangeID, nullptr);
        EXPECT_EQ(link->Name(), k.type) << k.typed;
    }
    EXPECT_TRUE(larch.GetLinkTypes()->Has("refutes"));
}

TEST_F(LinksWindow, StyleItemsGiveTheirStyles) {
    Link* link = Join(note, a);
    // Starting from a curved link makes the zero style of item 1 a real change and not the value
    // it already had.
    link->SetStyle(LinkStyle(LinkStyle::kCurved));
    ASSERT_NE(OpenApp(note), nullptr);
    const std::pair<int, unsigned long> items[] = {
        {1, 0},
        {2, 0},
        {3, LinkStyle::kLinear},
        {4, LinkStyle::kCurved},
        {5, LinkStyle::kLinear | LinkStyle::kBold},
        {6, LinkStyle::kCurved | LinkStyle::kBold},
    };
    for (const auto& [item, bits] : items) {
        // Selected again in every round, so the fields are filled from the link before the next
        // item is chosen.
        SelectRow(1);
        window->SelectPopupButtonChoice(LinkView::styleID, item);
        window->ListenToMessage(LinkView::kChangeID, nullptr);
        EXPECT_EQ(link->GetStyleImmediate().AsInt(), bits) << item;
        // Items 1 and 2 both store 0, so the style cannot tell them apart, and the pop-up shows
        // item 1 when it is read back.
        EXPECT_EQ(window->GetCurrentMenuItem(LinkView::styleID), item == 2 ? 1 : item);
    }
}

TEST_F(LinksWindow, TextTheFieldsCannotHoldSurvivesAnEdit) {
    Link* link = Typed(note, a, "\xE2\x86\x92 leads"); // an arrow
    link->SetTitle("\xE6\x9D\xB1\xE4\xBA\xAC");        // two Han characters
    link->SetCSSClass("\xF0\x9F\x99\x82");             // an emoji
    link->SetURL("http://example.com/\xC3\xA9");
    // Longer than a field holds, with a tab, a line break and a return in it.
    const std::string target = std::string(300, 'x') + "\t\n\r\x01end";
    link->SetTarget(target);
    ASSERT_NE(OpenApp(note), nullptr);
    SelectRow(1);
    // Nothing was typed before this change, so the values must stay the link's own and must not be
    // replaced by what the fields were able to show.
    window->ListenToMessage(LinkView::kChangeID, nullptr);
    EXPECT_EQ(link->Target(), target);
    EXPECT_EQ(link->Name(), "\xE2\x86\x92 leads");
    EXPECT_EQ(link->Title(), "\xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(link->GetCSSClass(), "\xF0\x9F\x99\x82");
    EXPECT_EQ(link->URL(), "http://example.com/\xC3\xA9");
    // Text the user typed is taken as typed.
    Type(LinkView::kTitleID, "caf\xC3\xA9");
    window->ListenToMessage(LinkView::kChangeID, nullptr);
    // The accented letter is two bytes in UTF-8 and must come back from the field as the same two
    // bytes.
    EXPECT_EQ(link->Title(), "caf\xC3\xA9");
}

// The address and title have no part in this window's edit, so they must come through it
// unchanged. The style is curved beforehand and normal afterwards.
TEST_F(LinksWindow, TheBaseWindowChangesTypeAndGuardOnly) {
    Link* link = Typed(note, a, "agree");
    link->SetURL("http://example.com/");
    link->SetTitle("kept");
    link->SetStyle(LinkStyle(LinkStyle::kCurved));
    ASSERT_NE(OpenBase(note), nullptr);
    EXPECT_FALSE(ChangeEnabled());
    SelectRow(1);
    EXPECT_EQ(Field(LinkView::pathPaneID), "agree");
    EXPECT_EQ(Field(LinkView::kGuardID), "");
    Type(LinkView::pathPaneID, "cite");
    Type(LinkView::kGuardID, "$Ready");
    Press(13);
    // The type and the guard are typed into separate fields and applied by the one Return.
    EXPECT_EQ(link->Name(), "cite");
    EXPECT_EQ(link->Guard(), "$Ready");
    EXPECT_EQ(link->URL(), "http://example.com/");
    EXPECT_EQ(link->Title(), "kept");
    EXPECT_TRUE(link->GetStyleImmediate().IsNormal());
    EXPECT_EQ(Field(LinkView::kGuardID), "$Ready");
}

// Opening and deleting

TEST_F(LinksWindow, OpensAWebAddressOrTheDestinationsText) {
    Join(note, a);
    Link* web = Join(note, b);
    web->SetURL("http://example.com/page");
    ASSERT_NE(OpenApp(note), nullptr);
    // Records addresses in place of opening them. It must exist before the first double click.
    testsupport::StRecordingLauncher launcher;
    SelectRow(2);
    window->ListenToMessage(LinkView::kDoubleClickMessage, List());
    EXPECT_EQ(launcher.opened, (Texts{"http://example.com/page"}));
    SelectRow(1);
    window->ListenToMessage(LinkView::kDoubleClickMessage, List());
    // Still 1, so the link without an address went to the text window's maker and not to the
    // launcher.
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(views->opened, (Texts{"a"}));
    // With nothing selected nothing opens.
    List()->UnselectAllCells();
    // Both counts would grow if the window remembered the last link, so the cleared selection must
    // be what it looks at.
    window->ListenToMessage(LinkView::kDoubleClickMessage, List());
    EXPECT_EQ(views->opened.size(), 1u);
}

TEST_F(LinksWindow, DeletesTheSelectedLinkAndUndoPutsItBack) {
    Join(note, a);
    Link* toB = Join(note, b);
    Join(note, c);
    ASSERT_NE(OpenApp(note), nullptr);
    // 8 is Backspace. This press comes before any row is selected, so it must leave the three
    // links as they are.
    Press(8); // nothing selected: nothing deleted
    EXPECT_EQ(Order(), (Texts{"a", "b", "c"}));
    SelectRow(2);
    // Starts as false, so the true below has to be written by the window.
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    window->FindCommandStatus(cmd_Clear, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    Press(8);
    EXPECT_EQ(Order(), (Texts{"a", "c"}));
    EXPECT_FALSE(larch.Links()->Has(toB));
    EXPECT_EQ(Rows(), (Texts{"a", "c"}));
    // The selection is not handed on to the row that moves up, so a second press would not delete
    // c by accident.
    EXPECT_EQ(List()->SelectedLink(), nullptr);
    EXPECT_EQ(Field(LinkView::pathPaneID), "");
    EXPECT_FALSE(ChangeEnabled());
    Undo();
    // The link returns to the middle, so Undo restores its priority and does not add it at the
    // end.
    EXPECT_EQ(Order(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Rows(), (Texts{"a", "b", "c"}));

    // Forward delete and the Clear command do the same.
    SelectRow(1);
    // Leaves b and c, so selecting row 1 again aims the Clear command at b.
    Press(0x7F);
    EXPECT_EQ(Order(), (Texts{"b", "c"}));
    SelectRow(1);
    window->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_EQ(Order(), (Texts{"c"}));
}

TEST_F(LinksWindow, AReadOnlyDocumentHidesTheEditingAreaAndEditsNothing) {
    Link* link = Typed(note, a, "agree");
    Join(note, b);
    // Set before opening, since the layout checked below belongs to a window that starts out
    // read-only.
    doc.readOnly = true;
    ASSERT_NE(OpenApp(note), nullptr);
    EXPECT_FALSE(window->GetPane(LinkView::kEditingAreaID)->IsVisible());
    EXPECT_FALSE(window->GetPane(LinkView::kChangeID)->IsVisible());
    const Rect area = window->GetPane(LinkView::kListAreaID)->GetFrame();
    const Rect editing = window->GetPane(LinkView::kEditingAreaID)->GetFrame();
    // The list's area takes over the room of the hidden editing area, less 32 pixels. With an
    // editing area 100 pixels high it would be 220 + 100 - 32 = 288.
    EXPECT_EQ(area.bottom - area.top, 220 + (editing.bottom - editing.top) - 32);
    // The list has to grow with the area that holds it, otherwise the space gained would stay
    // blank.
    EXPECT_EQ(List()->GetFrame().bottom - List()->GetFrame().top, area.bottom - area.top);

    SelectRow(1);
    // Text is put into the hidden field so that a change slipping through would show up in the
    // link's type.
    Type(LinkView::pathPaneID, "cite");
    for (unsigned char key : {8, 0x7F, 13})
        Press(key);
    window->ObeyCommand(cmd_Clear, nullptr);
    window->ListenToMessage(LinkView::kChangeID, nullptr);
    EXPECT_EQ(Order(), (Texts{"a", "b"}));
    EXPECT_EQ(link->Name(), "agree");
    // Starts as true, so the window has to switch Clear off and cannot just leave the value alone.
    bool enabled = true, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    window->FindCommandStatus(cmd_Clear, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
}

// Keys

TEST_F(LinksWindow, KeysMoveTheSelectionWithinTheList) {
    std::vector<Node*> targets;
    // The targets are kept in the order of the rows, so row n leads to targets[n - 1].
    for (int i = 0; i < 30; ++i) {
        targets.push_back(Note(("n" + std::to_string(i)).c_str()));
        Join(note, targets.back());
    }
    ASSERT_NE(OpenBase(note), nullptr);
    LinkList* list = List();
    // A fixed height makes the page size predictable: the number of whole rows that fit in the
    // frame. A frame 200 pixels high would give 10.
    list->SetRowHeight(20, 1, list->CountRows());
    const UInt32 page = UInt32((list->GetFrame().bottom - list->GetFrame().top) / 20);

    // With nothing selected, nothing moves.
    for (unsigned char key : {30, 31, 11, 12, 1, 4})
        Press(key);
    EXPECT_EQ(list->SelectedLink(), nullptr);

    struct Case {
        unsigned char key;
        UInt32 from, to;
    } const cases[] = {
        {31, 1, 2},          {30, 2, 1}, {30, 1, 1}, {12, 1, 1 + page},
        {11, 20, 20 - page}, {4, 3, 30}, {1, 29, 1}, {12, 28, 30},
    };
    for (const Case& k : cases) {
        // The old selection is cleared first, since the test reads the first selected cell and a
        // row left over from the round before could be found instead.
        list->UnselectAllCells();
        SelectRow(k.from);
        Press(k.key);
        STableCell cell;
        ASSERT_TRUE(list->GetFirstSelectedCell(cell));
        EXPECT_EQ(cell.row, k.to) << int(k.key) << " from " << k.from;
        // The fields follow the selection.
        EXPECT_EQ(list->SelectedLink()->DestNode(), targets[k.to - 1]);
    }
    // Rows of no height page by 16.
    list->SetRowHeight(0, 1, list->CountRows());
    list->UnselectAllCells();
    SelectRow(2);
    Press(12);
    EXPECT_EQ(list->SelectedLink()->DestNode(), targets[17]);
}

// Drops

TEST_F(LinksWindow, ADroppedLinkMovesBeforeOrAfterTheRowItLandsOn) {
    Join(note, a);
    Join(note, b);
    Join(note, c);
    ASSERT_NE(OpenApp(note), nullptr);
    struct Case {
        UInt32 dragged;
        UInt32 onto;
        int dv; // from the row's middle
        Texts order;
        bool taken;
    } const cases[] = {
        {3, 1, -3, {"c", "a", "b"}, true},  // upper half: just before
        {1, 2, 3, {"b", "a", "c"}, true},   // lower half: just after
        {2, 2, 0, {"a", "b", "c"}, false},  // its own row: nothing
        {1, 3, 200, {"b", "c", "a"}, true}, // below the last row: the last row
    };
    for (const Case& k : cases) {
        // The drop must be set up before the press, because the drag runs from start to end inside
        // PressRow.
        DropDragsOn(*List(), InRow(k.onto, k.dv));
        PressRow(k.dragged, Hand::Moved);
        ASSERT_EQ(HeadlessDisplay::Get().Drags().size(), 1u) << k.dragged;
        // The document's order is checked first and the list's rows next: the drop changes the
        // links, and the window must then show the new order.
        EXPECT_EQ(Order(), k.order) << k.dragged << " onto " << k.onto;
        EXPECT_EQ(Rows(), k.order);
        EXPECT_EQ(List()->InsertionRow(), 0u); // the indicator is gone with the drag
        // One undo puts the order back.
        if (k.taken)
            Undo();
        EXPECT_EQ(Order(), (Texts{"a", "b", "c"}));
        // Clears the recorded drags, so that the count of 1 is right again in the next round.
        HeadlessDisplay::Get().Reset();
    }
}

TEST_F(LinksWindow, ALinkFromAnotherNoteOrDocumentIsRefused) {
    Join(note, a);
    Join(note, b);
    Link* elsewhere = Join(a, b);
    // A second document with its own notes, so foreign is a valid link that the window's document
    // does not hold.
    Larch other(nullptr);
    Node* o1 = CNode::Create("o1", other.Root(), nullptr, 0, 0, true);
    Node* o2 = CNode::Create("o2", other.Root(), nullptr, 0, 0, true);
    LinkRecord record;
    record.mSource = o1;
    record.mDest = o2;
    Link* foreign = other.CreateLink(record);
    ASSERT_NE(OpenApp(note), nullptr);
    const unsigned long before = larch.Links()->PriorityOf(elsewhere);
    for (Link* link : {foreign, elsewhere}) {
        // Starts as true, so the handler has to run and the drop has to be refused for the check
        // below to pass.
        bool taken = true;
        HeadlessDisplay::Get().OnDrag([this, &taken](const auto& request) {
            toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
            drag.SetMouseLocation(Global(InRow(1, 3)));
            taken = HeadlessDisplay::Get().DropOn(*List(), drag);
            return HeadlessDisplay::DragOutcome{taken, false};
        });
        EventRecord event{};
        // The list can start drags just for its own rows, so these links are offered by a drag
        // task built by hand.
        LinkDragTask(event, link, Rect{0, 0, 10, 10}).DoDrag();
        EXPECT_FALSE(taken);
    }
    EXPECT_EQ(Order(), (Texts{"a", "b"}));
    // A refusal must not renumber anything in either document, so the priority of each link is
    // compared too.
    EXPECT_EQ(larch.Links()->PriorityOf(elsewhere), before);
    EXPECT_EQ(other.Links()->PriorityOf(foreign), 1u);
}

TEST_F(LinksWindow, TheIndicatorFollowsTheDragAndLeavesWithIt) {
    Join(note, a);
    Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    auto& screen = HeadlessDisplay::Get();
    // Holds the marked row and side after each step. The points are the upper half of row 1, its
    // lower half, and the lower half of row 2.
    std::vector<std::pair<UInt32, SInt32>> seen;
    screen.OnDrag([&](const auto& request) {
        toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
        for (const Point p : {InRow(1, -3), InRow(1, 3), InRow(2, 3)}) {
            drag.SetMouseLocation(Global(p));
            screen.DragOver(*List(), drag);
            seen.emplace_back(List()->InsertionRow(), List()->InsertionSide());
        }
        // Leaving the list must reset both values, giving row 0 and no side, though nothing was
        // dropped.
        screen.DragAway();
        seen.emplace_back(List()->InsertionRow(), List()->InsertionSide());
        return HeadlessDisplay::DragOutcome{};
    });
    PressRow(1, Hand::Moved);
    using S = std::pair<UInt32, SInt32>;
    EXPECT_EQ(seen, (std::vector<S>{{1, LinkList::kAbove},
                                    {1, LinkList::kBelow},
                                    {2, LinkList::kBelow},
                                    {0, LinkList::kNoSide}}));
}

TEST_F(LinksWindow, TheIndicatorIsDrawnOnTheRowEdgeAndLeavesNoTrace) {
    Join(note, a);
    Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    // The test reads real pixels, so the window has to be shown and drawn before there is anything
    // to compare.
    window->Show();
    List()->Draw();
    const toolbox::Canvas* canvas = window->GetMacPort()->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    // The list's pixels, as the port holds them.
    auto pixels = [&] {
        Rect frame;
        List()->CalcPortFrameRect(frame);
        std::vector<std::uint32_t> all;
        // The frame can reach past the canvas, so both loops stop at whichever edge comes first.
        for (int y = frame.top; y < std::min<int>(frame.bottom, canvas->Height()); ++y)
            for (int x = frame.left; x < std::min<int>(frame.right, canvas->Width()); ++x) {
                const auto p = canvas->PixelAt(x, y);
                // Packs the three colour bytes into one number, so red 1, green 2 and blue 3
                // become 65536 + 512 + 3 = 66051 and one comparison covers the pixel.
                all.push_back(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
            }
        return all;
    };
    auto changed = [](const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>& y) {
        int n = 0;
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            n += x[i] != y[i];
        return n;
    };
    SelectRow(2); // the press below keeps it selected
    List()->Draw();
    // Taken after row 2 is selected, so its highlight is part of the reference and does not count
    // as a change.
    const auto clean = pixels();
    auto& screen = HeadlessDisplay::Get();
    std::vector<std::vector<std::uint32_t>> seen;
    screen.OnDrag([&](const auto& request) {
        toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
        drag.SetMouseLocation(Global(InRow(1, 3)));
        screen.DragOver(*List(), drag);
        seen.push_back(pixels());
        // Drawn again while a drag shows it, the list keeps showing it.
        List()->Draw();
        // The indicator must be neither lost nor drawn twice here. If it were inverted a second
        // time, for example, it would vanish and differ from the first picture.
        seen.push_back(pixels());
        // Row 2's top is row 1's bottom: the same edge.
        drag.SetMouseLocation(Global(InRow(2, -3)));
        screen.DragOver(*List(), drag);
        seen.push_back(pixels());
        screen.DragAway();
        seen.push_back(pixels());
        return HeadlessDisplay::DragOutcome{};
    });
    PressRow(2, Hand::Moved);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_GT(changed(seen[0], clean), 50); // the grey line and the arrowheads
    EXPECT_EQ(changed(seen[1], seen[0]), 0);
    EXPECT_EQ(changed(seen[2], seen[0]), 0);
    // Pixel for pixel the same as before the drag, so removing the indicator restores what lay
    // under it, the text and the highlight included.
    EXPECT_EQ(changed(seen[3], clean), 0);
}

// Presses

TEST_F(LinksWindow, APressHeldStillShowsTheMenuAMoveDragsAQuickClickSelects) {
    Join(note, a);
    Link* toB = Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    auto& screen = HeadlessDisplay::Get();

    // The button comes up before a hold or a move is seen, so neither a menu nor a drag may start.
    PressRow(2, Hand::Quick);
    EXPECT_EQ(List()->SelectedLink(), toB);
    EXPECT_TRUE(screen.ShownPopUps().empty());
    EXPECT_TRUE(screen.Drags().empty());

    PressRow(1, Hand::Moved);
    ASSERT_EQ(screen.Drags().size(), 1u);
    const auto& drag = screen.Drags()[0];
    ASSERT_EQ(drag.items.size(), 1u);
    Rect row;
    List()->GetLocalCellRect(STableCell(1, 1), row);
    const Point topLeft = Global(Point{row.top, row.left});
    // The outline is one pixel larger than the row on each side, so a row 16 pixels high gives an
    // outline of 18.
    EXPECT_EQ(drag.outline.top, topLeft.v - 1);
    EXPECT_EQ(drag.outline.left, topLeft.h - 1);
    EXPECT_EQ(drag.outline.bottom - drag.outline.top, row.bottom - row.top + 2);
    EXPECT_TRUE(screen.ShownPopUps().empty());

    // Held still: the menu; its Delete reaches the window.
    screen.QueuePopUpChoice(1);
    PressRow(2, Hand::Still);
    ASSERT_EQ(screen.ShownPopUps().size(), 1u);
    EXPECT_EQ(screen.ShownPopUps()[0].menuID, LinkList::kMenuID);
    EXPECT_EQ(Order(), (Texts{"a"}));

    // A contextual click shows it at once.
    screen.QueuePopUpChoice(0);
    // Even the quick press shows the menu when Control is down, with no wait for a hold. The drag
    // count stays at 1, left from the earlier move.
    PressRow(1, Hand::Quick, controlKey);
    EXPECT_EQ(screen.ShownPopUps().size(), 2u);
    EXPECT_EQ(screen.Drags().size(), 1u);
}

// The three presses are the ones that give a menu, a drag and a contextual menu in a document that
// can be edited. Here each may do no more than select.
TEST_F(LinksWindow, InAReadOnlyDocumentAPressOnlySelects) {
    Join(note, a);
    Link* toB = Join(note, b);
    doc.readOnly = true;
    ASSERT_NE(OpenApp(note), nullptr);
    auto& screen = HeadlessDisplay::Get();
    PressRow(2, Hand::Still);
    PressRow(2, Hand::Moved);
    PressRow(2, Hand::Quick, controlKey);
    EXPECT_EQ(List()->SelectedLink(), toB);
    EXPECT_TRUE(screen.ShownPopUps().empty());
    EXPECT_TRUE(screen.Drags().empty());
}

TEST_F(LinksWindow, TheDragCarriesOnlyAToken) {
    Link* link = Join(note, a);
    EventRecord event{};
    LinkDragTask task(event, link, Rect{0, 0, 16, 100});
    std::string carried;
    HeadlessDisplay::Get().OnDrag([&](const auto& request) {
        toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
        const std::string* data = drag.FindFlavor(1, kLinkFlavor);
        carried = data ? *data : std::string();
        // Checked inside the handler, since the token leads back to the link just while the drag
        // is running.
        EXPECT_EQ(LinkDrag(Drag(&drag, 1)).GetLink(), link);
        return HeadlessDisplay::DragOutcome{};
    });
    task.DoDrag();
    // The data is four bytes long, so the link's own contents do not travel with the drag.
    EXPECT_EQ(carried.size(), 4u);
    EXPECT_EQ(task.GetFlavorFlags(1, kLinkFlavor), FlavorFlags(flavorSenderOnly));
    // Once the drag is over the token stands for nothing.
    toolbox::DragReference after;
    after.AddItem();
    after.AddFlavor(1, kLinkFlavor, carried);
    after.SetFromThisProcess(true);
    EXPECT_EQ(LinkDrag(Drag(&after, 1)).GetLink(), nullptr);
}

namespace {

// A pane of another window that takes dragged links, as the program's link targets do.
struct LinkTarget : LPane, LDragAndDrop, Recipient {
    LinkTarget() : LPane(9, Rect{0, 0, 50, 50}), LDragAndDrop(this) {}
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override {
        // Create makes the kind of drag that suits the item, which then asks this pane back
        // through the overload for that kind; a link ends up in IsAcceptable for a LinkDrag.
        return ::Drag::Create(drag, item)->IsAcceptable(this);
    }
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override {
        ::Drag::Create(drag, item)->Accept(this, attributes, bounds);
    }
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // The null test covers a missing drag, and GetLink answers null for a token that no longer
    // stands for a link, so both are refused here.
    bool IsAcceptable(LinkDrag* drag) override { return drag && drag->GetLink(); }
    bool Accept(LinkDrag* drag, DragAttributes, const Rect&) override {
        received.push_back(drag->GetLink());
        return true;
    }
    std::vector<Link*> received;
};

} // namespace

TEST_F(LinksWindow, ARowDraggedToAnotherWindowHandsItsLinkOverWhileTheDragRuns) {
    Join(note, a);
    Link* toB = Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    ASSERT_NE(dynamic_cast<CLinkList*>(List()), nullptr);
    LWindow other(1, "other", Rect{300, 300, 400, 400}, nullptr);
    // The window owns the pane from here on, so the plain pointer is good for as long as other
    // exists.
    auto* target = static_cast<LinkTarget*>(other.AddSubPane(std::make_unique<LinkTarget>()));
    auto& screen = HeadlessDisplay::Get();
    std::string carried;
    bool fromElsewhere = true;
    screen.OnDrag([&](const auto& request) {
        toolbox::DragReference drag = HeadlessDisplay::ReferenceFor(request);
        carried = *drag.FindFlavor(1, kLinkFlavor);
        // The same bytes offered by another program name no link.
        toolbox::DragReference foreign = drag;
        foreign.SetFromThisProcess(false);
        // Offered before the real drop, while the token is live, so the refusal comes from the
        // foreign process mark and not from a drag that has ended.
        fromElsewhere = screen.DragOver(*target, foreign);
        screen.DragAway();
        const bool taken = screen.DropOn(*target, drag);
        screen.DragAway();
        return HeadlessDisplay::DragOutcome{taken, false};
    });
    PressRow(2, Hand::Moved);
    ASSERT_EQ(screen.Drags().size(), 1u);
    EXPECT_FALSE(fromElsewhere);
    EXPECT_EQ(target->received, (std::vector<Link*>{toB}));
    // Once the drag is over the token stands for nothing, even here.
    toolbox::DragReference later;
    later.AddFlavor(later.AddItem().reference, kLinkFlavor, carried);
    later.SetFromThisProcess(true);
    // The pane and the bytes are the ones that worked a moment ago, so the token itself must have
    // stopped standing for the link.
    EXPECT_FALSE(screen.DragOver(*target, later));
    screen.DragAway();
    EXPECT_EQ(target->received.size(), 1u);
}

// Drawing

TEST_F(LinksWindow, TheApplicationListDrawsItsColumns) {
    note->SetText("See the cited passage.");
    Link* text = Typed(note, a, "cite");
    // Offsets count from 0, so 8 is the c of cited, and five characters give the whole word.
    text->SetSourceStart(8);
    text->SetSourceLength(5);
    Link* past = Join(note, b);
    // The text has 22 characters, so a start of 18 leaves four, and the length of 50 is cut down
    // to give the last four, age and the full stop.
    past->SetSourceStart(18);
    past->SetSourceLength(50); // runs past the end
    Link* beyond = Join(note, c);
    // Past the end of the text there is nothing to show, so the anchor column is drawn with an
    // empty string and does not fail.
    beyond->SetSourceStart(40); // starts past the end
    beyond->SetSourceLength(3);
    Link* web = Join(note, a);
    web->SetURL("http://example.com/");
    ASSERT_NE(OpenApp(note), nullptr);
    RecordingList* list = Recorded();
    ASSERT_NE(list, nullptr);
    list->columns.clear();
    list->Draw();

    // A text link draws four columns: the type's label, the destination, a T and the anchored
    // words. The web link draws three, with its destination replaced and no anchor column.
    EXPECT_EQ(list->Drawn(), (Texts{"cites", "a", "T", "cited", //
                                    "", "b", "T", "age.",       //
                                    "", "c", "T", "",           //
                                    "", "(web)", ""}));
    using Spans = std::vector<std::pair<int, int>>;
    // The column widths are 140, 140, 32 and 200 pixels, all taken from the row's inset edge.
    EXPECT_EQ(list->FirstRowSpans(4), (Spans{{10, 150}, {155, 295}, {300, 332}, {340, 540}}));
    const RGBColor anchor = list->columns[3].colour, label = list->columns[0].colour;
    EXPECT_EQ(anchor.red, CLinkList::kAnchorColor.red);
    EXPECT_EQ(anchor.green, CLinkList::kAnchorColor.green);
    EXPECT_EQ(anchor.blue, CLinkList::kAnchorColor.blue);
    // The three parts are not negative, so a sum of 0 means that each is 0 and the label is black,
    // unlike the anchor.
    EXPECT_EQ(label.red + label.green + label.blue, 0);
}

TEST_F(LinksWindow, TheBaseListDrawsItsColumns) {
    Link* text = Typed(note, a, "cite");
    text->SetSourceStart(0);
    text->SetSourceLength(3);
    text->SetGuard("$Ready");
    Link* web = Join(note, b);
    web->SetURL("http://example.com/");
    // A link of the sibling format that starts at a picture.
    LinkRecord picture(note, 0, 1, Rect{0, 0, 10, 10});
    picture.mDest = c;
    new FgvLink(picture); // the document's link list owns it
    // Opened directly, because the view set's window would come with an ordinary list that records
    // nothing.
    window = RecordingLinkView::OpenBase(&larch, note, &doc);
    ASSERT_NE(window, nullptr);
    auto* list = dynamic_cast<RecordingBaseList*>(List());
    ASSERT_NE(list, nullptr);
    list->columns.clear();
    list->Draw();
    // Four columns a row: type, destination, guard and kind. The type is drawn by its name, cite,
    // where the application's list shows the label cites, and the web link's kind is empty.
    EXPECT_EQ(list->Drawn(),
              (Texts{"cite", "a", "$Ready", "T", "", "(web)", "", "", "", "c", "", "G"}));
    using Spans = std::vector<std::pair<int, int>>;
    EXPECT_EQ(list->FirstRowSpans(4), (Spans{{10, 100}, {120, 210}, {230, 320}, {340, 372}}));
}

TEST_F(LinksWindow, TheListSkipsALinkTheDocumentNoLongerHolds) {
    Link* toA = Join(note, a);
    Join(note, b);
    ASSERT_NE(OpenApp(note), nullptr);
    SelectRow(1);
    {
        // Gone without telling the window.
        StIgnoreChanges quiet(note);
        Link::Delete(toA);
    }
    // The list must check the link against the document before handing it out; otherwise callers
    // would get a pointer to a deleted link.
    EXPECT_EQ(List()->SelectedLink(), nullptr);
    EXPECT_EQ(List()->GetLink(STableCell(1, 1)), nullptr);
    Recorded()->columns.clear();
    List()->Draw();
    // The three columns all belong to the second row, so the row of the deleted link drew nothing.
    // Index 1 is the destination.
    ASSERT_EQ(Recorded()->columns.size(), 3u);
    EXPECT_EQ(Recorded()->columns[1].text, "b");
    // The view test follows the live links as well: a was reachable through the deleted link
    // alone, while b still has its own.
    EXPECT_FALSE(window->IsInView(a));
    EXPECT_TRUE(window->IsInView(b));
}

} // namespace
