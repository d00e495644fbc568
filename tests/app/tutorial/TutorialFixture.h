#pragma once
// The program as shipped, started, with tutorials to play: files written for a test, a
// commander that takes the keys a scene types, and the tutorial window read back.

#include "app/RecordingApp.h"
#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialWindow.h"
#include "text/WTextView.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/sys/Memory.h"

#include <functional>

namespace {

// Takes the keys that reach the target, and tells of each as it comes.
class KeyTaker : public LCommander {
public:
    explicit KeyTaker(LCommander* super) : LCommander(super) {}
    bool HandleKeyPress(const EventRecord& event) override {
        keys += char(event.message & charCodeMask);
        if (onKey)
            onKey();
        return true;
    }
    std::string keys;
    std::function<void()> onKey;
};

struct TutorialFixture : AppFixture {
    void SetUp() override {
        AppFixture::SetUp();
        // Waits and glides run the clock on rather than sleep.
        toolbox::Clock::Freeze(1000, 0);
        app.Begin();
    }
    void TearDown() override {
        if (TutorialWindow* window = Window())
            window->DoClose();
        AppFixture::TearDown();
    }

    // Plays a tutorial of that text, which is wrapped in the root element.
    Tutorial* Play(const std::string& scenes) {
        WriteFile(folder / "lesson.tut", "<tutorial>" + scenes + "</tutorial>");
        SFile file(FSSpec::FromPath(folder / "lesson.tut"));
        return Tutorial::Create(file, &app);
    }
    static TutorialWindow* Window() {
        return dynamic_cast<TutorialWindow*>(LWindow::FindWindowByID(Tutorial::kWindowID));
    }
    static LControl* NextButton() {
        TutorialWindow* window = Window();
        return window ? window->GetControl(TutorialWindow::kNextButton) : nullptr;
    }
    // A press of Next, as the user clicks it; nothing while it is disabled.
    static void Next() {
        if (LControl* next = NextButton())
            next->SimulateHotSpotClick();
    }
    static std::string Shown() {
        TutorialWindow* window = Window();
        if (!window || !window->GetTextView())
            return {};
        StHandleBlock text(window->GetTextView()->GetText());
        return HandleToString(text.Get());
    }
    HypertextDoc* OnlyDocument() const {
        HypertextDoc* found = nullptr;
        for (LCommander* sub : app.GetSubCommanders())
            if (auto* doc = dynamic_cast<HypertextDoc*>(sub); doc && !doc->IsTips()) {
                EXPECT_EQ(found, nullptr) << "one document";
                found = doc;
            }
        return found;
    }
};

} // namespace
