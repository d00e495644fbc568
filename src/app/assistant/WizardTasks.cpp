/*
 * Speaks or shows the text of an assistant's element, keeps it as a variable, or starts the HTML
 * export; each Do here answers true whatever its calls bring about.
 */
#include "app/assistant/WizardTasks.h"

#include "app/assistant/Speech.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "app/assistant/WizardTaskArgs.h"

bool WizardSayTask::Do(Wizard* wizard, const XMLItem* task) {
    Speech::Say(WizardTaskArgs(wizard, task).Text());
    return true;
}

bool WizardSetVariableTask::Do(Wizard* wizard, const XMLItem* task) {
    const WizardTaskArgs args(wizard, task);
    std::string value = args.Text();
    // Variables are filled in before the shortening, so AsFile's limit holds for the final text:
    // "My New Book" becomes "MyNewBook".
    if (args.Attribute("type") == "file")
        value = AsFile(value);
    wizard->SetVariable(args.Attribute("name"), value);
    return true;
}

bool WizardSplashTask::Do(Wizard* wizard, const XMLItem* task) {
    wizard->Splash(WizardTaskArgs(wizard, task).Text());
    // The message is for the tasks that follow, which keep the event loop from drawing it.
    if (WizView* window = wizard->GetView())
        window->DrawNow();
    return true;
}

bool WizardExportHTMLTask::Do(Wizard* wizard, const XMLItem*) {
    wizard->ExportHTML();
    return true;
}
