// Every character reaches the screen's widgets and comes back from them: menus, fields,
// tables, titles and alerts hand GTK their UTF-8 unconverted, and an input method's text
// arrives in text panes and fields through the window's input-method context.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "actions/PrototypeMenu.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "platform/SMenu.h"
#include "support/Resources.h"
#include "support/UnicodeSamples.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/framework/TextInputClient.h"
#include "toolbox/sys/UTF8Characters.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/InlineInput.h"
#include "toolbox/text/TextPainter.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>

using testing_texts::UnicodeSamples;
using toolbox::gtk::GtkDisplay;

namespace {

// An input method whose composition the test sets, as a desktop's would as the user types.
struct ScriptedIM {
    // The parent instance must stand first: GObject and the casts below treat one pointer as both
    // a GtkIMContext and a ScriptedIM. GObject zero-fills a new instance, so `preedit` starts null
    // without an init function.
    GtkIMContext parent;
    gchar* preedit;
};
// Adds no virtuals of its own; the struct exists to give the type a class size, with the parent
// class first for the same reason as in the instance.
struct ScriptedIMClass {
    GtkIMContextClass parent;
};

// Registers the type at the first call and returns the same GType afterwards. The static local
// matters because GObject refuses a second registration under one name, and more than one test
// asks for the type.
GType ScriptedIMType() {
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(ScriptedIMClass);
        info.instance_size = sizeof(ScriptedIM);
        info.class_init = +[](gpointer klass, gpointer) {
            auto* im = reinterpret_cast<GtkIMContextClass*>(klass);
            // GObject copies the parent's class into the new one before this runs, so only the
            // composition's getter is replaced; the signals and the surrounding-text calls stay
            // GtkIMContext's own.
            im->get_preedit_string =
                +[](GtkIMContext* c, gchar** text, PangoAttrList** attrs, gint* cursor) {
                    // GTK's callers may pass null for a result they don't want, so each one is
                    // tested before it is written.
                    const gchar* shown = reinterpret_cast<ScriptedIM*>(c)->preedit;
                    if (text != nullptr)
                        *text = g_strdup(shown != nullptr ? shown : "");
                    // The caller owns both the string and the attribute list, hence a fresh copy
                    // and a new, empty list at each call.
                    if (attrs != nullptr)
                        *attrs = pango_attr_list_new();
                    if (cursor != nullptr)
                        *cursor = 0;
                };
            // Frees the composition first and chains up last, since the parent's finalize leads to
            // the release of the instance that holds the pointer.
            G_OBJECT_CLASS(klass)->finalize = +[](GObject* o) {
                g_free(reinterpret_cast<ScriptedIM*>(o)->preedit);
                // Peeking takes no reference; the parent class is certain to be loaded while an
                // instance of a derived type is being finalized.
                G_OBJECT_CLASS(g_type_class_peek(GTK_TYPE_IM_CONTEXT))->finalize(o);
            };
        };
        return g_type_register_static(GTK_TYPE_IM_CONTEXT, "QuillfernScriptedIM", &info,
                                      GTypeFlags(0));
    }();
    return type;
}

// Sets the whole composition, not an addition to it. The new text is stored before the signal goes
// out, because a listener learns only that something changed and asks get_preedit_string for the
// text. At the first call g_free receives null, which it accepts.
void Compose(GtkIMContext* im, const char* text) {
    auto* scripted = reinterpret_cast<ScriptedIM*>(im);
    g_free(scripted->preedit);
    scripted->preedit = g_strdup(text);
    g_signal_emit_by_name(im, "preedit-changed");
}

// Ends the composition before delivering the text: listeners hear "preedit-changed" with an empty
// string, then "commit", so the finished text never meets a composition still standing.
void Commit(GtkIMContext* im, const char* text) {
    Compose(im, "");
    g_signal_emit_by_name(im, "commit", text);
}

// A text pane of the text engine, as the program's own text panes take an input method.
class EnginePane : public LPane, public LCommander, public TextInputClient {
public:
    // The pane is both a place in the window and a commander, so the test can make it the target;
    // the TextInputClient overrides then pass what the input method sends to the inline input.
    EnginePane(Rect frame, LCommander* super) : LPane(1, frame), LCommander(super) {}
    void CommitText(const std::string& text) override { mInput.Commit(text); }
    void SetComposition(const std::string& text) override { mInput.SetComposition(text); }
    void DeleteSurrounding(SInt32 before, SInt32 after) override {
        mInput.DeleteSurrounding(before, after);
    }
    bool GetSurrounding(std::string& text, std::size_t& caret) const override {
        return mInput.Surrounding(text, caret);
    }
    Rect CaretFrame() const override { return GetFrame(); }
    // Reads the engine's whole content as UTF-8, a composition still in progress included, which
    // is how the test sees uncommitted text.
    std::string Text() const {
        std::string out;
        mEngine.StreamRange(0, mEngine.Length(), FourCC("utf8"), 0, out);
        return out;
    }
    const toolbox::text::Engine& Engine() const { return mEngine; }

private:
    toolbox::text::Engine mEngine;
    // Declared after the engine because members are constructed in declaration order, and this one
    // is built from it.
    toolbox::text::InlineInput mInput{mEngine};
};

