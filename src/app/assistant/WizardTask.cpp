#include "app/assistant/WizardTask.h"

std::map<std::string, WizardTask*> WizardTask::tasks;
bool WizardTask::initialized = false;

WizardTask::WizardTask(std::string name) : mName(std::move(name)) {
    if (IsValid())
        tasks[mName] = this;
}

WizardTask::~WizardTask() {
    auto entry = tasks.find(mName);
    if (entry != tasks.end() && entry->second == this)
        tasks.erase(entry);
}

bool WizardTask::Do(Wizard*, const XMLItem*) { return true; }

void WizardTask::Initialize() {
    if (initialized)
        return;
    initialized = true;
}

WizardTask* WizardTask::For(const std::string& name) {
    Initialize();
    auto entry = tasks.find(name);
    return entry == tasks.end() ? nullptr : entry->second;
}
