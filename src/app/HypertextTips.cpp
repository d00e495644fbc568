#include "app/HypertextTips.h"

#include "app/Prefs.h"
#include "app/TipWindow.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "document/ViewManager.h"
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "hypertext/Larch.h"
#include "model/Link.h"
#include "model/Node.h"
#include "views/HypertextView.h"

HypertextTips::HypertextTips(LCommander* superCommander) : HypertextDoc(superCommander) {
    // The tips are no document of the user's: the untitled ones are numbered without them.
    if (!Testing())
        --sDocumentCount;
}

HypertextTips::~HypertextTips() {
    // The place first: writing the document anew must not take the history with it.
    try {
        if (CountViews() > 0)
            RememberPosition(GetView(0));
    } catch (...) {
    }
    try {
        if (IsUsersCopy(GetHypertextFile()))
            SaveHistory();
    } catch (...) {
    }
    DeleteViews();
}

bool HypertextTips::IsUsersCopy(const SFile& file) {
    return file.IsValid() && file == SFile::UserSupportFile(kTipsName);
}

SFile HypertextTips::TipsFile() {
    SFile copy = SFile::UserSupportFile(kTipsName);
    if (copy.IsValid() && copy.Exists())
        return copy;
    SFile shipped = SFile::FromApplication(std::string(":") + kTipsName);
    if (!shipped.IsValid() || !shipped.Exists())
        return NotAFile();
    if (copy.IsValid()) {
        SFile folder = copy.Parent();
        if (!folder.Exists())
            folder.CreateDirectory();
        if (shipped.CopyTo(folder) == noErr && copy.Exists())
            return copy;
    }
    // Tips are still shown, though what was read is then forgotten.
    return shipped;
}

HypertextTips* HypertextTips::ShowDailyTip(LCommander* application) {
    const Prefs* prefs = Prefs::Get();
    if (!prefs || !prefs->mDailyTip)
        return nullptr;
    SFile file = TipsFile();
    if (!file.IsValid() || !file.Exists())
        return nullptr;
    auto* tips = new HypertextTips(application);
    try {
        if (!tips->Open(file.GetSpecifier(), true))
            return nullptr; // the document has gone
    } catch (...) {
        return nullptr; // likewise
    }
    try {
        SFile own = tips->GetHypertextFile();
        tips->ReadHistory(own);
        tips->ShowTip(tips->NextTip());
    } catch (...) {
    }
    if (tips->CountViews() == 0) {
        tips->Close();
        return nullptr;
    }
    return tips;
}

bool HypertextTips::OpenFile(SFile& file) {
    return UnlessOutOfMemory([&] {
        SetPrefs(Prefs::Get()->Clone());
        if (!LarchReader::CouldBeXML(file))
            return false;
        SetFile(CreateHypertext(file));
        Hypertext* model = GetHypertext();
        Node* root = model ? model->Root() : nullptr;
        if (!root) {
            DeleteHypertext();
            return false;
        }
        if (!LarchReader::ReadDocument(root, file)) {
            DeleteHypertext();
            return false;
        }
        // The tips restore no windows: those their copy records (the tip window it was saved
        // with) go again at once; the tip to show gets its own.
        DeleteViews();
        SetSpecifier(file.GetSpecifier());
        // A tip window in front shows the toolbar as the user keeps it, not as it was when
        // the tips were written.
        GetPreferences()->mToolbarVisible = Prefs::Get()->mToolbarVisible;
        GetPreferences()->ForHypertext(model);
        return true;
    });
}

std::unique_ptr<Hypertext> HypertextTips::CreateHypertext(SFile& file) {
    return std::make_unique<Larch>(file, this);
}

void HypertextTips::ReadHistory(SFile& file) {
    Hypertext* model = GetHypertext();
    if (model && model->GetHistory())
        model->GetHistory()->FromFile(file, model);
}

Node* HypertextTips::LastRead() const {
    const Hypertext* model = GetHypertext();
    HistoryItem* current = nullptr;
    if (!model || !model->GetHistory() || !model->GetHistory()->Current(current) || !current)
        return nullptr;
    return current->GetNode();
}

Node* HypertextTips::NextTip() const {
    const Hypertext* model = GetHypertext();
    if (!model)
        return nullptr;
    Node* first = model->FirstNode();
    Node* last = LastRead();
    if (!last || !model->GetHistory()->HasRead(last))
        return first;
    const Link* next = model->ChoosePlainLink(last, std::string());
    Node* destination = next ? next->DestNode() : nullptr;
    return destination ? destination : first;
}

void HypertextTips::ShowTip(Node* note) {
    if (note)
        TipWindow::CreateTip(GetHypertext(), note, this);
}

void HypertextTips::UpdatePreferences() {
    HypertextDoc::UpdatePreferences();
    SaveDocumentPreferences();
}

bool HypertextTips::RemoveView(HypertextView* view) {
    if (view && HasView(view) && CountViews() == 1) {
        try {
            RememberPosition(view);
        } catch (...) {
            // The window closes all the same.
        }
    }
    return HypertextDoc::RemoveView(view);
}

void HypertextTips::RememberPosition(HypertextView* view) {
    Prefs* prefs = GetPreferences();
    if (!view || !prefs)
        return;
    const Rect bounds = view->GetGlobalBounds();
    prefs->mTipWindowX = bounds.left;
    prefs->mTipWindowY = bounds.top;
    SaveDocumentPreferences();
}

void HypertextTips::SaveDocumentPreferences(SFile& file) {
    if (const Hypertext* model = GetHypertext(); model && IsUsersCopy(file))
        LarchWriter(model).Write(file);
}

void HypertextTips::AttemptClose(bool) { Close(); }
