// The lite window's one-line fields typed into on the real screen by the screen's own
// keyboard: the note's name field and the map's title editor. Each key's text shows in the
// field at that key, after the field's text was selected whole as well, and stays while the
// caret blinks and the window is drawn again around it; the name field goes on showing the keys
// it takes when its window has the keyboard back from another, and after Return ended its edit.

#include "WispProgramScreen.h"
#include "map/views/WispNoterPane.h"
#include "windows/text/Editor.h"
#include "windows/text/EditorPane.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TypedFieldScreen : public WispProgramScreen {
protected:
    // A key pressed on the screen's keyboard, Control held with it or not, and the field's
    // text after it.
    struct Step {
        guint key;
        bool control;
        const char* text;
    };
    // Some text typed into the field, selected whole and typed over.
    static std::vector<Step> TypedOver(const char* before) {
        return {{GDK_KEY_q, false, before}, {GDK_KEY_a, true, before}, {GDK_KEY_x, false, "x"}};
    }

    // Presses and lets go each key on the screen's keyboard: the text it leaves shows at once,
    // and the first and last texts are still there once the caret has blinked and the window
    // was drawn again with no key pressed.
    void ExpectEachKeyShows(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            const std::string shown =
                std::string(step.control ? "Ctrl+" : "") + gdk_keyval_name(step.key);
            if (step.control)
                testsupport::HoldKey(GDK_KEY_Control_L, true);
            testsupport::HoldKey(step.key, true);
            testsupport::HoldKey(step.key, false);
            if (step.control)
                testsupport::HoldKey(GDK_KEY_Control_L, false);
            ASSERT_TRUE(RunUntil([&] { return editor->Get() == step.text; }))
                << shown << ": " << editor->Get();
            if (step.control) {
                ASSERT_TRUE(RunUntil([&] {
                    return editor->Selection().Length() == std::string(step.text).size();
                })) << shown;
                continue;
            }
            EXPECT_TRUE(RunUntil([&] { return TextInk() > 12; })) << shown << ": " << TextInk();
            if (i == 0 || i + 1 == steps.size()) {
                ASSERT_TRUE(DrawnAfterABlink()) << shown;
                EXPECT_GT(TextInk(), 12) << shown << " after the caret blinked";
            }
        }
    }

    // The screen's pixels of the field's text, those far from its ground, left of the caret
    // and where GTK shows the window's port; the caret's own line is not counted.
    int TextInk() const {
        const GdkPoint origin = testsupport::PortOriginOf(display->WidgetOf(*wisp));
        Rect field;
        editor->CalcPortFrameRect(field);
        Point caret{editor->CaretFrame().top, editor->CaretFrame().left};
        editor->LocalToPortPoint(caret);
        const int right = std::min<int>(caret.h - 2, field.right - 2);
        if (origin.x < 0 || right <= field.left + 2)
            return 0;
        RGBColor text, ground;
        editor->GetForeAndBackColors(&text, &ground);
        const int back[3] = {ground.red >> 8, ground.green >> 8, ground.blue >> 8};
        return testsupport::ScreenPixelsWhere(
            GdkPoint{origin.x + field.left + 2, origin.y + field.top + 2}, right - field.left - 2,
            field.bottom - field.top - 4, [&](const guchar* p) {
                return std::abs(p[0] - back[0]) + std::abs(p[1] - back[1]) +
                           std::abs(p[2] - back[2]) >
                       300;
            });
    }

    // Runs the program past a blink of the caret, until its window has been drawn on the
    // screen twice more.
    bool DrawnAfterABlink() {
        const UInt32 from = wisp->GetUpdateCount();
        const auto blinked = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        const bool drawn = RunUntil([&] {
            return wisp->GetUpdateCount() >= from + 2 && std::chrono::steady_clock::now() > blinked;
        });
        toolbox::gtk::GtkDisplay::Drain();
        return drawn;
    }

    // The lite window's name field, its editor the one typed into; null when it has none.
    EditorPane* NameField() {
        auto* noter = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
        EditorPane* typing = noter ? noter->GetTypingPane() : nullptr;
        editor = typing ? typing->GetEditor() : nullptr;
        return editor ? typing : nullptr;
    }

    Editor* editor = nullptr; // the field typed into
};

