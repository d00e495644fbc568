/*
 * A text pane that connects the text engine to the hypertext window showing it. The engine reports
 * edits, drawing and keys through the callbacks installed in Initialize, and these find their pane
 * again from the engine pointer. Questions about the note, the document and permissions go to
 * mViewer, with a fallback answer while there is none. Colour changes requested while the engine
 * is reporting an edit are queued, and RunPendingColors applies them once the edit is over. Calls
 * that restyle or empty the text lift the engine's read-only flag for their own duration.
 */
#include "text/FgvWTextView.h"

#include "app/Prefs.h"
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckIgnoreList.h"
#include "text/LinkPainter.h"
#include "text/MacTextDisplay.h"
#include "text/MovieMedia.h"
#include "text/MovieShelf.h"
#include "text/TextPaneLinks.h"
#include "text/TextPanePictures.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

#include <cstring>

using namespace toolbox::text;

namespace {

// The engine a callback is given, as the pane that owns it.
FgvWTextView* PaneOf(void* engine) {
    // The pointer goes back through Engine before it becomes a WEReference, because a void pointer
    // carries no type to convert from. The dynamic cast gives null for a text view of another
    // class, so callers test the result.
    auto* we = static_cast<WEReference>(static_cast<Engine*>(engine));
    return dynamic_cast<FgvWTextView*>(WTextView::FromEngine(we));
}

FgvWTextView* PaneOfView(TextView* view) {
    return view != nullptr ? PaneOf(&view->Owner()) : nullptr;
}

// The pen around the engine's drawing.
PenState sSavedPen;
// There is one saved pen for all panes, so a prepare must be followed by its restore before the
// next prepare. The flag makes a restore without a prepare do nothing.
bool sPenSaved = false;

void MyPrepareView(TextView* view) {
    GetPenState(&sSavedPen);
    sPenSaved = true;
    if (FgvWTextView* pane = PaneOfView(view))
        pane->FocusDraw();
}

void MyRestoreView(TextView*) {
    if (sPenSaved)
        SetPenState(&sSavedPen);
    sPenSaved = false;
}

// The learned words every pane shares, made by the first load that finds its file.
CSpellCheckIgnoreList* sIgnoreList = nullptr;

} // namespace

// The other three helpers are built from the display's pointer. Members are built in the order the
// class declares them, so mDisplay has to be declared ahead of them.
FgvWTextView::FgvWTextView(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data)
    : CSpellCheckingWaste(paneID, frame, superCommander, data),
      mDisplay(std::make_unique<MacTextDisplay>(this)),
      mPictures(std::make_unique<TextPanePictures>(mDisplay.get())),
      mLinks(std::make_unique<TextPaneLinks>(mDisplay.get())),
      mPainter(std::make_unique<LinkPainter>(mDisplay.get())) {}

FgvWTextView::~FgvWTextView() {
    // The painter installed in Initialize captures this pane. It is removed here because the
    // engine belongs to the base part, which outlives this class's members.
    if (WEReference we = GetWEHandle())
        we->view.SetObjectPainter(nullptr);
}

void FgvWTextView::RegisterClass() {
    // The static's initialiser runs once, so calling this again registers nothing twice.
    static const bool registered = [] {
        WTextView::RegisterClass();
        RegisterTextPaneClass(class_ID,
                              [](PaneIDT paneID, Rect frame, LCommander* commander,
                                 LStream& data) -> std::unique_ptr<LPane> {
                                  return std::make_unique<FgvWTextView>(paneID, frame, commander,
                                                                        data);
                              });
        return true;
    }();
    (void)registered;
}

void FgvWTextView::FinishCreateSelf() {
    CSpellCheckingWaste::FinishCreateSelf();
    Initialize();
}

