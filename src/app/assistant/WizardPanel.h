#pragma once
// One panel of an assistant, as a short-lived object of its kind: it shows the panel in the
// window, stores and checks its value, and answers the panel's controls. Everything that
// lasts lives in the runner and in the window's panes.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class SFile;
class Wizard;
class WizView;

class WizardPanel {
public:
    WizardPanel(Wizard* runner, WizView* window);
    WizardPanel(const WizardPanel&) = delete;
    WizardPanel& operator=(const WizardPanel&) = delete;
    virtual ~WizardPanel();

    // "textPanel", "stringPanel", "filePanel" or "choicePanel"; any other kind is a panel
    // that shows nothing and never finishes.
    static std::unique_ptr<WizardPanel> Create(const std::string& kind, Wizard* runner,
                                               WizView* window);

    virtual bool Show() { return false; }
    virtual bool Splash(const std::string&) { return false; }
    virtual void EnableNextButton(long id, bool on);
    // A control of the panel changed.
    virtual void ListenTo(long) {}
    // Opens the address of the link button in the browser: web and mail addresses only.
    virtual void URLButton(long id);
    // Stores the panel's value and answers whether it may be left.
    virtual bool Finish() { return false; }
    virtual std::string GetParameter(const std::string& name);
    // The value of the result variable when both are set, else "defaultValue".
    virtual std::string GetResult();
    // The picture of that name beside the assistant; an empty name clears the picture.
    virtual void ShowPicture(const std::string& name);
    virtual void SetPicture(SFile& file);
    virtual void ClearPicture();
    virtual std::string GetVariable(const std::string& name);
    virtual void SetVariable(const std::string& name, const std::string& value);
    // The storing half of Finish: the value shown goes into the result variable. False when
    // the panel holds no value to store.
    virtual bool Store() { return true; }

    // Whether a link button may hand the address to the desktop.
    static bool IsWebOrMailAddress(const std::string& url);

protected:
    // Installs the panel view with "title", the main text and "detail" in its texts.
    void ShowTexts(ResIDT view, const char* mainText);

    Wizard* mRunner;
    WizView* mWindow;
};