TEST_F(TypedFieldScreen, TheNameFieldShowsEachKeysText) {
    ASSERT_NE(StartAndWait(), nullptr);
    ClickTab(WispMapView::kNoteMode);
    ASSERT_TRUE(TakeKeyboard(*wisp));
    EditorPane* typing = NameField();
    ASSERT_NE(typing, nullptr);
    // A click in the field, where GTK shows it, edits it.
    Rect field;
    typing->CalcPortFrameRect(field);
    const GdkPoint origin = testsupport::PortOriginOf(display->WidgetOf(*wisp));
    Click(GdkPoint{origin.x + (field.left + field.right) / 2,
                   origin.y + (field.top + field.bottom) / 2});
    ASSERT_TRUE(RunUntil([&] {
        return typing->IsEditing() && editor->IsVisible() && editor->LCommander::IsTarget();
    }));
    EXPECT_LT(TextInk(), 3) << "an empty field";
    // No note's name begins so, so nothing completes the typed text.
    ExpectEachKeyShows(TypedOver("q"));
}

TEST_F(TypedFieldScreen, TheNameFieldGoesOnWhereItWasWhenItsWindowHasTheKeyboardBack) {
    ASSERT_NE(StartPastTheTip(), nullptr);
    auto* tip = Shown<TipWindow>();
    ASSERT_NE(tip, nullptr);
    EditorPane* typing = NameField();
    ASSERT_NE(typing, nullptr);
    // Each time the tip takes the keyboard the name field's edit ends; when the lite window
    // has it back the field is shown editing again, and the keys typed then add to its text
    // where the caret was, with no click in the field.
    const std::vector<std::vector<Step>> rounds = {
        {{GDK_KEY_q, false, "q"}}, {{GDK_KEY_w, false, "qw"}, {GDK_KEY_e, false, "qwe"}}};
    for (const std::vector<Step>& keys : rounds) {
        ASSERT_TRUE(TakeKeyboard(*tip));
        ASSERT_TRUE(RunUntil([&] { return !typing->IsEditing(); })) << "the tip has the keys";
        ASSERT_TRUE(TakeKeyboard(*wisp));
        ASSERT_TRUE(RunUntil([&] {
            return editor->LCommander::IsTarget() && typing->IsEditing() && editor->IsVisible();
        })) << "the field with the keyboard is shown: target "
            << editor->LCommander::IsTarget() << ", editing " << typing->IsEditing() << ", visible "
            << editor->IsVisible();
        ExpectEachKeyShows(keys);
    }
}

TEST_F(TypedFieldScreen, TheNameFieldShowsTheKeysTypedAfterReturnFoundNothingToMake) {
    ASSERT_NE(StartPastTheTip(), nullptr);
    EditorPane* typing = NameField();
    ASSERT_NE(typing, nullptr);
    ASSERT_TRUE(RunUntil([&] { return typing->IsEditing() && editor->IsVisible(); }));
    // Return in the empty field makes no note and leaves the keyboard with the field.
    testsupport::HoldKey(GDK_KEY_Return, true);
    testsupport::HoldKey(GDK_KEY_Return, false);
    ASSERT_TRUE(RunUntil([&] { return !typing->IsEditing(); }));
    ExpectEachKeyShows({{GDK_KEY_q, false, "q"}, {GDK_KEY_w, false, "qw"}});
    EXPECT_TRUE(typing->IsEditing() && editor->IsVisible());
}

TEST_F(TypedFieldScreen, TheMapsTitleEditorShowsEachKeysText) {
    ASSERT_NE(StartAndWait(), nullptr);
    ClickTab(WispMapView::kMapMode);
    ASSERT_TRUE(TakeKeyboard(*wisp));
    Node* inbox = Named("Inbox");
    ASSERT_NE(inbox, nullptr);
    MapPane* map = wisp->GetMapPane();
    ASSERT_TRUE(RunUntil([&] { return map->FindInfoFor(inbox) != nullptr; }));
    map->Select(inbox, false, false);
    map->UpdateTitleRect(inbox);
    map->EditName(inbox, 0, "Name");
    ASSERT_TRUE(map->EditingName());
    editor = dynamic_cast<Editor*>(wisp->FindPaneByID(MapPane::editorPaneID));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(RunUntil([&] { return editor->LCommander::IsTarget(); }));
    editor->AtEnd();
    ExpectEachKeyShows(TypedOver("Inboxq"));
}

} // namespace
