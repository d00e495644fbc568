/*
 * Shows progress in a small window and limits how often reports redraw it. FinishCreateSelf finds
 * the panes once and the other methods use those pointers, so it has to run before a title or
 * value is set. Mac Roman texts are converted and passed to the UTF-8 variants, which cut them and
 * set the pane. RedrawDue measures from mLastRedraw, which Redraw and bump bring up to date.
 */
#include "platform/CPlacard.h"

#include "foundation/PString.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Clock.h"

namespace {
constexpr UInt32 kRedrawInterval = 16; // ticks
}

CPlacard::CPlacard(ResIDT windowID, const std::string& title, Rect globalBounds,
                   LCommander* superCommander)
    : LWindow(windowID, title, globalBounds, superCommander) {}

void CPlacard::RegisterClass() {
    // The static local makes registration happen once, however often this is called.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CPlacard>(r.id, r.title, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
}

void CPlacard::FinishCreateSelf() {
    // The cast gives null both for a missing pane and for one of another type, so either one
    // throws. The subtitle has no such check and may stay null.
    mProgressBar = ThrowIfNil_(dynamic_cast<LProgressBar*>(FindPaneByID(kProgressPane)));
    mTitle = ThrowIfNil_(FindPaneByID(kTitlePane));
    mSubtitle = dynamic_cast<LStaticText*>(FindPaneByID(kSubtitlePane));
}

// The difference is unsigned, so it holds when the tick counter wraps: a last redraw at 0xFFFFFFF8
// and a count of 8 now give 16, which is due.
bool CPlacard::RedrawDue() const { return TickCount() - mLastRedraw >= kRedrawInterval; }

void CPlacard::Subtitle(const std::string& text) {
    SubtitleUTF8(UnicodeString::UTF8FromMacRoman(PString(text).c_str()));
}

void CPlacard::SubtitleUTF8(const std::string& text) {
    if (mSubtitle != nullptr)
        mSubtitle->SetUTF8Descriptor(UTF8Text::Prefix(text, 255));
    // The pane already holds the new text, so a redraw skipped here only delays when it is seen.
    if (RedrawDue())
        Redraw();
}

void CPlacard::Tick() {
    if (mProgressBar == nullptr)
        return;
    EventRecord event;
    event.when = TickCount();
    mProgressBar->Idle(event);
}

void CPlacard::Redraw() {
    Refresh();
    UpdatePort();
    mLastRedraw = TickCount();
}

void CPlacard::ShowWith(const unsigned char* title) {
    ShowWithUTF8(title != nullptr ? UnicodeString::UTF8FromMacRoman(PString(title).c_str()) : "");
}

void CPlacard::ShowWithUTF8(const std::string& title) {
    mTitle->SetUTF8Descriptor(UTF8Text::Prefix(title, 255));
    set_value(0);
    Show();
    Select();
    // Does not ask RedrawDue, so the placard appears even if it was drawn a moment ago.
    Redraw();
    FlushPortBuffer();
}

void CPlacard::ShowWith(const char* title) {
    ShowWith(PString(title != nullptr ? title : "").p_str());
}

void CPlacard::ChangeTitle(const char* title) {
    ChangeUTF8Title(
        UnicodeString::UTF8FromMacRoman(PString(title != nullptr ? title : "").c_str()));
}

void CPlacard::ChangeUTF8Title(const std::string& title) {
    mTitle->SetUTF8Descriptor(UTF8Text::Prefix(title, 255));
    if (RedrawDue())
        Redraw();
    FlushPortBuffer();
}

void CPlacard::set_value(long value) {
    mProgressBar->SetValue(SInt32(value));
    FlushPortBuffer();
}

void CPlacard::bump(long by) {
    // The value moves before the interval is tested, so no step is lost: three calls of bump(1)
    // within 16 ticks still leave the bar 3 further on.
    mProgressBar->SetValue(SInt32(mProgressBar->GetValue() + by));
    if (!RedrawDue())
        return;
    FlushPortBuffer();
    UpdatePort();
    mLastRedraw = TickCount();
}
