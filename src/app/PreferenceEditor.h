#pragma once
// The modal preferences dialog over one preferences object: the application's (for new
// documents) or a document's. It edits a working copy, one pane at a time, chosen by the
// selector pop-up (pane id 3); OK assigns the copy to the edited object and keeps its
// passwords, Cancel leaves the edited object and the credential store as they were.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <vector>

class Hypertext;
class LCommander;
class PreferencePane;
class Prefs;

class PreferenceEditor : public LListener {
public:
    static constexpr ResIDT kApplicationDialog = 234;
    static constexpr ResIDT kDocumentDialog = 210;
    static constexpr ResIDT kReaderDialog = 221;
    static constexpr PaneIDT kSelector = 3;
    // The view the pane views go in; the dialog itself when it has none.
    static constexpr PaneIDT kPaneArea = 4;
    static constexpr MessageT kRestorePing = 9100;
    static constexpr int kReaderPane = 7;
    static constexpr int kPaneCount = 12;

    // reader: the dialog of a document that cannot be edited, which shows pane 7 alone.
    PreferenceEditor(LCommander* owner, Prefs& edited, bool reader);
    ~PreferenceEditor() override;

    // Runs the dialog; true when OK ended it.
    bool Edit(bool application);
    // The working copy becomes the edited object's settings.
    virtual void Inscribe();
    virtual Hypertext* GetHypertext() const;
    void ListenToMessage(MessageT message, void* ioParam) override;

    // The pane number that a selector entry (counted from 0) shows; -1 for none.
    static int PaneOfEntry(int entry);

    const std::vector<std::unique_ptr<PreferencePane>>& Panes() const { return mPanes; }

private:
    void InstallPane(int entry);
    void Install(PreferencePane* pane);
    void SetupPane();
    PreferencePane* PaneNumbered(int number) const;
    // Puts the edited object's passwords into the credential store.
    void KeepSecrets() const;

    LCommander* mOwner;
    PreferencePane* mInstalled = nullptr;
    int mInstalledNumber = -1;
    Prefs& mEdited;
    std::unique_ptr<Prefs> mWorking;
    std::vector<std::unique_ptr<PreferencePane>> mPanes;
    bool mReader;
    bool mListening = true;
};
