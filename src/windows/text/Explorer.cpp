// The explorer: making it, its modes, its layout and splitter, going to a note, and what a
// change in the document asks of it.

#include "windows/text/Explorer.h"

#include "app/Prefs.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/CMapPane.h"
#include "map/render/BezierLinkPolicy.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/LarchChartDrawingPolicy.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/views/ChartKeyPolicy.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "map/views/OutlineKeyPolicy.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "platform/Window.h"
#include "text/AbstractTitlePane.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/TextPaneLinks.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LScroller.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/ExplorerCommandPolicy.h"
#include "views/PaneSizer.h"
#include "views/StDontListen.h"
#include "windows/text/Editor.h"
#include "windows/text/AttributeListTable.h"

#include <algorithm>

namespace {

// The interior scale of the map mode's notes.
constexpr int kMapInteriorScale = 3;


} // namespace

// No pane is looked up here: the pane pointers stay null until FinishCreateSelf, so methods that
// can run earlier test them first.
Explorer::Explorer(ResIDT windowID, const std::string& title, Rect globalBounds,
                   LCommander* superCommander)
    : LarchTextSpace(windowID, title, globalBounds, superCommander) {
    mViewKind = kViewKind;
}

Explorer::~Explorer() = default;

// The static guard registers the window and pane classes once, however often this is called. The
// maker's registration stands outside the guard and is made at each call.
void Explorer::Register() {
    LarchTextSpace::Register();
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<Explorer>(r.id, r.title, r.bounds, super);
            });
        CMapPane::RegisterClass();
        PaneSizer::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc*) -> HypertextView* {
                               return Create(hypertext, note, nullptr);
                           });
}

// Without a note the explorer opens at the document's root. A null result, or a window of another
// class, makes the cast null and throws, so the caller never gets a null pointer back.
Explorer* Explorer::Create(Hypertext* hypertext, Node* note, LCommander* super) {
    Node* place = note ? note : (hypertext ? hypertext->Root() : nullptr);
    return ThrowIfNil_(
        dynamic_cast<Explorer*>(CreateTextSpace(hypertext, place, super, true, kWindowID)));
}

// The order matters: the base class finishes first, then the panes are found, and what follows
// works on them. A missing map pane throws, while missing side views leave null pointers that the
// layout methods test for.
void Explorer::FinishCreateSelf() {
    LarchTextSpace::FinishCreateSelf();
    mLeft = dynamic_cast<LView*>(FindPaneByID(kLeftViewID));
    mRight = dynamic_cast<LView*>(FindPaneByID(kRightViewID));
    mMapPane = ThrowIfNil_(dynamic_cast<MapPane*>(FindPaneByID(kMapPaneID)));
    // Has to follow the lookup of mMapPane, as BeOutline returns at once without it and the pane
    // would be left without its policies.
    BeOutline();
    mMapPane->SetViewer(this);
    mMapPane->AddListener(this);
    if (!mMapPane->GetEditor())
        mMapPane->SetEditor(dynamic_cast<Editor*>(FindPaneByID(MapPane::editorPaneID)));
    // Keys reach the map first while it is the target, then go on up to the window.
    mMapPane->SetSuperCommander(this);
    // Names the map as the part of the window that takes the keys when the window is activated.
    SetLatentSub(mMapPane);
    // Measured before the border moves, so the offsets are the resource's own. With the border at
    // 300, a button at 340 is kept as 40, and AdjustPanePositions puts it at 440 once the border
    // is at 400.
    const SInt16 split = SInt16(GetSplitPosition());
    for (PaneIDT id : {kSoundButtonID, kScriptButtonID, kLinkMenuID, kFileButtonID,
                       kKeyAttributesMenuID, kWebButtonID})
        if (LPane* pane = GetPane(id))
            mTextButtons.emplace_back(pane, SInt16(pane->GetFrame().left - split));
    mScaleButton = Get<LBevelButton>(kScaleButtonID);
    mUpButton = Get<LControl>(kUpButtonID);
    ShowChoice(mScaleButton, mMapPane->GetScaleSetting());
    for (PaneIDT id : {kScaleButtonID, kUpButtonID, kViewKindID, kSplitterID, kLinkMenuID,
                       kKeyAttributesMenuID, kWebButtonID, kToolMenuID})
        if (auto* control = Get<LControl>(id))
            if (!control->HasListener(this))
                control->AddListener(this);
    EnableUpButton();
}

