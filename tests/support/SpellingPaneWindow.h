/*
 * Builds the pane from a hand-written stream inside a new window, with the checker's backend
 * replaced for the object's lifetime. A test fills speller, calls Put, then looks at Text and at
 * the words asked about. Backend, target and display are shared by the whole process, so two of
 * these should not be alive at once.
 */
#pragma once
// A window holding one spell-checking pane over a recording checker, the pane the target:
// text put as the user would have changed it, and read back as UTF-8.

#include "support/PaneText.h"
#include "support/RecordingSpeller.h"
#include "support/Resources.h"
#include "text/CSpellCheck.h"
#include "text/WText.h"
#include "text/WTextView.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/text/TextUnits.h"

#include <memory>
#include <string>

namespace testsupport {

template <class Pane> class SpellingPaneWindow {
public:
    explicit SpellingPaneWindow(PaneIDT paneID = 10, Rect frame = Rect{10, 10, 110, 210}) {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        CSpellCheck::Use(std::make_unique<RecordingSpeller>(speller));
        window = std::make_unique<LWindow>(1, "text", Rect{100, 100, 400, 500}, nullptr);
        LHandleStream data;
        data << kEditable << SInt16(0) << SInt16(0) << UInt32(1u << 8) << UInt16(0xFFFF)
             << UInt16(0xFFFF) << UInt16(0xFFFF);
        // Back to the start, so the pane's constructor reads the fields just written.
        data.SetMarker(0);
        pane = static_cast<Pane*>(
            window->AddSubPane(std::make_unique<Pane>(paneID, frame, window.get(), data)));
        pane->FinishCreate();
        LCommander::SwitchTarget(pane);
    }
    // The body runs before the members are destroyed, so the target is cleared while the pane
    // still exists. Thawing lets go of a clock that a test has frozen.
    ~SpellingPaneWindow() {
        LCommander::SwitchTarget(nullptr);
        toolbox::Clock::Thaw();
        CSpellCheck::Use(nullptr);
    }
    SpellingPaneWindow(const SpellingPaneWindow&) = delete;
    SpellingPaneWindow& operator=(const SpellingPaneWindow&) = delete;

    // Puts the text as the user would have changed it.
    void Put(const std::string& utf8) {
        {
            // Lasts only for the inner block, so it is gone before the change is reported.
            StFeatureFlag editable(5, 0, pane);
            // Replaces the whole text; the new length is in bytes, so "é" counts as 2.
            pane->Put(0, pane->GetTextLength(), utf8.data(), SInt32(utf8.size()),
                      toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);
        }
        pane->UserChangedText();
    }
    std::string Text() const { return PaneText(*pane); }

    static constexpr UInt16 kEditable = textAttr_Editable | textAttr_Selectable | textAttr_WordWrap;

    // Declared ahead of window, and so destroyed after it, because the backend holds a reference
    // to it.
    RecordingSpeller::Shared speller;
    std::unique_ptr<LWindow> window;
    // Owned by window through AddSubPane.
    Pane* pane = nullptr;
};

} // namespace testsupport