class GtkUnicodeTest : public testsupport::GtkScreenTest {
protected:
    // Runs once before the suite's first test. A failed assertion returns at once, so the
    // resources are loaded only when a screen was opened.
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }
    void CloseWindows() override { window.reset(); }
    void OpenWindow() {
        window = std::make_unique<LWindow>(0, "", Rect{100, 100, 400, 500}, &app);
        window->Show();
        // The widget is looked up afresh at each try, since it may not exist yet when Show
        // returns.
        ASSERT_TRUE(RunUntil([&] {
            GtkWidget* w = display->WidgetOf(*window);
            return w != nullptr && testsupport::OnScreen(w);
        }));
    }
    // Hands the pane to the window and keeps a plain pointer, taken before the move empties
    // `pane`. The window owns the pane from then on, so the pointer must not be used after the
    // window is gone.
    template <typename P> P* Add(std::unique_ptr<P> pane) {
        P* raw = pane.get();
        window->AddSubPane(std::move(pane));
        return raw;
    }

    std::unique_ptr<LWindow> window;
};

// Reads column 0 of a top-level row, counted from 0. A missing row gives "(none)", so that it
// can't pass for a row whose text is empty.
std::string RowText(GtkTreeView* tree, int row) {
    GtkTreeModel* model = gtk_tree_view_get_model(tree);
    GtkTreeIter iter;
    if (!gtk_tree_model_iter_nth_child(model, &iter, nullptr, row))
        return "(none)";
    gchar* text = nullptr;
    // The model hands out a copy of the string, which is freed below; -1 ends the list of column
    // and value pairs.
    gtk_tree_model_get(model, &iter, 0, &text, -1);
    std::string out = text != nullptr ? text : "";
    g_free(text);
    return out;
}

} // namespace

TEST_F(GtkUnicodeTest, MenusFieldsRowsAndTitlesShowTheTextWholeAndGiveItBack) {
    LMenuBar bar;
    LMenu menu(300, "");
    // The item's text is a placeholder: each round of the loop overwrites it through GetItem(1),
    // as this menu's items count from 1.
    menu.AppendUTF8Command("x", 0);
    bar.InstallMenu(&menu);
    LMenuBar::SetCurrentMenuBar(&bar);
    OpenWindow();
    auto* field = Add(std::make_unique<LEditText>(10, Rect{5, 5, 25, 300}, window.get(), "", 255));
    auto* table = Add(std::make_unique<LTableView>(11, Rect{30, 5, 90, 300}));
    auto* label = Add(std::make_unique<LStaticText>(12, Rect{95, 5, 115, 300}, ""));
    for (const auto& sample : UnicodeSamples()) {
        window->SetUTF8Descriptor(sample.text);
        field->SetUTF8Text(sample.text);
        // Emptied each round so that the new sample is row 0, the row read back below.
        table->RemoveAllRows();
        table->AddUTF8Row(sample.text);
        label->SetUTF8Descriptor(sample.text);
        menu.SetUTF8Title(sample.text);
        menu.GetItem(1)->text = sample.text;
        GtkWidget* toplevel = display->WidgetOf(*window);
        // One side is a std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(gtk_window_get_title(GTK_WINDOW(toplevel)), sample.text) << sample.what;
        GtkEntry* entry = GTK_ENTRY(display->ControlOf(*field));
        EXPECT_EQ(gtk_entry_get_text(entry), sample.text) << sample.what;
        EXPECT_EQ(RowText(GTK_TREE_VIEW(display->ControlOf(*table)), 0), sample.text)
            << sample.what;
        EXPECT_EQ(gtk_label_get_text(GTK_LABEL(display->ControlOf(*label))), sample.text);

        // What GTK's field holds comes back whole, up to the field's 255 characters.
        gtk_entry_set_text(entry, (sample.text + "!").c_str());
        std::string typed = sample.text + "!";
        // Cuts at a character's boundary, not at a byte count: 255 characters of three bytes each
        // are 765 bytes, and a plain cut at 255 bytes would lose two thirds of them.
        typed.resize(toolbox::UTF8PrefixBytes(typed, 255));
        EXPECT_EQ(field->GetUTF8Text(), typed) << sample.what;

        // The menu bar shows the title as the window comes to the front, and the menu its
        // item as it opens.
        GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
        focus->focus_change.in = TRUE;
        // The event needs a reference of its own, because gdk_event_free releases the window the
        // event holds.
        focus->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(toplevel)));
        gboolean handled = FALSE;
        g_signal_emit_by_name(toplevel, "focus-in-event", focus, &handled);
        gdk_event_free(focus);
        GtkWidget* menuBar = display->MenuBarOf(*window);
        ASSERT_NE(menuBar, nullptr);
        GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar));
        ASSERT_EQ(g_list_length(titles), 1u);
        GtkWidget* title = GTK_WIDGET(titles->data);
        // Only the list belongs to the caller; the widgets in it stay the container's, so `title`
        // is good after this.
        g_list_free(titles);
        EXPECT_EQ(gtk_menu_item_get_label(GTK_MENU_ITEM(title)), sample.text) << sample.what;
        // Stands for the user opening the menu; the submenu's items are read only after it.
        g_signal_emit_by_name(title, "select");
        GList* items = gtk_container_get_children(
            GTK_CONTAINER(gtk_menu_item_get_submenu(GTK_MENU_ITEM(title))));
        ASSERT_EQ(g_list_length(items), 1u);
        EXPECT_EQ(gtk_menu_item_get_label(GTK_MENU_ITEM(items->data)), sample.text) << sample.what;
        g_list_free(items);
    }
}