void FgvWTextView::Initialize() {
    // Each SetInfo call below is given the address of a variable holding the callback, not the
    // callback itself. A failure throws, so a pane is not left running with some of its callbacks
    // missing.
    mScavenge = true;
    const WEFluxUPP flux = &FgvWTextView::FluxProc;
    ThrowIfOSErr_(SetInfo(FourCC("flux"), &flux));
    const WEPrepareViewUPP prepare = &MyPrepareView;
    ThrowIfOSErr_(SetInfo(FourCC("prep"), &prepare));
    const WEPrepareViewUPP restore = &MyRestoreView;
    ThrowIfOSErr_(SetInfo(FourCC("paft"), &restore));
    const WETSMPreUpdateUPP filter = &FgvWTextView::FgvWTextFilter;
    ThrowIfOSErr_(SetInfo(FourCC("fltr"), &filter));
    LinkColorsAreHidden(false);
    // A movie's file is looked up beside the document.
    mMovies = std::make_unique<MovieShelf>(this, [this] {
        // Worked out on each call rather than stored, so the folder follows the document if its
        // file changes. The answer is empty while there is no document or its file does not exist.
        const Hypertext* hypertext = GetHypertext();
        const SFile file = hypertext ? hypertext->GetFile() : SFile();
        return file.Exists() ? file.Parent().UnixPath() : std::string();
    });
    if (WEReference we = GetWEHandle())
        we->view.SetObjectPainter([this](cairo_t* cr, SInt32 offset,
                                         const toolbox::text::EmbeddedObject& object,
                                         const LongRect& frame) {
            // False tells the engine's painter that nothing was drawn, which is also the answer
            // when there is no shelf.
            return mMovies && mMovies->Paint(cr, offset, object, frame);
        });
}

TextDisplay* FgvWTextView::AsTextDisplay() const { return mDisplay.get(); }

// The window

void FgvWTextView::SetViewer(HypertextView* view) {
    // Set first, because PrefersDynamicSpelling below reads the preferences through it. The
    // learned words are loaded before checking is turned on, so that they are in place for it.
    mViewer = view;
    // The text menu's commands go on to the window.
    SetView(view);
    LoadUserDictionary();
    SetCheckAsYouType(PrefersDynamicSpelling());
}

TextPolicy* FgvWTextView::GetTextPolicy() const {
    return mViewer != nullptr ? mViewer->GetTextPolicy() : nullptr;
}

Node* FgvWTextView::Viewing() const { return mViewer != nullptr ? mViewer->Viewing() : nullptr; }

Hypertext* FgvWTextView::GetHypertext() const {
    return mViewer != nullptr ? mViewer->GetHypertext() : nullptr;
}

double FgvWTextView::ScaleFactor() const {
    return mViewer != nullptr ? mViewer->ScaleFactor() : 1.0;
}

bool FgvWTextView::CanEdit() const { return mViewer != nullptr && mViewer->CanEdit(); }

bool FgvWTextView::CanEditContent() const {
    const TextPolicy* policy = GetTextPolicy();
    return policy != nullptr && policy->CanEditContent();
}

// With no note on view the answer is false. Otherwise either the note's own ReadOnly attribute or
// a viewer that does not permit editing is enough.
bool FgvWTextView::ReadOnly() const {
    const Node* note = Viewing();
    if (note == nullptr)
        return false;
    return note->GetBoolean("ReadOnly") || !CanEdit();
}

bool FgvWTextView::PrefersDynamicSpelling() const {
    const Prefs* prefs = mViewer != nullptr ? mViewer->GetPreferences() : nullptr;
    return prefs != nullptr && prefs->mDynamicSpelling != 0;
}

void FgvWTextView::DoEnterKey() {
    if (mViewer != nullptr)
        mViewer->DoEnterKey();
}

void FgvWTextView::DoSwitchPanes() {
    if (mViewer != nullptr)
        mViewer->DoSwitchPanes();
}

void FgvWTextView::SetForeAndBackColors(const RGBColor* foreground, const RGBColor* background) {
    SetForeAndBackColor(foreground, background);
    if (foreground != nullptr)
        SetCaretColor(PColor(*foreground));
}

void FgvWTextView::LoadUserDictionary() {
    if (!CSpellCheck::SpellCheckingIsAvailable())
        return;
    // If the list cannot be made, the pointer stays null, and the next pane to load tries again.
    // Once made, the same list is handed to each later pane.
    if (sIgnoreList == nullptr) {
        // Without a Preferences folder, spelling works without learned words.
        const std::string file = CSpellCheckIgnoreList::DefaultFile();
        if (file.empty())
            return;
        try {
            sIgnoreList = new CSpellCheckIgnoreList(file); // shared by every pane, never freed
        } catch (...) {
            return;
        }
    }
    SetIgnoreList(sIgnoreList);
}

// Editability

void FgvWTextView::BeEditable(bool on) {
    mEditable = on;
    // The engine's flag has the opposite sense: it is cleared to allow typing and set to prevent
    // it.
    FeatureFlag(weFReadOnly, on ? kWEFeatureClear : kWEFeatureSet);
}

bool FgvWTextView::ReadOnlyPane() const {
    // FeatureFlag is not const because it can also set a flag; with kWEFeatureTest it only reads,
    // so the cast changes nothing.
    return const_cast<FgvWTextView*>(this)->FeatureFlag(weFReadOnly, kWEFeatureTest) != 0;
}

