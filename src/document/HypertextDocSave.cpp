// Saving, reverting and closing a document, and the questions asked on the way.

#include "document/HypertextDoc.h"

#include "app/Prefs.h"
#include "document/StInscribeAllViews.h"
#include "document/ViewManager.h"
#include "exchange/FgvFile.h"
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UNavServicesDialogs.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/ResourceForkWriter.h"
#include "views/Toolbar.h"

#include <filesystem>
#include <new>
#include <vector>

namespace {

constexpr char kCommandGlyph = 17;
constexpr char kEscapeChar = 0x1B;

// The name cut to the first 255 UTF-16 units, never inside a character.
std::string FirstUnits(const std::string& name, std::size_t units) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < name.size()) {
        const unsigned char lead = static_cast<unsigned char>(name[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A four-byte character takes two UTF-16 units. With a limit of 255 and 254 ASCII letters
        // already counted, one more such character would make 256, so the name ends after the
        // letters.
        const std::size_t cost = bytes == 4 ? 2 : 1;
        if (used + cost > units)
            break;
        used += cost;
        at += bytes;
    }
    // A last character cut short can claim more bytes than the name has; min brings the position
    // back to the end.
    return name.substr(0, std::min(at, name.size()));
}

// Cuts at the last place the ending stands, even when more follows: “a.wisp.bak” cut before
// “.wisp” is “a”. A name without the ending comes back whole.
std::string CutBeforeLast(std::string name, const std::string& ending) {
    if (const auto at = name.rfind(ending); at != std::string::npos)
        name.erase(at);
    return name;
}

// Keeps a filter installed for its scope.
class StModalFilter {
public:
    // SetModalFilter hands back the filter it replaces, and the destructor reinstalls that one, so
    // nested scopes unwind in order.
    explicit StModalFilter(UNavServicesDialogs::ModalFilter filter)
        : mPrevious(UNavServicesDialogs::SetModalFilter(filter)) {}
    ~StModalFilter() { UNavServicesDialogs::SetModalFilter(mPrevious); }
    StModalFilter(const StModalFilter&) = delete;
    StModalFilter& operator=(const StModalFilter&) = delete;

private:
    UNavServicesDialogs::ModalFilter mPrevious;
};

} // namespace

void HypertextDoc::DoSave() {
    Hypertext* model = ThrowIfNil_(GetHypertext());
    // Cleared first, so that an earlier failure does not count against this save; TrySave,
    // NewDoAESave and AskSaveAs read it afterwards.
    mSaveFailed = false;
    PostAction(nullptr);
    bool saved = true;
    // Without CanEdit the notes are not written, yet saved stays true and the steps below run as
    // after a good save.
    if (CanEdit()) {
        saved = DoSaveInternal();
        if (saved) {
            SetSpecified(true);
            model->UpdateRootName();
        }
    }
    GetPreferences()->GetFontmap().ForFile(model);
    RecordToolbar();
    SaveDocumentPreferences();
    if (!saved) {
        // Nothing reached the disk: the changes are still only here.
        mSaveFailed = true;
        return;
    }
    SetModified(false);
    SFile file = GetHypertextFile();
    RememberTrust(file);
}

// Turns an exception from the write into a message and a false result, so that DoSave can carry on
// and leave the modified mark as it is.
bool HypertextDoc::DoSaveInternal() {
    try {
        StInscribeAllViews inscribing(this);
        GetHypertext()->RecordViews();
        SaveSiblingFormat();
        return true;
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const LException& e) {
        if (e.GetErrorCode() == memFullErr)
            OutOfMemory();
        else
            SaveError();
    } catch (...) {
        SaveError();
    }
    return false;
}

void HypertextDoc::SaveSiblingFormat() {
    // True is no failure here: the save went through with some characters replaced, and
    // DoSaveInternal still reports success.
    if (FgvFile::SafeSave(GetHypertext()))
        warn("Some characters of \u201C" + GetDocumentName() +
             "\u201D have no form in its file and were saved as \u201C?\u201D.");
}

// DoSave can fail in two ways, by an exception or by setting mSaveFailed; both come out as false
// here.
bool HypertextDoc::TrySave() {
    try {
        DoSave();
    } catch (...) {
        // The save has told the user why.
        return false;
    }
    return !mSaveFailed;
}

