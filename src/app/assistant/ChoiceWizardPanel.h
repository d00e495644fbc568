#pragma once
// A panel that offers up to six choices as radio buttons, each with a picture of its own.

#include "app/assistant/WizView.h"
#include "app/assistant/WizardPanel.h"

#include <vector>

class ChoiceWizardPanel : public WizardPanel {
public:
    static constexpr PaneIDT titlePane = WizView::titleID;
    static constexpr PaneIDT textPane = WizView::textID;
    static constexpr PaneIDT captionPane = WizView::detailID;

    ChoiceWizardPanel(Wizard* runner, WizView* window);

    // An index outside the choices reads the first.
    virtual std::string ChoiceName(int i) const;
    virtual std::string PictureName(int i) const;
    virtual PaneIDT ChoicePane(int i) const;
    virtual int size() const { return int(mChoicePanes.size()); }

    // A choice without text is hidden; the choice equal to the value is on.
    bool Show() override;
    // The picture of the choice just turned on.
    void ListenTo(long id) override;
    // The first choice turned on; false when none is.
    bool Store() override;
    bool Finish() override { return Store(); }

private:
    int Index(int i) const { return i >= 0 && i < size() ? i : 0; }

    std::vector<std::string> mChoiceNames;
    std::vector<PaneIDT> mChoicePanes;
    std::vector<std::string> mPictureNames;
};
