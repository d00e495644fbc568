#pragma once
// One step an assistant carries out while a panel is prepared or finalized, found by its
// element's name. Each task has one shared instance, entered in the table by its constructor.

#include <map>
#include <string>

class Wizard;
class XMLItem;

class WizardTask {
public:
    explicit WizardTask(std::string name);
    WizardTask(const WizardTask&) = delete;
    WizardTask& operator=(const WizardTask&) = delete;
    virtual ~WizardTask();

    virtual std::string Name() const { return mName; }
    // Carries the task out; answers success.
    virtual bool Do(Wizard* wizard, const XMLItem* task);
    virtual bool IsValid() const { return !mName.empty(); }

    // Makes the shared instance of every task, once.
    static void Initialize();
    // The task of that name (exact), or null.
    static WizardTask* For(const std::string& name);
    // The text as a short name a file can carry.
    static std::string AsFile(const std::string& text);

    // Names to the one instance of each task; an instance leaves it when destroyed.
    static std::map<std::string, WizardTask*> tasks;
    static bool initialized;

private:
    std::string mName;
};
