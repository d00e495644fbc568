#pragma once
// A spell-checking text pane on the real screen: its window opened from a resource with the
// English dictionary checking as the user types, keys typed into it through GDK, and the
// point of a character where a press of the mouse lands on it.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "TextPaneScreen.h"
#include "support/PaneText.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckingWaste.h"
#include "text/HunspellBackend.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LWindow.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <initializer_list>
#include <string>

namespace testsupport {

class SpellingPaneScreen : public GtkScreenTest {
protected:
    static constexpr PaneIDT kTextPane = 7;

    void CloseWindows() override {
        delete window;
        window = nullptr;
        CSpellCheck::Use(nullptr);
    }

    std::string Text() const { return PaneText(*pane); }

    // Opens the window, checking as the user types, the pane the target, and types the keys;
    // false, with the failure said, when the dictionary or the pane is missing.
    bool OpenAndType(ResIDT windowID, std::initializer_list<guint> keys) {
        CSpellCheck::Use(HunspellBackend::Open("en_US"));
        if (!CSpellCheck::SpellCheckingIsAvailable()) {
            ADD_FAILURE() << "the en_US dictionary is missing";
            return false;
        }
        window = LWindow::CreateWindow(windowID, &app).release();
        pane = dynamic_cast<CSpellCheckingWaste*>(window->FindPaneByID(kTextPane));
        if (pane == nullptr) {
            ADD_FAILURE() << "the window holds no spell-checking pane";
            return false;
        }
        pane->SetCheckAsYouType(true);
        LCommander::SwitchTarget(pane);
        for (guint key : keys)
            EXPECT_TRUE(TypeIn(Toplevel(), key));
        return true;
    }

    GtkWidget* Toplevel() const { return display->WidgetOf(*window); }
    GdkWindow* Screen() const { return gtk_widget_get_window(Toplevel()); }

    // Where a press on the character at the offset lands, in the toplevel's GDK window.
    GdkPoint PointOn(SInt32 offset) const {
        LongPt word;
        SInt16 height = 0;
        pane->GetPoint(offset, 0, word, height);
        const Rect b = window->GetGlobalBounds();
        int ox = 0, oy = 0;
        gdk_window_get_origin(Screen(), &ox, &oy);
        return {b.left + word.h + 3 - ox, b.top + word.v + height / 2 - oy};
    }

    LWindow* window = nullptr;
    CSpellCheckingWaste* pane = nullptr;
    KeptPointer keptPointer;
};

} // namespace testsupport
