/*
 * Builds and drives a window that previews one note's export. RegisterPreview ties a window class
 * and a view kind to Make, which creates the window from its resource, gives it the document and
 * preferences, and then shows the note. FinishCreateSelf looks up the source pane and panel view
 * that the other methods use, and connects the tabs to the panels through a broadcast message.
 */
#include "export/windows/ExportPreview.h"

#include "document/HypertextDoc.h"
#include "export/windows/HTMLPane.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

ExportPreview::ExportPreview(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, r.title, r.bounds, superCommander) {}

ExportPreview::~ExportPreview() = default;

void ExportPreview::FinishCreateSelf() {
    // A layout that lacks the pane or the panel view throws here, so a finished window has both
    // pointers set.
    mPane = ThrowIfNil_(Get<HTMLPane>(kSourcePane));
    mPane->SetViewer(this);
    mPanelView = ThrowIfNil_(Get<LMultiPanelView>(kPanels));
    ListenToControl(kTabs);
    // The window passes the tabs' message on; the panel view switches on it.
    mPanelView->SetSwitchMessage(kTabs);
    AddListener(mPanelView);
    mPanelView->CreateAllPanels();
    mPanelView->SwitchToPanel(1);
}

Node* ExportPreview::RequireNote() const { return ThrowIfNil_(Viewing()); }

void ExportPreview::SwitchPanel(void* param) { BroadcastMessage(kTabs, param); }

bool ExportPreview::TemplateNoteExists(const std::string& text) const {
    const Node* shown = Viewing();
    // An empty text is refused before it is read as a path, and without a shown note there is
    // nothing to resolve it from.
    if (shown == nullptr || text.empty())
        return false;
    const Node* named = HTPath(text, false).Get(shown);
    return named != nullptr && named->IsTemplate();
}

void ExportPreview::MouseWheel(int delta) {
    // The pane is null until FinishCreateSelf has run.
    if (mPane == nullptr)
        return;
    mPane->ScrollPinnedImageBy(0, -delta, true);
    mPane->Refresh();
}

Node* ExportPreview::ShownFor(Node* note) { return note != nullptr ? note->Original() : nullptr; }

bool ExportPreview::IsEditable(const SFile& file, const SFile& standardFolder) {
    // The file's direct parent alone is compared, so a file in a subfolder of the standard folder
    // still counts as editable.
    return file.IsValid() && file.Exists() && !(file.Parent() == standardFolder);
}

std::optional<SFile> ExportPreview::ChooseTemplateFile(const SFile& start) {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::OpenFile;
    // A start file that is missing leaves the request without a start path instead of stopping the
    // dialog.
    if (start.IsValid() && start.Exists())
        request.startPath = start.GetSpecifier().Path();
    const auto chosen = toolbox::Display::Get().AskFile(request);
    if (!chosen)
        return std::nullopt;
    return SFile(FSSpec::FromPath(*chosen));
}

ExportPreview* ExportPreview::Make(ResIDT windowID, Hypertext* hypertext, Node* note,
                                   LCommander* commander) {
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(windowID, commander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // The unique_ptr still owns the window here, so one of the wrong class is destroyed when this
    // throws.
    auto* preview = ThrowIfNil_(dynamic_cast<ExportPreview*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    // Document and preferences are set before GoTo so that they are in place when the note is
    // chosen; the window is shown last.
    preview->ForHypertext(hypertext);
    if (hypertext)
        preview->SetPreferences(hypertext->GetPreferences());
    preview->GoTo(note, 0, false);
    preview->Show();
    return preview;
}

void ExportPreview::RegisterPreview(ClassIDT classID, Factory factory, int viewKind,
                                    ResIDT windowID) {
    toolbox::PaneRegistry::Get().RegisterWindow(classID, std::move(factory));
    HTMLPane::RegisterClass();
    WindowMakers::Register(WindowMakers::Set::kBase, viewKind,
                           [windowID](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return Make(windowID, hypertext, note,
                                           static_cast<LCommander*>(document));
                           });
}
