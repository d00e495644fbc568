#pragma once
// Runs an assistant: a guided dialogue read from an XML file, shown one panel at a time in its
// window, with variables that its texts name and tasks carried out as panels come and go.

#include "foundation/SFile.h"
#include "toolbox/framework/LCommander.h"

#include <map>
#include <memory>
#include <string>

class HypertextDoc;
class Hypertext;
class WizView;
class WizardPanel;
class XMLItem;

class Wizard : public LCommander {
public:
    // Names to texts, compared byte for byte: a panel's parameters, or the variables.
    class WizardParams : public std::map<std::string, std::string> {
    public:
        virtual ~WizardParams() = default;
    };

    // The item a folder holds its assistant in.
    static constexpr const char* kFolderItem = "Contents:MacOS:wizard.qwiz";
    // Shown when the first panel cannot be prepared.
    static constexpr const char* kDamagedWarning =
        "This assistant appears to be damaged; you may need a newer version of Quillfern to "
        "use it.";

    // XML whose root element is "wizard"; for a folder, its assistant item is asked.
    static bool IsWizardFile(SFile& file);
    // Starts the assistant the file holds, under the application; true when its window is up.
    // A runner that does not start is gone again when this returns.
    static bool Create(const SFile& file);
    // The assistant window's and picture pane's classes.
    static void Register();

    // The assistant held in file (a file or a package folder); nothing is read yet.
    Wizard(const SFile& file, LCommander* superCommander);
    ~Wizard() override;

    virtual void Next();
    virtual void Previous();
    // The panel's "validate" test on the value of its result variable, or on the value given.
    virtual bool Validate();
    virtual bool Validate(const std::string& value);
    // Runs task elements written as XML as a one-panel assistant of their own.
    virtual bool Try(const std::string& tasks);
    virtual bool Do();
    virtual WizView* GetView() const;
    // The text with every "$Name" filled in from the variables, and each "+" removed.
    virtual std::string InterpolateVariables(const std::string& text);
    // The assistant file itself (for a package, its item inside); plain names resolve
    // beside it.
    virtual SFile GetFile();
    // Closes the document held so far, unsaved, and holds this one (may be null).
    virtual void SetDoc(HypertextDoc* doc);
    virtual HypertextDoc* GetDoc() const;
    virtual Hypertext* GetHypertext();
    // An empty name stores nothing.
    virtual void SetVariable(const std::string& name, const std::string& value);
    // A one-line message in place of the panel.
    virtual void Splash(const std::string& message);
    // Exports the held document as HTML with its own settings; failures are swallowed.
    virtual void ExportHTML();
    // The window's control messages, handed to a panel of the current kind.
    virtual void ChoiceButton(long id);
    virtual void URLButton(long id);
    virtual void StringChanged(long id);
    virtual void ChooseFolder();
    virtual void EnableNextButton(long id, bool on);
    // The current panel's parameter with its variables filled in; empty when absent.
    virtual std::string GetParameter(const std::string& name);
    // Empty for an unset variable and for the empty name.
    virtual std::string GetVariable(const std::string& name);
    virtual bool HasParameter(const std::string& name);
    virtual void SetFile(SFile& file);
    virtual void SetCurrent(const XMLItem* panel);
    // Reads the file and checks it; false on any fault, with nothing shown.
    virtual bool Preflight();
    // The last panel's finalize tasks; true when they succeed.
    virtual bool Finalize();
    virtual void SetTitle();
    virtual bool Perform(const XMLItem* panel);
    virtual bool FinishCurrentPanel();
    virtual bool PreparePanel();
    virtual bool FinalizePanel();
    virtual bool PerformActions(XMLItem* tasks);
    virtual bool PerformAction(XMLItem* task);
    virtual bool CheckVersion() const;
    virtual void Debug(const std::string& name);
    virtual void UpdateProgressBar();
    virtual WizardParams ExtractParameters(const XMLItem* panel) const;

    // Closing the window ends the runner.
    bool AllowSubRemoval(LCommander* sub) override;

    // The current panel, or null.
    const XMLItem* GetCurrent() const { return mCurrent; }
    // The element tree read, or null.
    const XMLItem* GetRoot() const { return mRoot.get(); }
    const WizardParams& GetVariables() const { return mVariables; }

    // Longest text that filling in variables makes.
    static constexpr std::size_t kMaxInterpolated = 1 << 20;

    // Whether an application of that version may run an assistant that requires the
    // version given (major, minor and release separated by "."; later parts may be left off).
    static bool Satisfies(const std::string& required, int major, int minor, int release);
    // The window tells its runner it is being destroyed.
    void WindowGone(WizView* window);

private:
    // The element tree is an assistant this application can run.
    bool IsRunnable() const;
    // Opens the window on the first panel of the tree read.
    bool Start();
    // Performs a panel reached by Next or Back; a panel that cannot be prepared ends the
    // assistant (the runner is then gone).
    bool PerformOrEnd(const XMLItem* panel);
    std::unique_ptr<WizardPanel> PanelOfCurrentKind();
    void CloseWindow();
    void RestoreToolbar();

    SFile mFile;
    std::unique_ptr<XMLItem> mRoot;
    const XMLItem* mCurrent = nullptr;
    WizView* mWindow = nullptr;
    HypertextDoc* mDocument = nullptr;
    WizardParams mParameters;
    WizardParams mVariables;
    bool mToolbarWasShown; // when the runner was made
};