CommandPolicy* Explorer::CreateCommandPolicy() { return new ExplorerCommandPolicy(this); }

LPopupButton* Explorer::GetScaleButton() const { return mScaleButton; }

// Modes

void Explorer::BeOutline() {
    if (!mMapPane)
        return;
    // A mode is its set of policies plus mMapMode, and each mode replaces all of them, so nothing
    // of the previous mode remains. The outline and the chart go without a link policy.
    mMapPane->SetLayoutPolicy(new LarchOutlineLayoutPolicy);
    mMapPane->SetDrawingPolicy(new LarchOutlineDrawingPolicy);
    mMapPane->SetKeyPolicy(new OutlineKeyPolicy);
    mMapPane->SetLinkPolicy(nullptr);
    mMapMode = false;
}

void Explorer::BeMap() {
    if (!mMapPane)
        return;
    mMapPane->SetLayoutPolicy(new LarchMapLayoutPolicy(kMapInteriorScale));
    mMapPane->SetDrawingPolicy(new LarchMapDrawingPolicy);
    mMapPane->SetKeyPolicy(new LarchMapKeyPolicy);
    mMapPane->SetLinkPolicy(new BezierLinkPolicy);
    // DoGoTo reads this to choose the parent: the note's father in map mode, the root in the
    // others.
    mMapMode = true;
}

void Explorer::BeChart() {
    if (!mMapPane)
        return;
    mMapPane->SetLayoutPolicy(new ChartLayoutPolicy);
    mMapPane->SetDrawingPolicy(new LarchChartDrawingPolicy);
    mMapPane->SetKeyPolicy(new ChartKeyPolicy);
    mMapPane->SetLinkPolicy(nullptr);
    mMapMode = false;
}

// The current note is remembered before the go-to, which can change mCurrent, and is gone to again
// once the new policies are in place, so that DoGoTo picks the parent and lays out for the new
// mode.
void Explorer::ChooseMode(int item) {
    Node* before = mCurrent;
    GoTo(nullptr, 0, false);
    // Item 2 is the map and 3 the chart. Any other number is the outline, including the 1 that
    // ListenToMessage passes when the message carries no value.
    switch (item) {
    case kMapItem:
        BeMap();
        break;
    case kChartItem:
        BeChart();
        break;
    default:
        BeOutline();
        break;
    }
    // The note is looked up in the document before it is used again, since the go-to may have left
    // it behind. If it is gone, the pane still needs a layout for its new policies.
    if (before && GetHypertext() && GetHypertext()->HasNode(before))
        DoGoTo(before, 0);
    else if (mMapPane)
        mMapPane->Layout(false);
    ShowChoice(Get<LBevelButton>(kViewKindID), item);
}

void Explorer::ShowChoice(LBevelButton* popup, int item) {
    if (!popup)
        return;
    // Heard by the window, a change to the view-kind pop-up would arrive in ListenToMessage as a
    // new choice and run ChooseMode, which ends here again.
    StDontListen quiet(this);
    popup->SetCurrentMenuItem(SInt16(item));
    const LMenu* menu = popup->GetMenu();
    // An item the menu doesn't have leaves the old title in place.
    if (const LMenu::Item* chosen = menu ? menu->GetItem(SInt16(item)) : nullptr)
        popup->SetUTF8Descriptor(chosen->text);
}

// Layout

std::pair<long, long> Explorer::SplitRange(long windowWidth) {
    // A width of 700 gives 200 to 550. A width of 300 would give a maximum of 150, which is raised
    // to 200, so the minimum never exceeds the maximum, as std::clamp requires.
    const long maximum = std::max<long>(kLeastLeft, windowWidth - kLeastRight);
    return {kLeastLeft, maximum};
}

int Explorer::GetSplitPosition() const {
    if (!mLeft)
        return 0;
    // The left view's width is the one record of where the border is; nothing else stores it.
    const Rect frame = mLeft->GetFrame();
    return frame.right - frame.left;
}

