/*
 * Opens a window from a stored resource, binds it to a hypertext and writes its counts into text
 * panes. Make drives the opening, from copying the resource to showing the view. DoGoTo counts at
 * once, while Update and DoRedraw just mark the figures stale and ask for idle time. SpendTime
 * then does the one recount and gives the idle time up again, so mStale is what links the change
 * reports to the counting.
 */
#include "windows/secondary/DocInfoView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "platform/UReanimator.h"
#include "toolbox/framework/LException.h"
#include "windows/secondary/SecondaryWindow.h"

#include <memory>
#include <vector>

const ResIDT DocInfoView::windowID = 3212;
const PaneIDT DocInfoView::nodeCountPaneID = 3171;
const PaneIDT DocInfoView::linkCountPaneID = 3172;
const PaneIDT DocInfoView::keyCountPaneID = 3173;
const PaneIDT DocInfoView::wordCountPaneID = 3174;

DocInfoView::DocInfoView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Info", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

DocInfoView::~DocInfoView() = default;

void DocInfoView::RegisterClass() {
    // The static local runs the window class registration once however often this is called; the
    // maker below is registered again on each call.
    static const bool registered = [] {
        RegisterWindowClass<DocInfoView>();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateDocInfoView(hypertext, note,
                                                        static_cast<LCommander*>(document));
                           });
}

DocInfoView* DocInfoView::Make(Hypertext* hypertext, Node* note, LCommander* commander,
                               ClassIDT windowClass) {
    const toolbox::WindowResource* stored = toolbox::ResourceStore::Get().FindWindow(windowID);
    ThrowIfNil_(stored);
    // A copy, because the class is replaced and panes may be erased below, and the stored resource
    // must stay whole for the next window made from it.
    toolbox::WindowResource resource = *stored;
    resource.classID = windowClass;
    // The base window has no figures of agents: their panes and labels are left out.
    if (windowClass == class_ID)
        std::erase_if(resource.panes, [](const toolbox::PaneResource& pane) {
            // Both ranges include their ends: pane 3174, the word count, stays and 3175 goes. A
            // caller passing another class keeps them all.
            return (pane.paneID >= 3175 && pane.paneID <= 3177) ||
                   (pane.paneID >= 3185 && pane.paneID <= 3187);
        });
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(resource, commander);
    } catch (const LException&) {
        // Whatever LException the framework raised, callers see the one error code.
        Throw_(err_NilPointer);
    }
    // The cast is checked while the unique_ptr still owns the window, so a window of another class
    // is destroyed when this throws.
    auto* view = ThrowIfNil_(dynamic_cast<DocInfoView*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    view->ForHypertext(hypertext);
    UReanimator::LinkListenerToBroadcasters(view, view);
    if (hypertext) {
        view->SetPreferences(hypertext->GetPreferences());
        // A note passed in is used as it is; the fallbacks apply just when there is none, and
        // without a hypertext it stays null.
        if (!note)
            note = hypertext->FirstNode();
        // A document of its root alone has no first note; its figures are shown all the same.
        if (!note)
            note = hypertext->Root();
    }
    view->GoTo(note, 0, false);
    view->Show();
    return view;
}

DocInfoView* DocInfoView::CreateDocInfoView(Hypertext* hypertext, Node* note,
                                            LCommander* commander) {
    return Make(hypertext, note, commander, class_ID);
}

void DocInfoView::FinishCreateSelf() {
    // A layout lacking one of these four panes fails here, which is why Set can write through the
    // pointers without testing them.
    mNodes = ThrowIfNil_(FindPaneByID(nodeCountPaneID));
    mLinks = ThrowIfNil_(FindPaneByID(linkCountPaneID));
    mKeys = ThrowIfNil_(FindPaneByID(keyCountPaneID));
    mWords = ThrowIfNil_(FindPaneByID(wordCountPaneID));
}

void DocInfoView::ShowFigure(PaneIDT id, const std::string& text) {
    // Looked up on each call and allowed to be absent, unlike the four panes held as members.
    if (LPane* pane = FindPaneByID(id))
        pane->SetUTF8Descriptor(text);
}

void DocInfoView::Set() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    // One is taken off, so a cell count of 1 shows as 0. The conversion to long comes before the
    // subtraction, so a count of 0 cannot wrap round to a huge unsigned number.
    mNodes->SetUTF8Descriptor(std::to_string(long(hypertext->CellCount()) - 1));
    mLinks->SetUTF8Descriptor(std::to_string(long(hypertext->LinkCount())));
    mKeys->SetUTF8Descriptor(std::to_string(long(hypertext->KeywordCount())));
    // Without a root there is nothing to walk and the figure is 0.
    const long words = hypertext->Root() ? hypertext->Root()->RecursiveWordCount() : 0;
    mWords->SetUTF8Descriptor(std::to_string(static_cast<unsigned long>(words)));
}

void DocInfoView::DoGoTo(Node*, long) {
    mStale = false;
    Set();
    SetWindowTitle();
}

void DocInfoView::Update(const Node* note) {
    FiguresChanged();
    HypertextView::Update(note);
}

void DocInfoView::DoRedraw(const Node* note) {
    FiguresChanged();
    HypertextView::DoRedraw(note);
}

void DocInfoView::FiguresChanged() {
    // Further changes before the next idle time end here: ten reports in a row start the repeater
    // once and lead to one count.
    if (mStale)
        return;
    mStale = true;
    StartRepeating();
}

void DocInfoView::SpendTime(const EventRecord& event) {
    if (mStale) {
        // Cleared, and the repeater stopped, before counting: a change reported during Set then
        // marks the figures stale afresh and its request for idle time is not undone.
        mStale = false;
        StopRepeating();
        Set();
    }
    HypertextView::SpendTime(event);
}

std::string DocInfoView::WindowTitle() const {
    Hypertext* hypertext = GetHypertext();
    return "Info: " + (hypertext ? hypertext->GetDocumentTitle() : std::string());
}

namespace {
// Initialising this constant calls RegisterClass during static initialisation, so no other code
// has to call it first.
[[maybe_unused]] const bool sRegistered = (DocInfoView::RegisterClass(), true);
} // namespace
