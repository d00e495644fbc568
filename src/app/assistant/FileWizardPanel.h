#pragma once
// A panel that asks for a folder, chosen with its button.

#include "app/assistant/WizView.h"
#include "app/assistant/WizardPanel.h"

class FileWizardPanel : public WizardPanel {
public:
    static constexpr PaneIDT titlePane = WizView::titleID;
    static constexpr PaneIDT textPane = WizView::textID;
    static constexpr PaneIDT captionPane = WizView::detailID;
    static constexpr PaneIDT filePathPane = WizView::filePathID;

    using WizardPanel::WizardPanel;

    // Leaves Next as it was.
    bool Show() override;
    // Enabled exactly when the value names an item that exists, whatever is asked.
    void EnableNextButton(long id, bool on) override;
    bool Store() override;
    bool Finish() override;
};