void Explorer::SetPaneSizer(long value) {
    if (auto* splitter = Get<PaneSizer>(kSplitterID)) {
        // Otherwise the splitter's message would call SetPaneSplit, which lays out the window and
        // sets the splitter again.
        StDontListen quiet(this);
        splitter->SetValue(SInt32(value));
    }
}

void Explorer::SetPaneSizerRange(long minimum, long maximum) {
    auto* splitter = Get<PaneSizer>(kSplitterID);
    if (!splitter)
        return;
    StDontListen quiet(this);
    splitter->SetMinValue(SInt32(minimum));
    splitter->SetMaxValue(SInt32(maximum));
}

// In a window 700 wide, x = 600 is held to 550. If the left side is 250 wide, d is 300 and the
// layout follows.
void Explorer::SetPaneSplit(long x) {
    if (!mLeft || !mRight)
        return;
    const Rect window = GetFrame();
    const auto [minimum, maximum] = SplitRange(window.right - window.left);
    x = std::clamp(x, minimum, maximum);
    const long d = x - GetSplitPosition();
    // A request that comes out at the present width costs no layout and no redraw.
    if (d == 0)
        return;
    const Rect left = mLeft->GetFrame();
    // The new width must be in the frame before AdjustPanePositions runs, because that method
    // takes the split from the frame and not from an argument.
    mLeft->ResizeFrameTo(SInt16(x), SInt16(left.bottom - left.top));
    AdjustPanePositions();
    if (mMapPane)
        mMapPane->AdaptToNewSurroundings();
    Refresh();
}

// Lays out the whole window from its frame and the left side's width, so it serves both a moved
// border and a resized window. With the border at 400, a window narrowed to 500 allows 200 to 350:
// the left side becomes 350 wide and the right side keeps 150.
void Explorer::AdjustPanePositions() {
    if (!mLeft || !mRight)
        return;
    const Rect window = GetFrame();
    const SInt16 width = SInt16(window.right - window.left);
    const SInt16 height = SInt16(window.bottom - window.top);
    // A window lower than the button row gives 0 here, not a negative height. A height of 400
    // leaves 380 for the sides, and the buttons go at 380.
    const SInt16 sides = SInt16(std::max(0, height - kButtonRow));
    const auto [minimum, maximum] = SplitRange(width);
    const SInt16 split = SInt16(std::clamp(long(GetSplitPosition()), minimum, maximum));
    mLeft->ResizeFrameTo(split, sides);
    if (auto* scroller = dynamic_cast<LView*>(mLeft->FindPaneByID(kScrollerID)))
        scroller->ResizeFrameTo(split, sides);
    mRight->PlaceInSuperFrameAt(split, 0);
    // The left side keeps its 200 even in a window 150 wide, so the difference can be negative and
    // is held to 0.
    mRight->ResizeFrameTo(SInt16(std::max(0, width - split)), sides);
    // The range goes in before the value, since a control keeps its value within the range it has
    // at that moment.
    SetPaneSizerRange(minimum, maximum);
    SetPaneSizer(split);
    // The row below: the map's controls at the left, the splitter under the border and the
    // text's buttons right of it, where the resource put them from the border.
    for (PaneIDT id : {kViewKindID, kScaleButtonID, kUpButtonID})
        if (LPane* pane = GetPane(id))
            pane->PlaceInSuperFrameAt(pane->GetFrame().left, sides);
    // The splitter's own width is taken off so that its right edge meets the border: 16 wide with
    // the border at 300, it goes at 284.
    if (LPane* splitter = GetPane(kSplitterID))
        splitter->PlaceInSuperFrameAt(
            SInt16(split - (splitter->GetFrame().right - splitter->GetFrame().left)), sides);
    for (const auto& [pane, offset] : mTextButtons)
        pane->PlaceInSuperFrameAt(SInt16(split + offset), sides);
    // Comes after the right view has its new size, from which the parts inside it are measured. It
    // uses mRight without testing it, relying on the test above.
    LayOutRightSide();
}

