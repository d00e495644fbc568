#pragma once
// A task that records its text with the variables filled in, stores it in the variable its
// "name" attribute gives, and fails when it has a "fail" attribute.

#include "app/assistant/Wizard.h"
#include "app/assistant/WizardTask.h"
#include "foundation/XMLItem.h"

#include <string>
#include <vector>

class RecordingTask : public WizardTask {
public:
    RecordingTask() : WizardTask("Record") {}

    bool Do(Wizard* wizard, const XMLItem* task) override {
        const std::string text = wizard->InterpolateVariables(task->UnicodeText());
        texts.push_back(text);
        wizard->SetVariable(task->Get("name"), text);
        return !task->Has("fail");
    }

    std::vector<std::string> texts;
};
