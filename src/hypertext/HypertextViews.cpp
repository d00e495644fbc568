// The document model's side of its views: the view policy, the forwarders to the document's
// list of views, and the window list that is recorded from the open views and reopened.

#include "hypertext/Hypertext.h"

#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/NodeIndex.h"
#include "hypertext/ViewFactory.h"
#include "hypertext/WindowData.h"
#include "model/Node.h"
#include "platform/Window.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

// The model owns its policy. Setting the one it already holds must do nothing, since reset would
// delete that object and leave the model with a dangling pointer. Null drops the current policy,
// after which RestoreViews opens nothing.
void Hypertext::SetViewPolicy(Views* policy) {
    if (policy != mViewPolicy.get())
        mViewPolicy.reset(policy);
}

HypertextView* Hypertext::ViewFactory(int kind, Node* note) {
    // The leading :: is needed because inside this class the plain name means this method and not
    // the factory class.
    return ::ViewFactory::Create(this, kind, note, false);
}

void Hypertext::AddView(HypertextView* view) {
    if (mDocument)
        mDocument->AddView(view);
}

// Unlike AddView and Activating, which quietly do nothing without a document, this raises an
// exception, as ValidateViews and RedrawAllViews do.
bool Hypertext::RemoveView(HypertextView* view) { return ThrowIfNil_(mDocument)->RemoveView(view); }

void Hypertext::Activating(HypertextView* view) const {
    if (mDocument)
        mDocument->Activating(view);
}

namespace {

// The kinds that show notes in place, the lite edition's main window among them.
bool ShowsNotesInPlace(int kind) {
    switch (kind) {
    case Views::kMap:
    case Views::kChart:
    case Views::kOutline:
    case Views::kWispMap:
    case Views::kWispChart:
    case Views::kWispOutline:
        return true;
    default:
        return false;
    }
}

} // namespace

void Hypertext::TryToView(Node* note) {
    if (!note || !mDocument)
        return;
    // The document's list order decides: the first view of a suitable kind that has the note in
    // view is brought forward and scrolled, and the later ones are left alone. Text and treemap
    // windows are passed over.
    for (int i = 0; i < mDocument->CountViews(); ++i) {
        HypertextView* view = mDocument->GetView(i);
        if (!view || !ShowsNotesInPlace(view->GetType()) || !view->IsInView(note))
            continue;
        if (Window* w = view->GetWindow())
            w->Select();
        view->ScrollTo(note);
        return;
    }
}

void Hypertext::UpdateViewManager(HypertextView* view) {
    if (mDocument)
        mDocument->UpdateViewManager(view);
}

void Hypertext::ValidateViews() { ThrowIfNil_(mDocument)->ValidateMe(); }

void Hypertext::RedrawAllViews() { ThrowIfNil_(mDocument)->RedrawAllViews(); }

void Hypertext::RecordViews() const {
    if (!mDocument)
        return;
    // Emptied first, so that the records mirror the views open now, in list order. Without a
    // document the earlier records stay.
    mWindowData->Clear();
    for (int i = 0; i < mDocument->CountViews(); ++i)
        mWindowData->Add(mDocument->GetView(i));
}

Node* Hypertext::NoteOfWindowRecord(int i) const {
    if (Node* note = mWindowData->ForNode(i, this))
        return note;
    // A record keeps only the first characters of a longer creator name.
    FablegroveWinStruct record;
    if (!mWindowData->Get(i, &record))
        return nullptr;
    const std::string creator = record.Creator();
    // A creator shorter than kCreatorLength was stored whole, so the failed exact lookup is final.
    // One that fills the field may have been cut, and only then is the note sought by its ID and
    // the creator's opening characters.
    if (creator.size() < FablegroveWinStruct::kCreatorLength)
        return nullptr;
    return mIndex->FindCreatorPrefix(record.NodeID(), creator);
}

void Hypertext::RestoreViews() {
    auto* views = dynamic_cast<FablegroveViews*>(mViewPolicy.get());
    if (!views)
        return;
    HypertextView* toActivate = nullptr;
    for (int i = 0; i < mWindowData->Count(); ++i) {
        const int kind = mWindowData->WindowKind(i);
        Rect frame;
        mWindowData->Frame(i, frame);
        const bool active = mWindowData->IsActive(i);
        Node* note = NoteOfWindowRecord(i);

        HypertextView* view = nullptr;
        switch (kind) {
        case Views::kMap:
            view = views->Map(note);
            break;
        case Views::kChart:
            view = views->Chart(note);
            break;
        case Views::kOutline:
            view = views->Outline(note, true);
            break;
        case Views::kTreemap:
            view = views->Treemap(note);
            break;
        case Views::kText:
        case Views::kStoredText:
            view = views->TextSpace(note);
            if (note)
                note->Select();
            break;
        default:
            // A kind not reopened here moves on to the next record, and so cannot change
            // toActivate either.
            continue;
        }
        // Only remembered here and selected after the loop, once the windows have been opened and
        // placed. With several active records the last one counts.
        if (active)
            toActivate = view;
        Window* w = view ? view->GetWindow() : nullptr;
        if (!w)
            continue;

        // Clear of the menu bar and of the screen's left edge, at the same size.
        const SInt16 width = SInt16(frame.right - frame.left);
        // With a menu bar 22 high, for example, lowestTop is 44, so a frame from top 10 to bottom
        // 210 opens at 44 and keeps its height of 200.
        const SInt16 height = SInt16(frame.bottom - frame.top);
        const SInt16 lowestTop = SInt16(2 * GetMBarHeight());
        const SInt16 top = frame.top < lowestTop ? lowestTop : frame.top;
        const SInt16 left = frame.left < 0 ? SInt16(0) : frame.left;
        w->MoveWindowTo(left, top);
        w->ResizeWindowTo(width, height);
        SPoint32 scroll{};
        mWindowData->ScrollPosition(i, scroll);
        if (MapPolicy* map = view->GetMapPolicy())
            map->SetMapScrollPosition(scroll);
    }
    if (Window* w = toActivate ? toActivate->GetWindow() : nullptr)
        w->Select();
}

void Hypertext::SetWindowData(char** data) { mWindowData->FromHandle(data); }

void Hypertext::GetWindowData(StHandleBlock& out) const { mWindowData->GetData(out); }