// Stacks the parts from the top down, with top holding the bottom of what is placed so far. With a
// height of 380, a title 36 high and a table of three rows of 16, top goes from 0 to 36 to 84, and
// the text gets 296.
void Explorer::LayOutRightSide() {
    const Rect frame = mRight->GetFrame();
    const SInt16 w = SInt16(frame.right - frame.left);
    const SInt16 h = SInt16(frame.bottom - frame.top);
    SInt16 top = 0;
    AbstractTitlePane* titlePane = GetTitlePane();
    if (LPane* title = titlePane ? titlePane->View() : nullptr) {
        if (ShowTitle()) {
            const Prefs* prefs = GetPreferences();
            // A title size of 2 gives 36. Without preferences the size counts as 1, which gives
            // 24.
            const SInt16 tall = SInt16(12 * (prefs ? prefs->mTitleSize : 1) + 12);
            title->ResizeFrameTo(w, tall);
            title->PlaceInSuperFrameAt(0, 0);
            title->Show();
            top = tall;
        } else {
            title->Hide();
        }
    }
    if (AttributeListTable* table = GetKeyAttributesTable()) {
        // With no key attributes the height is 0: the table is hidden, top stays where it was and
        // the text moves up.
        const SInt16 rows = SInt16(table->CellHeight() * KeyAttributeNames().size());
        if (rows == 0) {
            table->Hide();
        } else {
            table->ResizeFrameTo(w, rows);
            table->PlaceInSuperFrameAt(0, top);
            table->SetTableWidths();
            table->Show();
            table->Refresh();
            top = SInt16(top + rows);
        }
    }
    if (auto* content = dynamic_cast<LView*>(mRight->FindPaneByID(kContentID))) {
        const SInt16 rest = SInt16(std::max(0, h - top));
        // The text pane's place in the port is taken before and after its superview moves, and the
        // difference is passed to the pane. A table of 48 appearing above the text makes it 0
        // across and 48 down.
        Rect before{};
        FgvWTextView* pane = GetFgvWTextView();
        if (pane)
            pane->CalcPortFrameRect(before);
        content->ResizeFrameTo(w, rest);
        content->PlaceInSuperFrameAt(0, top);
        if (pane) {
            Rect after{};
            pane->CalcPortFrameRect(after);
            pane->MovedWithSuperView(after.left - before.left, after.top - before.top);
            // The pane is resized by what it lacks to fill the content view: 380 wide in a view of
            // 400, it grows by 20. It isn't refreshed here, as the content view is refreshed as a
            // whole below.
            const Rect text = pane->GetFrame();
            pane->ResizeFrameBy(SInt16(w - (text.right - text.left)),
                                SInt16(rest - (text.bottom - text.top)), false);
        }
        content->Refresh();
    }
}

// Going to a note

bool Explorer::HasOwnTextWindow(const Node* note) const {
    // The view found may be this explorer, which doesn't count. A null note, document or view
    // maker gives false.
    Hypertext* hypertext = GetHypertext();
    Views* views = hypertext ? hypertext->ViewMaker() : nullptr;
    HypertextView* text = views && note ? views->FindView(TextSpace::kViewKind, note) : nullptr;
    return text && text != this;
}

