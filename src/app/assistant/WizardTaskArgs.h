#pragma once
// What a task element gives its task: its text and attributes with the assistant's variables
// filled in, and the files they name, beside the assistant or by path.

#include <string>

class SFile;
class Wizard;
class XMLItem;

class WizardTaskArgs {
public:
    WizardTaskArgs(Wizard* wizard, const XMLItem* task) : mWizard(wizard), mTask(task) {}

    // The element's text, as UTF-8.
    std::string Text() const;
    // The attribute's value; empty when absent.
    std::string Attribute(const std::string& name) const;
    // A name or colon path in the folder that holds the assistant file.
    SFile Beside(const std::string& path) const;
    // A full colon path, or one relative to the user's Documents folder.
    static SFile ByPath(const std::string& path);

private:
    Wizard* mWizard;
    const XMLItem* mTask;
};
