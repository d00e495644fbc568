#pragma once
// One pane of the preferences dialog: a view built from its view resource (500 + its pane
// number) and the items of the edited preferences whose pane number it has, which move
// values between the preferences and the view's controls.

#include "toolbox/framework/MacTypes.h"

#include <vector>

class Hypertext;
class LCommander;
class LListener;
class LView;
class PreferenceItem;
class Prefs;

class PreferencePane {
public:
    // Controls and messages the panes act on.
    static constexpr PaneIDT kAutoOpen = 9144;
    static constexpr PaneIDT kHTMLHelper = 9139;
    static constexpr PaneIDT kTextHelper = 9140;
    static constexpr PaneIDT kCheckMail = 9130;
    static constexpr PaneIDT kMailControls[] = {9131, 9132, 9133};
    static constexpr MessageT kHomePage = 100;
    static constexpr ResIDT kFirstView = 500;

    // The items of that pane number of the preferences, in their order.
    PreferencePane(int number, Prefs& prefs);
    PreferencePane(const PreferencePane&) = delete;
    PreferencePane& operator=(const PreferencePane&) = delete;
    virtual ~PreferencePane();

    // Builds the view inside the super view, which owns it from then on; false when the view
    // cannot be built. The listener hears every control of the view.
    virtual bool InstallIn(LView* superView, LCommander* commander, LListener* listener);
    virtual void AddListener(LListener* listener);
    virtual void Show();
    virtual void Hide();
    // The controls show the items' values (the helper pop-ups filled first, the mail fields
    // enabled as the mail check box says).
    virtual void Setup();
    // Every item bound to that control reads it.
    virtual void Respond(long message);
    // A document's pane cannot open documents at start-up.
    virtual void BeGlobalPreferencesPanel(bool global);
    virtual void AddPreference(PreferenceItem* item);
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    virtual Hypertext* GetHypertext() const { return mHypertext; }

    // The view is gone with the dialog that held it.
    void Forget();

    int GetNumber() const { return mNumber; }
    ResIDT GetViewID() const { return mViewID; }
    LView* GetView() const { return mView; }
    const std::vector<PreferenceItem*>& Items() const { return mItems; }

private:
    void FillWithHelpers(PaneIDT popupID);
    void EnableMailControls();
    void EnableHomePage();

    LView* mView = nullptr; // owned by the dialog once installed
    ResIDT mViewID;
    int mNumber;
    bool mInstalled = false;
    Hypertext* mHypertext = nullptr;
    std::vector<PreferenceItem*> mItems; // of the preferences edited
};