// Keeps two notes apart: mCurrent is the note gone to, mShown the one whose text is loaded. They
// differ when the go-to happens while the text side has the keys, since the text is then left
// alone. A null note means the parent. The root and hidden notes never become current.
void Explorer::DoGoTo(Node* given, long where) {
    if (mMapPane)
        mMapPane->CancelEditRequest();
    Hypertext* hypertext = GetHypertext();
    Node* note = given ? given : GetParentNode();
    // A parent that has left the document stands for nothing: the root does.
    if (!given && note && hypertext && note != hypertext->Root() && !hypertext->HasNode(note))
        note = hypertext->Root();
    if (!note)
        return;
    // Covers all that follows, and its destructor closes the batch on the early returns too.
    StChanges batch(note);
    if (note == mCurrent) {
        mMoved = false;
    } else {
        mMoved = true;
        ForceGoTo(true);
    }
    // The text the pane holds stays while the go-to comes back to it.
    const bool sameText = note == mShown && !mMoved && !mReloading;
    const bool shown = !note->IsHidden() && !note->IsRoot();
    if (!shown) {
        mCurrent = nullptr;
        if (MapIsActive()) {
            // The pane's text has to be saved before the empty go-to replaces it.
            WriteBackShown();
            LarchTextSpace::DoGoTo(nullptr, 0);
            mShown = nullptr;
        }
    } else {
        mCurrent = note;
        // Going to the same note again keeps the pane's text as it is. DoRedraw sets mReloading to
        // have it loaded all the same.
        if ((MapIsActive() || !IsOnDuty()) && !sameText) {
            // mShown changes last, as WriteBackShown saves into it. Going from A to B, the pane's
            // text goes to A, B's text is loaded, and then mShown becomes B. Set earlier, it would
            // send A's text into B.
            WriteBackShown();
            LarchTextSpace::DoGoTo(note, where);
            mShown = note;
        }
    }
    SetWindowTitle();
    // A hidden note has nothing to select, so the parent and the selection stay as they are.
    if (note->IsHidden()) {
        if (mMapPane)
            mMapPane->Layout(false);
        return;
    }
    Node* parent = nullptr;
    if (mMapMode) {
        // The root has no father, so in map mode a go-to that ends at the root leaves the map's
        // parent alone.
        parent = note->Father();
        if (!parent)
            return;
    } else {
        parent = hypertext ? hypertext->Root() : nullptr;
    }
    HypertextView::SetParent(parent);
    if (mMapPane)
        mMapPane->Layout(false);
    if (parent && mMapPane && (note == parent || note->IsDescendedFrom(parent))) {
        // Collapsed ancestors are opened before CanSelect is asked about the note. DoRedraw turns
        // mSelectOnGoTo off for its own go-tos.
        mMapPane->ExpandAncestors(note);
        if (mMapPane->CanSelect(note))
            mMapPane->Select(note, mSelectOnGoTo, false);
    }
    EnableUpButton();
    EnableTextPane();
}

void Explorer::EnableTextPane() {
    FgvWTextView* pane = GetFgvWTextView();
    if (!pane)
        return;
    // A note whose own text window is open is edited there.
    if (mCurrent && HasOwnTextWindow(mCurrent))
        pane->Disable();
    else
        pane->Enable();
}

// Another window for the note's text may have opened or closed while this one was behind, so the
// question is asked again.
void Explorer::ActivateSelf() {
    LarchTextSpace::ActivateSelf();
    EnableTextPane();
}

void Explorer::DoSelect(Node* note, bool extend) {
    HypertextView::DoSelect(note, extend);
    // DoGoTo sets mCurrent before it selects on the map, so a selection that comes back here for
    // the same note stops at this test.
    if (note != mCurrent)
        DoGoTo(note, 0);
}

// Compares pointers through HasNode and never looks into a note that may be gone. Callers run it
// before they use mCurrent.
void Explorer::CheckCurrent() {
    Hypertext* hypertext = GetHypertext();
    if (mShown && !(hypertext && hypertext->HasNode(mShown)))
        mShown = nullptr;
    if (!mCurrent || (hypertext && hypertext->HasNode(mCurrent)))
        return;
    // Cleared before the go-to, so that nothing on the way uses the departed note, and again after
    // it, as the go-to may settle on the parent.
    mCurrent = nullptr;
    GoTo(nullptr, 0, false);
    mCurrent = nullptr;
}

void Explorer::CloseTextWindowFor(Node* note) {
    Hypertext* hypertext = GetHypertext();
    Views* views = hypertext ? hypertext->ViewMaker() : nullptr;
    HypertextView* text = views && note ? views->FindView(TextSpace::kViewKind, note) : nullptr;
    if (!text || text == this)
        return;
    text->DoClose();
    Select();
}

void Explorer::ClearText() {
    TextSpace::Clear();
    // With no shown note, WriteBackShown can't save the emptied pane over the note's text.
    mShown = nullptr;
}

void Explorer::WriteBackShown() {
    Hypertext* hypertext = GetHypertext();
    if (mShown && hypertext && hypertext->HasNode(mShown) && !HasRemembered())
        LarchTextSpace::DoInscribe(mShown);
}

// The argument is ignored: callers pass the current note, while the pane may still hold the text
// of another. Unlike WriteBackShown, this saves even if the text was already written back.
void Explorer::DoInscribe(Node*) {
    Hypertext* hypertext = GetHypertext();
    if (mShown && hypertext && hypertext->HasNode(mShown))
        LarchTextSpace::DoInscribe(mShown);
}

