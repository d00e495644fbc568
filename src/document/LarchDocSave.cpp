// Saving the application's documents in the XML format, and the questions asked as their
// last window closes.

#include "document/LarchDoc.h"

#include "app/Prefs.h"
#include "document/LarchWriter.h"
#include "document/StInscribeAllViews.h"
#include "document/ViewManager.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/UNavServicesDialogs.h"
#include "views/HypertextView.h"
#include "views/Toolbar.h"

namespace {

std::string CodeText(ExceptionCode code) {
    switch (code) {
    case fLckdErr:
        return "the file was locked.";
    case ioErr:
        return " a disk error occurred.";
    case -1:
        return "you may have a disk error, or be out of space.";
    case fnfErr:
        return "the file has moved or been renamed; use SaveAs instead.";
    case paramErr:
        return " that volume won't allow writing; a Quillfern Temp file has been created";
    case vLckdErr:
        return " that volume is locked.";
    case afpAccessDenied:
    case permErr:
        return " you don't have permission to write in that folder.";
    case dirNFErr:
        return "the folder that held the file is gone; use SaveAs instead.";
    case wPrErr:
        return " that disk is read-only.";
    case dskFulErr:
        return " the disk is full.";
    case notAFileErr:
        return "a folder now has the file's name; it was left as it is. Use SaveAs instead.";
    default:
        // The number is shown for a code without a text of its own, so that the user can report
        // it.
        return "you may be out of memory or disk space. (" + std::to_string(code) + ")";
    }
}

} // namespace

std::string LarchDoc::SaveFailureMessage(ExceptionCode code, const std::string& keptFile) {
    std::string message = "Unable to save: " + CodeText(code);
    // The one failure whose text speaks of the temporary file names it.
    if (code == paramErr && !keptFile.empty())
        message += ": \"" + keptFile + "\"";
    return message;
}

void LarchDoc::DoSave() {
    // Without a model this throws before anything is changed, and the caller sees a failed save.
    Hypertext* model = ThrowIfNil_(GetHypertext());
    mSaveFailed = false;
    {
        StChanges batch(model);
        // Nothing from before the save can be undone.
        PostAction(nullptr);
    }
    SFile file = GetHypertextFile();
    // A document that cannot be edited is not written; it goes straight to the preferences and the
    // clearing of the modified flag.
    if (CanEdit()) {
        try {
            {
                // What the file must hold is brought into the model first, and the changes this
                // makes are ignored. Both guards end with the block, before the writer starts.
                StIgnoreChanges ignoring(model);
                StInscribeAllViews inscribing(this);
                model->Sync();
                model->RecordViews();
                model->UpdateRootName();
            }
            LarchWriter(model).Write(file);
            // The application lists the file among its recent ones.
            ObeyCommand(kRecordRecentFile, &file);
        } catch (const LarchWriter::SaveError& e) {
            // Caught apart from other exceptions because it alone carries the name of the kept
            // file. Every handler here warns and then throws on, so SetModified(false) below is
            // not reached and the changes still count as unsaved.
            warn(SaveFailureMessage(e.GetErrorCode(), e.KeptFile()));
            throw LarchWriter::SaveError(e);
        } catch (const LException& e) {
            warn(SaveFailureMessage(e.GetErrorCode(), {}));
            throw LException(e);
        } catch (...) {
            warn("Unable to save: you may be out of memory or disk space.");
            // A failure of unknown type leaves with code -1, so that callers get an exception with
            // a code.
            throw LarchWriter::SaveError(-1, "\rCouldn't save");
        }
    }
    Prefs* prefs = GetPreferences();
    prefs->GetFontmap().ForFile(model);
    RecordToolbar();
    // The document is already on disk at this point, so a failure to store its preferences is
    // dropped and the save still counts.
    try {
        SaveDocumentPreferences(file);
    } catch (...) {
    }
    SetModified(false);
    if (CanEdit())
        RememberTrust(file);
}

bool LarchDoc::AskToSave() {
    if (!IsModified())
        return true;
    switch (AskSaveChanges(false)) {
    case UNavServicesDialogs::kSave: {
        // A file that has since gone from the disk is treated like one never chosen: both lead to
        // SaveAs.
        if (IsSpecified() && GetHypertextFile().Exists())
            return TrySave();
        FSSpec spec;
        return SaveAs(spec, false);
    }
    case UNavServicesDialogs::kCancel:
        // A cancel must leave the user a window to go on working in.
        if (CountViews() == 0)
            OpenDefaultView();
        return false;
    // The remaining answer is to let the changes go, so closing may proceed without a save.
    default:
        return true;
    }
}

// True is returned only when the last window went and the document was told to close; removing one
// window of several gives false.
bool LarchDoc::RemoveView(HypertextView* view) {
    ThrowIf_(view == nullptr);
    if (!HasView(view))
        return false;
    bool answer = true;
    // Asked while the view is still listed, since IsLastWindow has to find it. A document being
    // reverted gives up its changes without a question.
    if (!IsClosing() && Views()->IsLastWindow(this, view)) {
        answer = IsReverting() || AskToSave();
        // Only a save or "don't save" lets the changes go; a cancel keeps them.
        if (answer)
            SetModified(false);
    }
    Views()->Remove(view);
    LCommander::sUpdateCommandStatus = true;
    if (!IsClosing() && Views()->CountDocumentWindows(this) == 0) {
        // After a cancel or a failed save the view is already out of the list, so a default view
        // takes its place.
        if (!answer) {
            OpenDefaultView();
            return false;
        }
        // The view is handed to the commander above before the close, so that it does not refer to
        // a document that may be gone.
        view->SetSuperCommander(GetSuperCommander());
        AttemptClose(false);
        return true;
    }
    Views()->SelectNextView();
    return false;
}

void LarchDoc::SetModified(bool on) {
    // Setting the same state again ends here, so menus and windows are refreshed only on a real
    // change.
    if (IsModified() == on)
        return;
    HypertextDoc::SetModified(on);
    LCommander::sUpdateCommandStatus = true;
    if (Views())
        Views()->SetModified(on);
}