// The read-only flag is lifted so that a pane the user may not edit can still be emptied by the
// program, and line recalculation is held off while the text goes.
void FgvWTextView::Clear() {
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    StFeatureFlag noRecal(weFInhibitRecal, kWEFeatureSet, this);
    SelectAll();
    Delete();
}

void FgvWTextView::ResizeFrameBy(SInt16 dh, SInt16 dv, bool refresh) {
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    CSpellCheckingWaste::ResizeFrameBy(dh, dv, refresh);
    if (GetWEHandle() == nullptr || !HasWordWrap() || mMinimumWidth <= 0)
        return;
    const Rect frame = GetFrame();
    // With a minimum width of 400 and a frame of 300, the text image is made 400 wide: lines keep
    // wrapping at 400 and the pane shows part of them. A frame that is wide enough, or a pane
    // without word wrap, needs nothing more than the inherited resize.
    if (mMinimumWidth > frame.right - frame.left) {
        ResizeImageTo(SInt32(mMinimumWidth), GetTextImageSize().height, false);
        AlignWasteViewRects();
        AdjustImageToText();
        if (refresh)
            Refresh();
    }
}

void FgvWTextView::EndOfText() {
    const SInt32 end = GetTextLength();
    SetTextSelection(end, end);
}

// The selection

void FgvWTextView::SetTextSelection(SInt32 start, SInt32 end) {
    CSpellCheckingWaste::SetTextSelection(start, end);
    UpdateFontWindow();
}

// The engine's callbacks

void FgvWTextView::FluxProc(SInt32 offset, SInt32 delta, void* engine) {
    FgvWTextView* pane = PaneOf(engine);
    if (pane == nullptr)
        return;
    // The earlier value is put back rather than false, so an edit reported inside another one does
    // not end the outer one's protection. The catch does the same before passing the exception on;
    // otherwise a failure would leave the pane queueing colours for good.
    const bool was = pane->mInEngineEdit;
    pane->mInEngineEdit = true;
    try {
        pane->Edited(offset, delta);
    } catch (...) {
        pane->mInEngineEdit = was;
        throw;
    }
    pane->mInEngineEdit = was;
}

OSErr FgvWTextView::FgvWTextFilter(void*, Handle text, UInt16 modifiers, UInt32, void* engine) {
    if (text == nullptr || *text == nullptr || GetHandleSize(text) < 2)
        return noErr;
    FgvWTextView* pane = PaneOf(engine);
    char16_t unit = 0;
    // Copied out because the handle holds plain bytes. Only the first unit is looked at, which is
    // enough to recognise a single key.
    std::memcpy(&unit, *text, sizeof unit);
    constexpr UInt16 kOptionAlone = 0x0800;
    // The modifiers must be exactly Option: a plain tab, or one with a further modifier, goes into
    // the text. Emptying the handle keeps the key itself out of the text, even when no pane was
    // found to act on it.
    if (unit == 9 && modifiers == kOptionAlone) {
        if (pane != nullptr)
            pane->DoSwitchPanes();
        SetHandleSize(text, 0);
    } else if (unit == 3) {
        if (pane != nullptr)
            pane->DoEnterKey();
        SetHandleSize(text, 0);
    } else {
        // The text is let through unchanged; menus are marked for updating since an insertion can
        // change what they offer.
        LCommander::sUpdateCommandStatus = true;
        if (pane != nullptr)
            pane->CheckScroll();
    }
    return noErr;
}

// Links and objects

bool FgvWTextView::HasRead(const Node* note) const {
    const Hypertext* document = GetHypertext();
    const History* history = document != nullptr ? document->GetHistory() : nullptr;
    return history != nullptr && history->HasRead(note);
}

bool FgvWTextView::IsValid(const Link* link) const { return mLinks->IsValid(link); }

bool FgvWTextView::IsValid(const Node* note) const {
    const Hypertext* document = GetHypertext();
    return note != nullptr && document != nullptr && document->HasNode(note);
}

Link* FgvWTextView::CreateLink(const LinkRecord& record) {
    Hypertext* document = GetHypertext();
    if (document == nullptr)
        return nullptr;
    Link* link = document->CreateLink(record);
    // Runs even when CreateLink gave null, and before the link is returned, so the caller finds
    // the pane already updated.
    UpdateLinks();
    return link;
}

struct FgvWTextView::PendingColors {
    PColor text, link, visited;
    bool show = false;
};