void Explorer::DoRename(const std::string& name) {
    // The title band names the note the text side holds.
    Node* current = mCurrent;
    // The base class can reach the current note only through overrides such as Viewing, so the
    // shown note stands in for it during the call.
    mCurrent = mShown;
    LarchTextSpace::DoRename(name);
    mCurrent = current;
}

std::string Explorer::WindowTitle() const {
    const std::string name = mCurrent ? mCurrent->DisplayName() : std::string();
    return name.empty() ? std::string(kUntitled) : name;
}

// Change notification

bool Explorer::IsInView(const Node* note) const {
    return TextSpace::IsInView(note) || (mMapPane && mMapPane->IsInView(note));
}

// True for a null note and for any change of links, even on a note out of sight, since links can
// run to notes that are in view.
bool Explorer::IsUpdateNeeded(const Node* note, unsigned long flags) {
    if (!note || (mMapPane && mMapPane->IsInView(note)) || note == mCurrent ||
        (flags & Node::kChangeLinks))
        return true;
    if (note == GetParentNode() && (flags & (Node::kChangeHidden | Node::kChangeNote)))
        return true;
    return IsInView(note);
}

bool Explorer::IsLayoutNeeded(const Node* note, unsigned long flags) {
    if (LarchTextSpace::IsLayoutNeeded(note, flags))
        return true;
    // Has to come before the tests below, which look into mCurrent. It can also change mCurrent,
    // so this question is not free of effects.
    CheckCurrent();
    if ((note && note == mCurrent && (flags & Node::kChangeText)) ||
        (mCurrent && mCurrent->IsHidden()) || GetSelectedCell() != mCurrent ||
        (flags & (Node::kChangeChildren | Node::kChangeHidden)))
        return true;
    // From here on, only links and geometry matter. A change of text alone in a note that isn't
    // current ends here with false.
    if (!(flags & (Node::kChangeLinks | Node::kChangeGeometry)))
        return false;
    if (note && note == GetParentNode())
        return true;
    if (note && note == GetSelectedCell()) {
        // The selection equals mCurrent at this point. Clearing mCurrent makes DoRedraw see a
        // changed selection and go to the note afresh.
        mCurrent = nullptr;
        return true;
    }
    return IsInView(note);
}

void Explorer::DoRedraw(const Node* given) {
    const Node* note = given ? given : mCurrent;
    const bool select = mSelectOnGoTo;
    // A redraw must not select as a user's go-to does. The old value is put back on both ways out.
    mSelectOnGoTo = false;
    CheckCurrent();
    if ((!note && !GetParentNode()) || !mMapPane || !GetFgvWTextView()) {
        mSelectOnGoTo = select;
        return;
    }
    {
        // The layout and the go-tos below may report changes of their own, which would otherwise
        // ask for another redraw.
        StIgnoreChanges quiet(note);
        mMapPane->Layout(false);
        Node* selected = GetSelectedCell();
        if (mCurrent == selected) {
            if (mCurrent && mCurrent->IsHidden()) {
                // The text is saved first, because DoGoTo drops a hidden note as the current one.
                DoInscribe(mCurrent);
                DoGoTo(selected, 0);
            } else {
                SetTitlePane();
                const bool reloading = mReloading;
                // The note is the same, so without this DoGoTo would keep the old text and miss
                // the change being redrawn.
                mReloading = true;
                DoGoTo(mCurrent, 0);
                mReloading = reloading;
                if (mCurrent && !mCurrent->GetRTF().empty())
                    if (TextDisplay* display = GetDisplay())
                        if (display->Links())
                            display->Links()->UpdateLinks(mCurrent);
            }
        } else {
            if (mCurrent)
                DoInscribe(mCurrent);
            // With nothing selected this is a null go-to, which DoGoTo turns into the parent.
            DoGoTo(selected, 0);
        }
    }
    mSelectOnGoTo = select;
}

void Explorer::ViewInBrowser() {
    // mMoved is false after a go-to to the note already current, and nothing is opened then.
    if (mMoved && mCurrent)
        LarchTextSpace::ViewInBrowser();
}