bool HypertextDoc::AskSaveAs(FSSpec& spec, bool /*record*/) {
    std::string path;
    bool replacing = false;
    if (!UNavServicesDialogs::AskSaveFile(GetDescriptor(), GetFileType(), path, replacing))
        return false;
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = FirstUnits(path.substr(slash + 1), 255);
    SFile file(FSSpec::FromPath(folder + "/" + name));
    spec = file.GetSpecifier();
    // Choosing the document's own file again is a plain save: no file is made, and nothing has to
    // be put back.
    if (replacing && SameFile(file.GetFSRef()))
        return TrySave();

    // The file chosen is never deleted: the save's exchange replaces it whole, or leaves it
    // as it was.
    const bool made = !file.Exists();
    if (made && file.CreateFile(mCreator, mFileType) != noErr) {
        SaveError();
        return false;
    }
    // NewDoAESave points the model at the new file before anything is written, and DoSave can
    // rename the root. These three values are taken now so that a failed save can be undone.
    const FSSpec before = GetHypertext()->GetFile().GetSpecifier();
    const bool wasSpecified = IsSpecified();
    const std::string rootName = GetHypertext()->Root() ? GetHypertext()->Root()->Name() : "";
    bool saved = false;
    // An exception leaves saved false, and so takes the same way back as a save that reported its
    // failure.
    try {
        NewDoAESave(file);
        saved = !mSaveFailed;
    } catch (...) {
    }
    if (!saved) {
        // The document keeps its own file, and a file made for it goes again.
        GetHypertext()->SetSpecifier(before);
        SetSpecified(wasSpecified);
        if (Node* root = GetHypertext()->Root())
            root->SetName(rootName);
        if (made)
            file.Delete();
        return false;
    }
    // Marks the file the model now names, using the members and not the class constants, because
    // SaveAsReader switches the members for its copy.
    SFile saved_file = GetHypertextFile();
    saved_file.SetCreator(mCreator);
    saved_file.SetType(mFileType);
    return true;
}

void HypertextDoc::NewDoAESave(SFile& file) {
    PostAction(nullptr);
    Hypertext* model = ThrowIfNil_(GetHypertext());
    // DoSave takes no file and works on the one the model names, so the model has to be moved
    // first. A failed save leaves it there: going back to the old file is the caller's task, as in
    // AskSaveAs.
    model->SetFSRef(file.GetFSRef());
    model->SetSpecifier(file.GetSpecifier());
    DoSave();
    if (!mSaveFailed)
        SetSpecified(true);
}

void HypertextDoc::DoAESave(FSSpec& spec, OSType /*type*/) {
    SFile current = GetHypertextFile();
    if (current.Exists())
        NewDoAESave(current);
    else
        SaveAs(spec, false);
}

void HypertextDoc::SaveAsReader() {
    Hypertext* model = GetHypertext();
    ThrowIf_(model == nullptr);
    const FSSpec own = model->GetFile().GetSpecifier();
    const bool wasSpecified = IsSpecified();
    const bool wasModified = IsModified();
    // AskSaveAs creates and marks its file with these two members. They hold the reader's values
    // for that one call and go back before the result is looked at, so a cancelled dialog restores
    // them too.
    mFileType = kReaderType;
    mCreator = kReaderType;
    FSSpec spec;
    const bool saved = AskSaveAs(spec, true);
    mFileType = kFileType;
    mCreator = kCreator;
    if (!saved)
        return;
    // A successful AskSaveAs leaves the document attached to the copy; from here it belongs to its
    // own file again.
    model->SetSpecifier(own);
    SetSpecified(wasSpecified);
    // The copy holds the changes; the document's own file does not yet.
    SetModified(wasModified);
}

void HypertextDoc::DoRevert() {
    Hypertext* model = GetHypertext();
    if (!IsSpecified() || model == nullptr)
        return;
    const FSSpec spec = model->GetFile().GetSpecifier();
    // While this is set CloseAsked refuses at once, so a close requested during the revert neither
    // asks a question nor closes the document.
    mReverting = true;
    PostAction(nullptr);
    CloseViews();
    // A failed open deletes the document object: nothing may touch it then.
    if (!Open(spec, true))
        return;
    mReverting = false;
}