bool FgvWTextView::ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                                    bool show) {
    // The engine's runs are in the middle of changing while it reports an edit.
    if (mInEngineEdit) {
        // One request is kept, and a later one replaces it, so only the newest colours are
        // applied. The false returned here means nothing has been coloured yet.
        mPendingColors = std::make_unique<PendingColors>(PendingColors{text, link, visited, show});
        return false;
    }
    if (GetWEHandle() == nullptr)
        return false;
    SpanBundle spans = mLinks->TextLinkSpans();
    if (spans.empty())
        return false;
    bool coloured = false;
    {
        StFeatureFlag noRedraw(weFInhibitRedraw, kWEFeatureSet, this);
        StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
        // Colours are the pane's showing of the links, not an edit to undo.
        StFeatureFlag noUndo(weFUndo, kWEFeatureClear, this);
        StUntracked untracked(mTracking);
        for (const std::unique_ptr<TextSpan>& span : spans)
            coloured |= mPainter->ColorTextSpan(span.get(), text, link, visited, show);
    }
    // Outside the block on purpose: the flag that inhibits redrawing is gone by now, and one
    // refresh shows all the spans together.
    if (coloured)
        RefreshEngineArea();
    return coloured;
}

void FgvWTextView::RunPendingColors() {
    if (mInEngineEdit)
        return;
    if (mPendingColors != nullptr) {
        const PendingColors colors = *mPendingColors;
        // Both queues are taken over before they are worked through, so a request made during the
        // work is kept for the next run instead of being lost or disturbing the loop.
        mPendingColors.reset();
        ColoredTextLinks(colors.text, colors.link, colors.visited, colors.show);
    }
    // The plain offsets come after the link colours, so that they have the last word where the two
    // meet.
    const std::vector<long> plain = std::move(mPendingPlain);
    mPendingPlain.clear();
    for (long offset : plain)
        DontColor(offset);
}

bool FgvWTextView::LinkColorsAreHidden() const { return mPainter->LinkColorsAreHidden(); }

void FgvWTextView::LinkColorsAreHidden(bool hidden) { mPainter->LinkColorsAreHidden(hidden); }

// Gives the one character at the offset the ordinary text colour; offset 5 restyles the span from
// 5 to 6. It applies only where the policy always shows coloured links, and offsets of 0 or less
// are ignored.
void FgvWTextView::DontColor(long offset) {
    const TextPolicy* policy = GetTextPolicy();
    if (policy == nullptr || !policy->AlwaysShowColoredTextLinks() || offset <= 0)
        return;
    if (mInEngineEdit) {
        mPendingPlain.push_back(offset);
        return;
    }
    StFeatureFlag noRedraw(weFInhibitRedraw, kWEFeatureSet, this);
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    StFeatureFlag noUndo(weFUndo, kWEFeatureClear, this);
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    // Calls the WText version directly, so the font window does not follow this brief selection.
    // The user's own selection is read beforehand and put back the same way.
    WText::SetTextSelection(SInt32(offset), SInt32(offset + 1));
    TextStyle style;
    style.tsColor = policy->TextColor().GetRGBColor();
    SetStyle(kWTextSetColor, style);
    WText::SetTextSelection(start, end);
    RefreshEngineArea();
}

OSErr FgvWTextView::AddPicture(PicHandle picture, const SPoint& size) {
    if (picture == nullptr || *picture == nullptr)
        return paramErr;
    // A Point takes the vertical value first, hence y before x.
    return WEInsertObject(FourCC("PICT"), picture, Point{SInt16(size.y), SInt16(size.x)},
                          GetWEHandle());
}

void FgvWTextView::AddMovie(const FSSpec& file, short kind) {
    MovieMedia movie(this, file, kind);
    // Opened once for its natural size, which the record keeps; it is stored not loaded.
    movie.SetFolder(file.parent);
    movie.Load();
    // The movie is unloaded before its record is made, which is what stores it as not loaded;
    // loading it first is still needed to learn its size.
    movie.Dispose();
    Handle data = movie.MakeDataHandle();
    WEInsertObject(MovieMedia::kKind, data, Point{0, 0}, GetWEHandle());
    // The handle was made for this insertion and is released here. The overload below leaves its
    // handle to the caller.
    DisposeHandle(data);
}

void FgvWTextView::AddMovie(Handle movie, short) {
    // A stored record keeps its own file field and its number: it goes back as it came.
    if (movie == nullptr || *movie == nullptr)
        return;
    WEInsertObject(MovieMedia::kKind, movie, Point{0, 0}, GetWEHandle());
}