TEST_F(GtkUnicodeTest, AnInputMethodComposesInTextPanesAndFieldsAndCommitsThere) {
    OpenWindow();
    GtkIMContext* im = GTK_IM_CONTEXT(g_object_new(ScriptedIMType(), nullptr));
    display->SetInputContextOf(*window, im);
    // The test drops its own reference here. `im` can be used below as long as the window's
    // context holds one.
    g_object_unref(im);
    ASSERT_EQ(display->InputContextOf(*window), im);

    // In a text pane the composition stands in the text, marked, until the commit.
    auto* pane = Add(std::make_unique<EnginePane>(Rect{5, 5, 100, 300}, window.get()));
    LCommander::SwitchTarget(pane);
    Compose(im, "ni");
    Compose(im, "ni h");
    // The second composition replaced the first: appended, the text would read "nini h".
    EXPECT_EQ(pane->Text(), "ni h");
    // The pane was empty before, so offset 0 lies inside the composition.
    EXPECT_EQ(pane->Engine().TSMHiliteAt(0), toolbox::text::kHiliteMarked);
    EXPECT_EQ(display->CompositionShownIn(*window), ""); // the pane shows it itself
    Commit(im, "\xE4\xBD\xA0\xE5\xA5\xBD");              // 你好
    EXPECT_EQ(pane->Text(), "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_NE(pane->Engine().TSMHiliteAt(0), toolbox::text::kHiliteMarked);

    // A field shows the composition at its caret, and takes the commit in its place.
    auto* field =
        Add(std::make_unique<LEditText>(10, Rect{120, 5, 140, 300}, window.get(), "", 255));
    // The same context now serves another target; the pane keeps its text and the field starts
    // with none.
    LCommander::SwitchTarget(field);
    Compose(im, "zh");
    EXPECT_EQ(field->GetPreedit(), "zh");
    EXPECT_EQ(display->CompositionShownIn(*window), "zh");
    Commit(im, "\xE4\xB8\xAD\xE6\x96\x87"); // 中文
    EXPECT_EQ(field->GetUTF8Text(), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(field->GetPreedit(), "");
    EXPECT_EQ(display->CompositionShownIn(*window), "");
    // GTK's own entry is read as well as the field, so that the two can't differ unnoticed.
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(display->ControlOf(*field))),
                 "\xE4\xB8\xAD\xE6\x96\x87");

    // The method reads the text about the caret and deletes characters around it.
    gboolean handled = FALSE;
    g_signal_emit_by_name(im, "retrieve-surrounding", &handled);
    EXPECT_TRUE(handled);
    gchar* around = nullptr;
    gint caret = 0;
    ASSERT_TRUE(gtk_im_context_get_surrounding(im, &around, &caret));
    EXPECT_STREQ(around, "\xE4\xB8\xAD\xE6\x96\x87");
    // The caret is given in bytes: two characters of three bytes each stand before it, 2 × 3 = 6.
    EXPECT_EQ(caret, 6);
    g_free(around);
    // Here offset and count are in characters: from one before the caret, delete one. That takes
    // the second character and leaves the first, three bytes.
    g_signal_emit_by_name(im, "delete-surrounding", -1, 1, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(field->GetUTF8Text(), "\xE4\xB8\xAD");
}

TEST_F(GtkUnicodeTest, ACommitToATargetThatTakesNoInputMethodArrivesAsKeysWithTheirText) {
    OpenWindow();
    GtkIMContext* im = GTK_IM_CONTEXT(g_object_new(ScriptedIMType(), nullptr));
    display->SetInputContextOf(*window, im);
    g_object_unref(im);
    // A commander that is no TextInputClient, so committed text can reach it only as key presses.
    // It records both forms of each key, the full text and the one-byte character code.
    struct Keys : LCommander {
        using LCommander::LCommander;
        bool HandleKeyPress(const EventRecord& event) override {
            // Asked for while the key is being handled, since the display's key text goes with the
            // current key.
            texts.push_back(toolbox::Display::Get().KeyText());
            chars.push_back(UInt8(event.message & charCodeMask));
            return true;
        }
        std::vector<std::string> texts;
        std::vector<UInt8> chars;
    } keys(window.get());
    LCommander::SwitchTarget(&keys);
    Commit(im, "\xC3\xA9\xE6\x97\xA5"); // é日
    ASSERT_TRUE(RunUntil([&] { return keys.texts.size() == 2; }));
    // One commit of five bytes becomes two keys, split by character: two bytes for the first,
    // three for the second.
    EXPECT_EQ(keys.texts, (std::vector<std::string>{"\xC3\xA9", "\xE6\x97\xA5"}));
    EXPECT_EQ(keys.chars, (std::vector<UInt8>{0x8E, 0})); // é in Mac Roman; 日 has none
    // `keys` is a local that ends with the test, so the target is moved off it first.
    LCommander::SwitchTarget(nullptr);
}

TEST_F(GtkUnicodeTest, AnAlertShowsEachTextWhole) {
    for (const auto& sample : UnicodeSamples()) {
        std::string shown;
        // Set up before the alert, because warn doesn't return until the alert is answered. The
        // first function is tried repeatedly meanwhile, and returning true means the user is done.
        testsupport::UserDuring user(
            [&] {
                for (LWindow* w : LWindow::GetWindowList()) {
                    GtkWidget* top =
                        w->IsModal() && w->IsVisible() ? display->WidgetOf(*w) : nullptr;
                    GtkWidget* text = top ? display->ControlOf(*w->FindPaneByID(100)) : nullptr;
                    if (text == nullptr || !testsupport::OnScreen(text))
                        continue;
                    // Copied before the click, which dismisses the alert and with it the label
                    // that owns the characters.
                    shown = gtk_label_get_text(GTK_LABEL(text));
                    static_cast<LControl*>(w->FindPaneByID(1))->SimulateHotSpotClick();
                    return true;
                }
                return false;
            },
            [] {});
        warn(sample.text);
        EXPECT_TRUE(user.Done()) << sample.what;
        EXPECT_EQ(shown, sample.text) << sample.what;
    }
}

TEST_F(GtkUnicodeTest, TextTypedIntoADialogsFieldKeepsEveryCharacterWhenOKConfirmsIt) {
    constexpr ResIDT kLinkDialog = 220;
    constexpr PaneIDT kLinkType = 100;
    for (const auto& sample : UnicodeSamples()) {
        StDialogHandler handler(kLinkDialog, &app);
        LWindow& dialog = *handler.GetDialog();
        dialog.Show();
        auto* edit = static_cast<LEditText*>(dialog.FindPaneByID(kLinkType));
        std::string expected = sample.text;
        expected.resize(toolbox::UTF8PrefixBytes(expected, std::size_t(edit->GetMaxChars())));
        // The user's steps, one per stage: 0 puts the keyboard in the field, 1 types the sample, 2
        // confirms once the text has arrived. Focus and text may take several tries to settle, so
        // each stage waits for its condition instead of assuming it.
        int stage = 0;
        testsupport::UserDuring user(
            [&] {
                GtkWidget* toplevel = display->WidgetOf(dialog);
                GtkWidget* entry = display->ControlOf(*edit);
                if (toplevel == nullptr || entry == nullptr || !testsupport::OnScreen(entry))
                    return false;
                if (stage == 0) {
                    // Without a window manager the keyboard follows the pointer: wherever an
                    // earlier test left it, it goes over the field first.
                    testsupport::MovePointerTo(testsupport::CentreOf(entry));
                    gtk_widget_grab_focus(entry);
                    // Selects everything (-1 is the end), so the first typed character replaces
                    // whatever the field held.
                    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
                    stage = 1;
                } else if (stage == 1 && gtk_widget_has_focus(entry)) {
                    // Each character as a key whose event carries it, as the keyboard sends it.
                    for (const gchar* at = sample.text.c_str(); *at != '\0';
                         at = g_utf8_next_char(at)) {
                        for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
                            GdkEvent* key = gdk_event_new(type);
                            key->key.window =
                                GDK_WINDOW(g_object_ref(gtk_widget_get_window(toplevel)));
                            key->key.send_event = TRUE;
                            key->key.time = GDK_CURRENT_TIME;
                            // A character without a keysym of its own gets its code point plus
                            // 0x01000000: U+65E5 becomes 0x010065E5.
                            key->key.keyval = gdk_unicode_to_keyval(g_utf8_get_char(at));
                            // The event owns this string and gdk_event_free frees it, so it must
                            // be allocated. It holds the bytes of one character.
                            key->key.string = g_strndup(at, gsize(g_utf8_next_char(at) - at));
                            key->key.length = gint(strlen(key->key.string));
                            // GTK expects a device on every key event, and one made with
                            // gdk_event_new has none until it is set.
                            gdk_event_set_device(
                                key, gdk_seat_get_keyboard(
                                         gdk_display_get_default_seat(gdk_display_get_default())));
                            // Dispatches at once instead of queueing, so each press is handled
                            // before its release and the characters keep their order.
                            gtk_main_do_event(key);
                            gdk_event_free(key);
                        }
                    }
                    stage = 2;
                } else if (stage == 2 && edit->GetUTF8Text() == expected) {
                    // Return is sent only when the field already holds the expected text, so
                    // confirming can't overtake the typing.
                    return testsupport::TypeIn(toplevel, GDK_KEY_Return);
                }
                return false;
            },
            [&] { static_cast<LControl*>(dialog.FindPaneByID(1))->SimulateHotSpotClick(); });
        MessageT message = msg_Nothing;
        // DoDialog may return for messages that don't close the dialog, so it is called again
        // until OK or Cancel.
        do
            message = handler.DoDialog();
        while (message != msg_OK && message != msg_Cancel);
        EXPECT_EQ(message, msg_OK) << sample.what;
        // The rescue also clicks OK, so the message alone wouldn't show that the Return key did
        // it.
        EXPECT_FALSE(user.Rescued()) << sample.what;
        EXPECT_EQ(edit->GetUTF8Text(), expected) << sample.what;
    }
}