// Decides whether closing is worth a question: more than one cell, or text in the root. A document
// with neither closes without being asked about, even when it is marked as modified.
bool HypertextDoc::HoldsWork() const {
    const Hypertext* model = GetHypertext();
    if (model == nullptr)
        return false;
    if (model->CellCount() > 1)
        return true;
    // The main window edits the root's text.
    const Node* root = model->Root();
    return root != nullptr && root->HasText();
}

SInt16 HypertextDoc::AskSaveChanges(bool quitting) {
    if (!CanEdit() || !HoldsWork())
        return UNavServicesDialogs::kDontSave;
    MakeCurrent();
    std::string name = GetDocumentTitle();
    std::string application = toolbox::ResourceStore::Get().GetIndString(kApplicationStrings, 1);
    if (application.empty())
        application = "Fablegrove\u2122";
    StModalFilter filter(&HypertextDoc::EventFilter_ModalDialog);
    return UNavServicesDialogs::AskSaveChanges(name, application, quitting);
}

void HypertextDoc::AttemptClose(bool /*quitting*/) { CloseAsked(true); }

// True means Close has been called. False means the document stays, because of a revert, a
// cancelled question or a failed save.
bool HypertextDoc::CloseAsked(bool askHistory) {
    if (mReverting)
        return false;
    bool cancelled = false;
    if (askHistory && GetPreferences()->mReadingReminders) {
        switch (AskSaveHistory()) {
        case 0:
            cancelled = true;
            break;
        case 1:
            SaveHistory();
            break;
        default:
            break;
        }
    }
    if (!cancelled) {
        // The modified mark is read before PostAction and put back after it, so the question below
        // rests on the state before that call.
        const bool modified = IsModified();
        PostAction(nullptr);
        SetModified(modified);
        if (IsModified() && HoldsWork()) {
            switch (AskSaveChanges(false)) {
            case UNavServicesDialogs::kSave:
                // A document without a file of its own has to be given one. Cancelling that
                // dialog, or a save that fails, calls off the close as well.
                if (IsSpecified()) {
                    cancelled = !TrySave();
                } else {
                    FSSpec spec;
                    cancelled = !AskSaveAs(spec, false);
                }
                break;
            case UNavServicesDialogs::kCancel:
                cancelled = true;
                break;
            default:
                break;
            }
        }
    }
    if (!cancelled) {
        Close();
        return true;
    }
    // The document stays open, and stays in sight.
    if (CountViews() == 0)
        OpenDefaultView();
    return false;
}

bool HypertextDoc::AttemptQuitSelf(SInt32 /*saveOption*/) {
    if (GetPreferences()->mReadingReminders) {
        // Asked here and switched off in CloseAsked by passing false, so the history question
        // comes up once per quit.
        const int answer = AskSaveHistory();
        if (answer == 0)
            return false;
        if (answer == 1)
            SaveHistory();
    }
    // A document that stays open stops the quit.
    return CloseAsked(false);
}

void HypertextDoc::SaveHistory() {
    if (Hypertext* model = GetHypertext(); model && model->GetHistory()) {
        SFile file = model->GetFile();
        model->GetHistory()->ToFile(file);
    }
}

void HypertextDoc::ReadHistory(SFile& file) {
    Hypertext* model = GetHypertext();
    if (!model || !model->GetHistory())
        return;
    model->GetHistory()->FromFile(file, model);
    // Reopens the note at which the history stood; a history without a current item, or an item
    // without a node, opens nothing.
    HistoryItem* current = nullptr;
    if (model->GetHistory()->Current(current) && current && current->GetNode())
        ViewFactory(Views::kText, current->GetNode(), false);
}

int HypertextDoc::AskSaveHistory() { return Ask::Do(kSaveHistoryAlert); }

void HypertextDoc::SaveError() { Ask::Do(kSaveErrorDialog); }

void HypertextDoc::SaveDocumentPreferences() {
    SFile file = GetHypertextFile();
    SaveDocumentPreferences(file);
}

void HypertextDoc::SaveDocumentPreferences(SFile& file) {
    // The preferences reach the disk inside the document itself.
    if (Prefs* prefs = GetPreferences())
        prefs->ToFile(file);
}

void HypertextDoc::GetControlTitle(LWindow* dialog, SInt16 item, std::string& title) {
    // Each button's own title: reading another's would put its name on every button.
    title.clear();
    if (dialog == nullptr)
        return;
    if (auto* control = dynamic_cast<LControl*>(dialog->FindPaneByID(item)))
        title = control->GetDescriptor();
}

