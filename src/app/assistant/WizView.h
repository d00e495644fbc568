#pragma once
// The assistant window: Next and Back, a progress bar, and one panel view at a time, whose
// controls it hands to its runner.

#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LWindow.h"

#include <string>

class JPEGImage;
class SFile;
class Wizard;

class WizView : public LWindow, public EPane, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("Qwiz");
    static constexpr ResIDT kWindowID = 1500;

    // The window's own panes; each reports its id as its message.
    static constexpr PaneIDT kNextButton = 1;
    static constexpr PaneIDT kBackButton = 2;
    static constexpr PaneIDT kProgressBar = 3;
    // The installed panel view and the panes the panels address.
    static constexpr PaneIDT panelViewID = 99;
    static constexpr PaneIDT titleID = 100;
    static constexpr PaneIDT textID = 101;
    static constexpr PaneIDT detailID = 102;
    static constexpr PaneIDT pictureID = 110;
    static constexpr PaneIDT string1ID = 120;
    static constexpr PaneIDT filePathID = 130;
    static constexpr PaneIDT chooseFolderID = 131;
    static constexpr PaneIDT choice1ID = 140;
    static constexpr PaneIDT choice6ID = 145;
    static constexpr PaneIDT urlID = 146;
    // The panel views.
    static constexpr ResIDT textPanelID = 1501;
    static constexpr ResIDT stringPanelID = 1502;
    static constexpr ResIDT filePanelID = 1503;
    static constexpr ResIDT choicePanelID = 1504;

    WizView(ResIDT windowID, const std::string& title, Rect globalBounds,
            LCommander* superCommander);
    ~WizView() override;

    static void RegisterClass();
    // Window 1500 under the commander, for the runner, shown; 'nilP' when it cannot be made.
    static WizView* Create(Wizard* runner, LCommander* superCommander);

    virtual void For(Wizard* runner);
    virtual void SetPicture(SFile& file);
    virtual void ClearPicture();
    // Replaces the panel view by view resource id.
    virtual void Install(long id);
    virtual void SetProgress(int value);
    virtual void SetProgressLimits(int minimum, int maximum);
    virtual int GetProgress() const;
    virtual void BumpProgress(int by);
    // The title, length-prefixed Mac Roman.
    void SetDescriptor(const unsigned char* title);
    // At most 255 characters, cut at a character.
    void SetUTF8Descriptor(const std::string& title) override;
    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;

    // The chosen folder's path in pane 130, kept whole however long it is.
    void SetFolderPath(const std::string& path);
    std::string GetFolderPath() const;

    Wizard* GetRunner() const { return mRunner; }
    // The installed panel view's picture pane, or null.
    JPEGImage* GetPicture() const { return mPicture; }

private:
    void ListenTo(PaneIDT id);

    Wizard* mRunner = nullptr;
    JPEGImage* mPicture = nullptr;
};
