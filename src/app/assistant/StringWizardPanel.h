#pragma once
// A panel that asks for one line of text.

#include "app/assistant/WizView.h"
#include "app/assistant/WizardPanel.h"

class StringWizardPanel : public WizardPanel {
public:
    static constexpr PaneIDT titlePane = WizView::titleID;
    static constexpr PaneIDT textPane = WizView::textID;
    static constexpr PaneIDT captionPane = WizView::detailID;
    static constexpr PaneIDT stringPane = WizView::string1ID;

    using WizardPanel::WizardPanel;

    // Next is enabled exactly when the value shown passes the panel's test.
    bool Show() override;
    bool Store() override;
    bool Finish() override;
};