TEST_F(GtkUnicodeTest, ThePrototypeMenuShowsANoteNamedInChineseOnTheScreen) {
    const std::string name = "\xE5\x8E\x9F\xE5\x9E\x8B\xE7\xAC\x94\xE8\xAE\xB0"; // 原型笔记
    Larch larch{nullptr};
    CNode* prototype = CNode::Create(name.c_str(), larch.Root(), nullptr, 0, 0, true);
    // Marked before the menu is built below, so that Build finds it as a prototype.
    prototype->SetBoolean("IsPrototype", true);
    CNode* note = CNode::Create("a", larch.Root(), prototype, 0, 0, true);
    LMenuBar bar;
    LMenu menu(300, "Prototype");
    bar.InstallMenu(&menu);
    LMenuBar::SetCurrentMenuBar(&bar);
    auto handle = SMenu::Create(&menu);
    // The builder is a temporary; what it put into `menu` is what the window's menu bar shows
    // afterwards.
    PrototypeMenu(handle.get(), &larch, nullptr, note, NodeVector({note})).Build();
    OpenWindow();
    GtkWidget* menuBar = display->MenuBarOf(*window);
    ASSERT_NE(menuBar, nullptr);
    GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar));
    ASSERT_EQ(g_list_length(titles), 1u);
    GtkWidget* title = GTK_WIDGET(titles->data);
    g_list_free(titles);
    g_signal_emit_by_name(title, "select");
    std::vector<std::string> labels;
    GList* items =
        gtk_container_get_children(GTK_CONTAINER(gtk_menu_item_get_submenu(GTK_MENU_ITEM(title))));
    // Separators carry no name, so only the real choices are collected, in the menu's order.
    for (GList* i = items; i != nullptr; i = i->next)
        if (!GTK_IS_SEPARATOR_MENU_ITEM(i->data))
            labels.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(i->data)));
    g_list_free(items);
    // The note "a" isn't marked as a prototype and must not be listed; the exact comparison would
    // catch it.
    EXPECT_EQ(labels, (std::vector<std::string>{"none", name}));
}
