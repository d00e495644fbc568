/*
 * Runs an assistant from an XML file whose root's children are its panels. Create makes a runner;
 * Do parses and checks the file, and Start opens the window and shows the first panel. Window
 * messages then come back as Next, Previous and the other calls, which store the panel's value in
 * mVariables, run its tasks and perform another panel. Parameters are the current panel's child
 * texts, with variables filled in when they are read. Once Create has let go of it, the runner
 * deletes itself, so callers must not touch it after a call that can end it.
 */
#include "app/assistant/Wizard.h"

#include "app/VersionInfo.h"
#include "app/assistant/JPEGImage.h"
#include "app/assistant/TextWizardPanel.h"
#include "app/assistant/WizView.h"
#include "app/assistant/WizardPanel.h"
#include "app/assistant/WizardTask.h"
#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "foundation/ArgList.h"
#include "foundation/CharacterClass.h"
#include "foundation/UnicodeString.h"
#include "foundation/Version.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LException.h"
#include "views/Toolbar.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

// The assistant a file holds: the file itself, or a package folder's item.
SFile AssistantItem(const SFile& file) {
    if (!file.IsDirectory())
        return file;
    SFile inside = file;
    // An item path that cannot be formed gives an empty SFile, which the callers then test with
    // Exists.
    if (inside.SetRelative(std::string(":") + Wizard::kFolderItem) != noErr)
        return SFile();
    return inside;
}

