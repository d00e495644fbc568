#pragma once
// A pane's hover hint: a short text in a small balloon that comes up when the mouse has
// rested over the pane for a moment, and goes away when the mouse leaves, on a click, or
// after a while. The hint tracker tells it where the mouse is.

#include "toolbox/framework/LAttachment.h"

#include <string>

class LPane;
class LStream;

class LHintAttachment : public LAttachment {
public:
    // Messages from the hint tracker; the parameter points to the mouse in port coordinates.
    static constexpr MessageT msg_MouseEntered = 950;
    static constexpr MessageT msg_MouseWithin = 951;
    static constexpr MessageT msg_MouseLeft = 952;
    static constexpr UInt32 kNever = 0xFFFFFFFF;
    static constexpr UInt32 kDone = 2147483647;
    static constexpr UInt32 kShowDelay = 90;
    static constexpr std::size_t kMaxText = 255;

    static constexpr ClassIDT class_ID = FourCC("hint");

    explicit LHintAttachment(const std::string& text);
    // Makes the class known to window resources: the "text" setting, else the "list" and
    // "index" of a string list.
    static void RegisterClass();
    // The text from a string list, as a window resource gives it when its own text is empty.
    LHintAttachment(ResIDT stringList, SInt16 index);
    ~LHintAttachment() override;

    // From a window resource's attachment data: a length-prefixed text; a string list's id
    // and index (two 16-bit numbers) for when the length is 0; then 28 bytes not used.
    static LHintAttachment* CreateHintAttachmentStream(LStream* stream);

    // Also keeps the host as the pane.
    void SetOwnerHost(LAttachable* host) override;
    bool Execute(MessageT message, void* ioParam) override;

    void CalcHintFrame();
    void DrawHint();
    void WipeHint();
    void FocusOnWindow();

    const std::string& Text() const { return mText; }
    // The balloon's place in the window's port; empty when none is up.
    Rect HintFrame() const { return mFrame; }
    UInt32 ShowTime() const { return mShowTime; }
    UInt32 HideTime() const { return mHideTime; }

    static bool sViewHints;
    static bool sTimesOut;
    static UInt32 sTimeOutValue;
    static bool sUse3DEffects;
    static RGBColor sHintBGColor;
    static RGBColor sHintFGColor;
    static SInt16 sHintPosition;
    static SInt16 sTextTraitsID;
    static SInt16 sJustification;
    static LHintAttachment* sCurrentHint;

    static constexpr RGBColor cNiceGrayColorForBG{0xDEEE, 0xDEEE, 0xDEEE};
    static constexpr RGBColor cNiceGrayColorForShading{0x6FFF, 0x6FFF, 0x6FFF};

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    UInt32 mHideTime = kNever;
    Rect mFrame;
    std::string mText;
    UInt32 mShowTime = 0;
    LPane* mPane = nullptr;
    bool mShown = false;
};