// The mark is three characters long: glyph, letter, space. Showing puts it before “Save”, and
// hiding drops the first three characters again. The title is not checked for the mark, so the
// caller must alternate showing and hiding.
void HypertextDoc::ShowPropeller(LWindow* dialog, SInt16 item, char letter, bool show) {
    std::string title;
    GetControlTitle(dialog, item, title);
    if (show)
        title = std::string{kCommandGlyph, letter, ' '} + title;
    else
        title.erase(0, std::min<std::size_t>(3, title.size()));
    if (auto* control = dynamic_cast<LControl*>(dialog ? dialog->FindPaneByID(item) : nullptr))
        control->SetDescriptor(title);
}

bool HypertextDoc::EventFilter_ModalDialog(LWindow* dialog, const EventRecord& event,
                                           SInt16& itemHit) {
    if (dialog == nullptr)
        return false;
    auto click = [&](SInt16 item) {
        if (auto* control = dynamic_cast<LControl*>(dialog->FindPaneByID(item)))
            control->SimulateHotSpotClick();
        itemHit = item;
        return true;
    };
    const bool command = (event.modifiers & cmdKey) != 0;
    if (event.what == keyDown) {
        const char key = static_cast<char>(event.message & 0xFF);
        if (key == kEscapeChar || (command && key == '.'))
            return click(UNavServicesDialogs::kCancelButton);
        if (command && (key == 's' || key == 'S'))
            return click(UNavServicesDialogs::kSaveButton);
        if (command && (key == 'd' || key == 'D'))
            return click(UNavServicesDialogs::kDontSaveButton);
        return false;
    }
    std::string title;
    GetControlTitle(dialog, UNavServicesDialogs::kSaveButton, title);
    // The Save button speaks for all three. Titles change only when its mark and the Command key
    // disagree, which keeps ShowPropeller from adding the mark twice or cutting into a bare title.
    const bool shown = !title.empty() && title.front() == kCommandGlyph;
    if (shown != command) {
        ShowPropeller(dialog, UNavServicesDialogs::kSaveButton, 'S', command);
        ShowPropeller(dialog, UNavServicesDialogs::kCancelButton, '.', command);
        ShowPropeller(dialog, UNavServicesDialogs::kDontSaveButton, 'D', command);
    }
    return false;
}

std::string HypertextDoc::GetDocumentTitle() const {
    return CutBeforeLast(CutBeforeLast(GetDocumentName(), ".qfn"), ".wisp");
}

// Adds the resources of one file to another, leaving out sounds. A step that fails or finds
// nothing to copy returns without a message, and the combined fork is written only by the last
// line.
void HypertextDoc::CopyResources(LFile& from, LFile& to) {
    constexpr ResType kSound = FourCC("snd ");
    FSSpec fromSpec, toSpec;
    from.GetSpecifier(fromSpec);
    to.GetSpecifier(toSpec);
    const std::string source = fromSpec.Path(), destination = toSpec.Path();
    std::error_code error;
    // These overloads report through error and do not throw on a file system failure. The
    // equivalent test catches one file reached by two paths, which would otherwise be copied onto
    // itself.
    if (source.empty() || destination.empty() || !std::filesystem::exists(destination, error) ||
        std::filesystem::equivalent(source, destination, error))
        return;
    const auto sidecar = toolbox::AppleDouble::ReadFor(source);
    if (!sidecar || !sidecar->HasResourceFork())
        return;
    const auto listed = toolbox::ResourceFork::List(sidecar->ResourceFork());
    if (!listed)
        return;
    std::vector<toolbox::ResourceEntry> copied;
    for (const toolbox::ResourceEntry& resource : *listed)
        if (resource.type != kSound)
            copied.push_back(resource);
    // The fork is added before the target is read, so that ReadFor below has one to find.
    if (copied.empty() || toolbox::FileManager::AddResourceFork(destination) != noErr)
        return;
    auto target = toolbox::AppleDouble::ReadFor(destination);
    if (!target)
        return;
    const auto fork = toolbox::ResourceForkWriter::Replace(target->ResourceFork(), copied);
    if (!fork)
        return;
    target->SetResourceFork(*fork);
    toolbox::AppleDouble::WriteFor(destination, *target);
}