// Leading digits, as atoi reads them, held to the range of an int.
int PartValue(const std::string& part) {
    const long value = std::strtol(part.c_str(), nullptr, 10);
    // A long can be wider than an int, so a huge number is held at the limit instead of wrapping
    // to a small or negative one.
    return int(
        std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

bool Wizard::IsWizardFile(SFile& file) {
    if (!file.Exists())
        return false;
    SFile item = AssistantItem(file);
    if (!item.Exists() || item.IsDirectory())
        return false;
    return XMLReader().ProbeXML(item) == "wizard";
}

bool Wizard::Create(const SFile& file) {
    LCommander* super = LApplication::GetApplication();
    if (super == nullptr)
        super = LCommander::GetDefaultCommander();
    // A runner that starts lives until it ends itself; one that does not goes now.
    auto wizard = std::make_unique<Wizard>(file, super);
    // On failure the unique_ptr still owns the runner and destroys it here, which is why Start
    // must not delete it.
    if (!wizard->Do())
        return false;
    wizard.release();
    return true;
}

void Wizard::Register() {
    JPEGImage::RegisterClass();
    WizView::RegisterClass();
}

Wizard::Wizard(const SFile& file, LCommander* superCommander)
    : LCommander(superCommander), mFile(file), mToolbarWasShown(Toolbar::ToolbarIsVisible()) {}

Wizard::~Wizard() {
    // The document closes first and the toolbar comes last, so that what the closing does to the
    // toolbar is also put right. All of it happens while this is still a whole commander.
    SetDoc(nullptr);
    CloseWindow();
    RestoreToolbar();
}

void Wizard::RestoreToolbar() {
    // A document opened for the assistant shows or hides the toolbar as it says, and may make
    // it under this runner: it goes back as the assistant found it, under a commander that
    // stays.
    Toolbar* toolbar = Toolbar::Current();
    if (!toolbar)
        return;
    if (toolbar->GetSuperCommander() == this)
        toolbar->SetSuperCommander(GetSuperCommander());
    if (Toolbar::ToolbarIsVisible() == mToolbarWasShown)
        return;
    if (mToolbarWasShown)
        Toolbar::Show();
    else
        Toolbar::Hide();
}

void Wizard::CloseWindow() {
    if (WizView* window = mWindow) {
        // Both pointers are cut before the delete, so the window's destructor does not call back
        // and AllowSubRemoval no longer takes it for the live window.
        mWindow = nullptr;
        window->For(nullptr);
        delete window;
    }
}

void Wizard::WindowGone(WizView* window) {
    if (window == mWindow)
        mWindow = nullptr;
}

bool Wizard::Satisfies(const std::string& required, int major, int minor, int release) {
    if (required.empty())
        return true;
    // For "5.1" the loop stops with given at 2 and wanted 5 and 1, so the release is not compared:
    // 5.1.0 passes and 5.0.9 does not. An empty first part reads as 0 instead of ending the list.
    const ArgList parts(required, '.', true);
    const long have[] = {major, minor, release};
    long wanted[3] = {};
    // The parts given, up to the first left off: those after it are not asked for.
    int given = 0;
    for (; given < 3; ++given) {
        const std::string part = parts.at(given);
        if (given > 0 && part.empty())
            break;
        wanted[given] = PartValue(part);
    }
    return Version::CompareParts(have, wanted, given) >= 0;
}

bool Wizard::CheckVersion() const {
    return Satisfies(mRoot ? mRoot->Get("requires") : std::string(), VersionInfo::MajorVersion(),
                     VersionInfo::MinorVersion(), VersionInfo::Release());
}

bool Wizard::Preflight() {
    try {
        SFile file = GetFile();
        // A missing file passes here without a tree; Do asks for mRoot as well and refuses it.
        if (!file.Exists())
            return true;
        XMLReader reader;
        const bool parsed = reader.Parse(file);
        // The tree is taken from the reader even when parsing failed, then dropped, so a half-read
        // tree is not run.
        mRoot.reset(reader.Release());
        if (!parsed)
            mRoot.reset();
        return IsRunnable();
    } catch (...) {
        return false;
    }
}

bool Wizard::IsRunnable() const {
    try {
        return mRoot && mRoot->Is("wizard") && CheckVersion();
    } catch (...) {
        return false;
    }
}

bool Wizard::Do() {
    if (!Preflight() || !mRoot)
        return false;
    return Start();
}

bool Wizard::Start() {
    mWindow = WizView::Create(this, this);
    SetTitle();
    mCurrent = mRoot->Son();
    mWindow->SetProgressLimits(0, int(mRoot->Children().size()));
    try {
        // A failure here closes the window but leaves the runner to its owner, the unique_ptr in
        // Create or Try.
        Perform(mCurrent);
    } catch (...) {
        warn(kDamagedWarning);
        CloseWindow();
        return false;
    }
    return true;
}

bool Wizard::PerformOrEnd(const XMLItem* panel) {
    try {
        // Only for a runner that owns itself. After false, this object is gone and the caller must
        // return without touching a member.
        Perform(panel);
        return true;
    } catch (...) {
        // The panel cannot be shown: the assistant ends, as when its first panel fails.
        warn(kDamagedWarning);
        delete this;
        return false;
    }
}

void Wizard::SetTitle() {
    if (!mWindow || !mRoot)
        return;
    const std::string& title = mRoot->Get("title");
    if (!title.empty())
        mWindow->SetUTF8Descriptor(title);
}

bool Wizard::Perform(const XMLItem* panel) {
    if (panel == nullptr || mWindow == nullptr)
        return false;
    // The order matters: SetCurrent loads the parameters, and the prepare tasks run before any is
    // read, so variables they set show up in the button labels and the panel's texts.
    SetCurrent(panel);
    PreparePanel();
    // Back is off on the first panel and on one with a nonempty "isStart".
    mWindow->EnablePane(WizView::kBackButton,
                        panel->ElderBrother() != nullptr && !HasParameter("isStart"));
    if (const std::string next = GetParameter("nextButton"); !next.empty())
        mWindow->SetUTF8PaneDescriptor(WizView::kNextButton, next);
    if (const std::string back = GetParameter("backButton"); !back.empty())
        mWindow->SetUTF8PaneDescriptor(WizView::kBackButton, back);
    return PanelOfCurrentKind()->Show();
}

void Wizard::SetCurrent(const XMLItem* panel) {
    mCurrent = panel;
    UpdateProgressBar();
    mParameters = ExtractParameters(panel);
}

void Wizard::UpdateProgressBar() {
    if (!mWindow || !mRoot || !mCurrent)
        return;
    const auto& panels = mRoot->Children();
    const auto found = std::find_if(panels.begin(), panels.end(),
                                    [this](const auto& panel) { return panel.get() == mCurrent; });
    // The position counts from 1: the third of five panels shows 3 on a bar that runs from 0 to 5.
    if (found != panels.end())
        mWindow->SetProgress(int(found - panels.begin()) + 1);
}

Wizard::WizardParams Wizard::ExtractParameters(const XMLItem* panel) const {
    WizardParams parameters;
    // Texts are kept as written, and when two children have the same name the later one wins.
    if (panel != nullptr)
        for (const auto& child : panel->Children())
            parameters[child->Kind()] = child->UnicodeText();
    return parameters;
}

bool Wizard::PreparePanel() {
    if (XMLItem* prepare = mCurrent ? mCurrent->First("prepare") : nullptr)
        if (!PerformActions(prepare))
            Throw_(err_AssertFailed);
    return true;
}

bool Wizard::FinalizePanel() {
    XMLItem* finalize = mCurrent ? mCurrent->First("finalize") : nullptr;
    return finalize == nullptr || PerformActions(finalize);
}

bool Wizard::Finalize() { return FinalizePanel(); }

bool Wizard::PerformActions(XMLItem* tasks) {
    if (tasks == nullptr)
        return true;
    // Stops at the first task that fails; those already done are not undone. An empty list
    // succeeds.
    for (const auto& task : tasks->Children())
        if (!PerformAction(task.get()))
            return false;
    return true;
}

bool Wizard::PerformAction(XMLItem* task) {
    WizardTask* kind = task ? WizardTask::For(task->Kind()) : nullptr;
    // A document the task makes or opens is as trusted as the assistant file.
    const DocumentTrust::StOrigin origin(GetFile());
    // A task of unknown kind counts as failed. The origin object lives until the return, so it
    // covers the whole task.
    return kind != nullptr && kind->Do(this, task);
}

std::unique_ptr<WizardPanel> Wizard::PanelOfCurrentKind() {
    // A new panel object is made for each call, so what must last between calls has to be in the
    // window or the variables.
    return WizardPanel::Create(mCurrent ? mCurrent->Kind() : std::string(), this, mWindow);
}

bool Wizard::FinishCurrentPanel() { return PanelOfCurrentKind()->Finish(); }

void Wizard::Next() {
    if (mCurrent == nullptr)
        return;
    if (const XMLItem* next = mCurrent->Brother()) {
        // The value is stored and tested before the finalize tasks run, since they may use it; if
        // either step fails, the panel stays. PerformOrEnd may delete this object, so only a
        // return follows.
        if (FinishCurrentPanel() && FinalizePanel())
            PerformOrEnd(next);
        return;
    }
    // The last panel's value is kept for its own finalize tasks, whatever it is.
    PanelOfCurrentKind()->Store();
    // When a last task fails, the window stays open and Next can be tried again.
    if (Finalize())
        delete this;
}

void Wizard::Previous() {
    if (mCurrent == nullptr)
        return;
    // Going back stores nothing and runs no finalize task, but the earlier panel's prepare tasks
    // run again.
    if (const XMLItem* earlier = mCurrent->ElderBrother())
        PerformOrEnd(earlier);
}

bool Wizard::Validate() { return Validate(GetVariable(GetParameter("result"))); }

bool Wizard::Validate(const std::string& value) {
    // Only the exact word "NotEmpty" asks for a test; with anything else, or nothing, each value
    // passes.
    return GetParameter("validate") != "NotEmpty" || !value.empty();
}

bool Wizard::Try(const std::string& tasks) {
    // A runner of its own, so that nothing of this one points into a tree that is gone.
    auto trial = std::make_unique<Wizard>(mFile, GetSuperCommander());
    XMLReader reader;
    const bool parsed =
        reader.Parse("<wizard> <textPanel><finalize>" + tasks + "</finalize></textPanel></wizard>");
    trial->mRoot.reset(reader.Release());
    if (!parsed || !trial->IsRunnable() || !trial->Start())
        return false;
    return trial->Finalize();
}

WizView* Wizard::GetView() const { return mWindow; }

std::string Wizard::InterpolateVariables(const std::string& text) {
    // A reference is a "$" and the longest run of ASCII letters after it. Each value being
    // filled in is a frame, innermost last; a reference to one of them stays as it is
    // written, so that no value fills itself in forever.
    struct Frame {
        const std::string* text;
        std::size_t at;
        std::string name;
    };
    // With a variable name set to Ann, "Hi $name!" gives "Hi Ann!". An unknown reference vanishes,
    // while "$5" stays, as no letter follows the sign. If a is "x$a", then "$a" gives "x$a".
    std::vector<Frame> frames{{&text, 0, std::string()}};
    std::unordered_set<std::string> expanding;
    std::string out;
    // Work and output are both bounded, for values that name each other many times over:
    // each character read counts, and each value filled in as much as a few.
    std::size_t work = 0;
    const std::size_t kMaxWork = 8 * kMaxInterpolated;
    constexpr std::size_t kExpansionWork = 64;
    while (!frames.empty() && out.size() < kMaxInterpolated && work <= kMaxWork) {
        Frame& frame = frames.back();
        const std::string& chars = *frame.text;
        std::size_t dollar = frame.at;
        while ((dollar = chars.find('$', dollar)) != std::string::npos &&
               !(dollar + 1 < chars.size() && ascii::IsLetter(UInt8(chars[dollar + 1]))))
            ++dollar;
        if (dollar == std::string::npos) {
            work += chars.size() - frame.at;
            out.append(chars, frame.at, std::string::npos);
            // Once its value is finished, a name may be filled in again, so "$a $a" fills both.
            // The erase must come before the pop, which destroys the name.
            expanding.erase(frame.name);
            frames.pop_back();
            continue;
        }
        std::size_t end = dollar + 1;
        while (end < chars.size() && ascii::IsLetter(UInt8(chars[end])))
            ++end;
        work += end - frame.at;
        out.append(chars, frame.at, dollar - frame.at);
        // The place to resume is set before the push below, which may move the frames in memory
        // and leave this reference dangling.
        frame.at = end;
        std::string name = chars.substr(dollar + 1, end - dollar - 1);
        const auto value = mVariables.find(name);
        if (value == mVariables.end())
            continue;
        if (expanding.count(name) != 0) {
            out.append(chars, dollar, end - dollar);
            continue;
        }
        work += kExpansionWork;
        expanding.insert(name);
        frames.push_back({&value->second, 0, std::move(name)});
    }
    if (out.size() > kMaxInterpolated)
        out.resize(kMaxInterpolated);
    // A plus ends a name without showing: "$name+s" gives "Anns". Every plus goes, also one that
    // came from a value.
    std::erase(out, '+');
    return out;
}

SFile Wizard::GetFile() { return AssistantItem(mFile); }

void Wizard::SetFile(SFile& file) { mFile = file; }

void Wizard::SetDoc(HypertextDoc* doc) {
    // Asked before mDocument changes, because GetDoc answers for the current pointer. Setting the
    // same document again does not close it.
    HypertextDoc* held = GetDoc();
    mDocument = doc;
    if (held != nullptr && held != doc)
        held->Close();
}

HypertextDoc* Wizard::GetDoc() const {
    // A document the user closed is no longer below the runner.
    const auto& subs = GetSubCommanders();
    // The pointer is looked up among the subcommanders before it is handed out, so a closed
    // document reads as null.
    if (mDocument == nullptr ||
        std::find(subs.begin(), subs.end(), static_cast<LCommander*>(mDocument)) == subs.end())
        return nullptr;
    return mDocument;
}

Hypertext* Wizard::GetHypertext() {
    HypertextDoc* doc = GetDoc();
    return doc ? doc->GetHypertext() : nullptr;
}

void Wizard::SetVariable(const std::string& name, const std::string& value) {
    // A panel without a "result" parameter gives an empty name, and its value is dropped.
    if (!name.empty())
        mVariables[name] = value;
}

std::string Wizard::GetVariable(const std::string& name) {
    const auto found = mVariables.find(name);
    return found == mVariables.end() ? std::string() : found->second;
}

std::string Wizard::GetParameter(const std::string& name) {
    const auto found = mParameters.find(name);
    return found == mParameters.end() ? std::string() : InterpolateVariables(found->second);
}

bool Wizard::HasParameter(const std::string& name) { return !GetParameter(name).empty(); }

void Wizard::Splash(const std::string& message) {
    if (mWindow)
        TextWizardPanel(this, mWindow).Splash(message);
}

void Wizard::ExportHTML() {
    if (HypertextDoc* doc = GetDoc()) {
        try {
            doc->ExportHTML(false);
        } catch (...) {
        }
    }
}

void Wizard::ChoiceButton(long id) { PanelOfCurrentKind()->ListenTo(id); }

void Wizard::URLButton(long id) { PanelOfCurrentKind()->URLButton(id); }

void Wizard::EnableNextButton(long id, bool on) { PanelOfCurrentKind()->EnableNextButton(id, on); }

void Wizard::StringChanged(long id) {
    // Tests the text as typed, which is not yet in the variable.
    if (mWindow)
        mWindow->EnablePane(WizView::kNextButton, Validate(mWindow->GetUTF8EditText(id)));
}

void Wizard::ChooseFolder() {
    if (!mWindow)
        return;
    // The window and the variables hold UTF-8, while SFile takes Mac Roman, so the path is
    // converted both ways.
    SFile folder(UnicodeString::MacRomanFromUTF8(mWindow->GetFolderPath()));
    if (!folder.ChooseFolder(std::string(), std::string()))
        return;
    const std::string path = UnicodeString::UTF8FromMacRoman(folder.FullPath());
    mWindow->SetFolderPath(path);
    // Stored before the button is enabled, since a folder panel then tests its value. A cancelled
    // choice has already returned and changed nothing.
    SetVariable(GetParameter("result"), path);
    EnableNextButton(WizView::kNextButton, true);
}

void Wizard::Debug(const std::string& name) {
    if (!name.empty())
        warn(name + "=" + GetVariable(name));
}

bool Wizard::AllowSubRemoval(LCommander* sub) {
    if (mWindow == nullptr || sub != static_cast<LCommander*>(mWindow))
        return true;
    // Closing the window ends the assistant. The destructor deletes the window too, so false tells
    // the caller that there is nothing left to remove.
    delete this;
    return false;
}
