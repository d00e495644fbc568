#pragma once
// A panel of texts, a picture and a link button; it also shows one-line messages while tasks
// run.

#include "app/assistant/WizView.h"
#include "app/assistant/WizardPanel.h"

class TextWizardPanel : public WizardPanel {
public:
    static constexpr PaneIDT urlPane = WizView::urlID;

    using WizardPanel::WizardPanel;

    bool Show() override;
    // The message as the panel's title, drawn at once.
    bool Splash(const std::string& message) override;
    bool Finish() override;
};
