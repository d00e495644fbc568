/*
 * Drives the whole preferences dialog through scripted answers and checks what reaches the Prefs
 * object, the preferences file and the secret service. Answers are queued first; Edit then uses
 * them up in order until one presses OK or Cancel, and the display keeps a record of the dialog
 * for later checks. Pane n is the view numbered 500 + n. Control 3 is the selector, whose value
 * counts from 1, so tests send EntryOf(pane) + 1. State that has to be seen while the dialog is
 * still open is captured by hooks in a derived editor.
 */
#include "app/PreferenceEditor.h"
#include "app/Helpers.h"
#include "app/PreferenceItem.h"
#include "app/PreferencePane.h"
#include "app/WispPrefs.h"
#include "platform/UReanimator.h"
#include "support/ErrorCode.h"
#include "support/Resources.h"
#include "support/SecretService.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

namespace {

const std::string kBeijing = "\xE5\x8C\x97\xE4\xBA\xAC";
const std::string kParol = "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C";

// The selector entry that shows a pane.
int EntryOf(int pane) {
    // Inverts PaneOfEntry by trying the entries from 0 upwards. The search has no end of its own,
    // so pane must be one the selector has, 0 to 11. EntryOf(11) gives 4, for instance.
    for (int entry = 0;; ++entry)
        if (PreferenceEditor::PaneOfEntry(entry) == pane)
            return entry;
}

// The value an item writes, as the XML form holds it.
std::string ValueOf(const PreferenceItem& item) {
    // Takes what stands between the first "> " and the last "</". In "<a> 12</a>" these are found
    // at 2 and 6, so two characters from position 4 on are cut out: "12". Searching for the end
    // tag from the back keeps a "</" inside the value from ending it early.
    const std::string xml = item.ToXML();
    const auto from = xml.find("> ");
    const auto to = xml.rfind("</");
    return from == std::string::npos ? std::string() : xml.substr(from + 2, to - from - 2);
}

std::string XMLOf(const Prefs& prefs) {
    std::ostringstream out;
    prefs.ToXML(out);
    return out.str();
}

// An editor that lets a test look at the dialog while it runs.
class ProbingEditor : public PreferenceEditor {
public:
    using PreferenceEditor::PreferenceEditor;
    std::function<void(MessageT)> heard;
    std::function<void()> inscribed;

    // The editor handles the message before the hook runs, so a hook sees its effects, such as
    // fields just enabled or disabled.
    void ListenToMessage(MessageT message, void* ioParam) override {
        PreferenceEditor::ListenToMessage(message, ioParam);
        if (heard)
            heard(message);
    }
    // Here the hook goes first, while the dialog's window and the pane views can still be looked
    // up. It may run more than once in a dialog, so hooks that collect into a list either clear it
    // or stop once it is filled.
    void Inscribe() override {
        if (inscribed)
            inscribed();
        PreferenceEditor::Inscribe();
    }
};

// Gives null when the dialog is not open or when the view or the control is not found in it. The
// hooks use the result without a test, so they may ask only for controls of the dialog that is
// running.
LPane* InDialog(ResIDT dialog, PaneIDT view, PaneIDT pane) {
    LWindow* window = LWindow::FindWindowByID(dialog);
    LPane* in = window ? window->FindPaneByID(view) : nullptr;
    return in ? in->FindPaneByID(pane) : nullptr;
}

class PreferenceEditorTest : public ::testing::Test {
protected:
    // The fake home is a member, so it exists before SetUp and outlasts TearDown; the preferences
    // file is written below it. Prefs::Get() comes after Initialize, which sets up the global
    // object that mGlobal borrows until TearDown gives it up.
    void SetUp() override {
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        WispPrefs::Initialize();
        Helpers::Default();
        mGlobal = Prefs::Get();
    }
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        Prefs::SetGlobalPrefs(nullptr);
    }

    static void Queue(DialogAnswer answer) {
        HeadlessDisplay::Get().QueueAnswer(std::move(answer));
    }
    // The record of the latest dialog. At least one must have been shown, and tests call this anew
    // after each Edit, since the next dialog adds a record of its own.
    static const toolbox::ShownDialog& Shown() { return HeadlessDisplay::Get().Shown().back(); }

    testsupport::StFakeHome mHome;
    Prefs* mGlobal = nullptr;
};

} // namespace

// Every control the program's key table binds is in its pane's view, of its item's class.
TEST_F(PreferenceEditorTest, EveryBoundControlIsInItsPaneWithItsItemsClass) {
    for (const std::unique_ptr<Prefs>& prefs : {WispPrefs::Create(nullptr)}) {
        for (const auto& item : prefs->Items()) {
            // A negative pane number leads to no view, as the views are numbered from 500 up.
            const int pane = item->GetPaneNumber();
            if (pane < 0 || dynamic_cast<PreferenceButtonItem*>(item.get()))
                continue;
            SCOPED_TRACE(item->Name());
            // The parent handed to CreateView. It is made anew for each item and goes at the end
            // of the round, so neither view nor control may be used past that point.
            LView super;
            LView* view = UReanimator::CreateView(ResIDT(500 + pane), &super, nullptr);
            ASSERT_NE(view, nullptr);
            LPane* control = view->FindPaneByID(item->GetControlID());
            ASSERT_NE(control, nullptr);
            PreferenceItem* it = item.get();
            bool fits = false;
            // The first cast that succeeds picks the control class to expect, so a new item class
            // that derives from one of these belongs before its base. An item that matches no
            // branch leaves fits false and fails, which makes a new kind of item show up here.
            // Edit fields must also take 1,023 characters and hide their text exactly when the
            // item is secret.
            if (dynamic_cast<PreferenceEditStringItem*>(it)) {
                auto* field = dynamic_cast<LEditText*>(control);
                fits = field != nullptr && field->GetMaxChars() == 1023 &&
                       field->HidesText() == it->IsSecret();
            } else if (dynamic_cast<PreferenceStringItem*>(it) ||
                       dynamic_cast<PreferencePopupItem*>(it))
                fits = dynamic_cast<LPopupButton*>(control) != nullptr;
            else if (dynamic_cast<PreferenceSliderItem*>(it))
                fits = dynamic_cast<LSlider*>(control) != nullptr;
            else if (dynamic_cast<PreferenceColorItem*>(it))
                fits = dynamic_cast<LGAColorSwatchControl*>(control) != nullptr;
            else if (dynamic_cast<PreferenceBooleanItem*>(it))
                fits = dynamic_cast<LCheckBox*>(control) != nullptr;
            else if (dynamic_cast<PreferenceAliasItem*>(it))
                fits = dynamic_cast<LPushButton*>(control) != nullptr;
            EXPECT_TRUE(fits);
            if (auto* c = dynamic_cast<LControl*>(control)) {
                EXPECT_EQ(c->GetValueMessage(), item->GetControlID());
            }
        }
    }
}

// The other way round: every control of every pane view is bound to a key of the program's
// table in that pane, so that none shows one thing and keeps another. A control sending
// another message than its own id (the service's home page button) binds no key.
TEST_F(PreferenceEditorTest, EveryControlOfEveryPaneIsBoundToAKeyOfThatPane) {
    const std::unique_ptr<Prefs> prefs = WispPrefs::Create(nullptr);
    for (int pane = 0; pane < 12; ++pane) {
        SCOPED_TRACE(pane);
        LView super;
        LView* view = UReanimator::CreateView(ResIDT(500 + pane), &super, nullptr);
        ASSERT_NE(view, nullptr);
        int controls = 0;
        // Edit fields and controls are looked for by separate casts, and static texts are then
        // dropped, since they hold no setting that a key could be bound to.
        view->ForEachPane([&](LPane& p) {
            auto* control = dynamic_cast<LControl*>(&p);
            auto* field = dynamic_cast<LEditText*>(&p);
            if ((control == nullptr && field == nullptr) || dynamic_cast<LStaticText*>(&p))
                return;
            if (control != nullptr && control->GetValueMessage() != MessageT(p.GetPaneID()))
                return;
            ++controls;
            const auto bound = std::find_if(
                prefs->Items().begin(), prefs->Items().end(), [&](const auto& item) {
                    return item->GetPaneNumber() == pane && item->GetControlID() == p.GetPaneID();
                });
            EXPECT_NE(bound, prefs->Items().end()) << "control " << p.GetPaneID();
        });
        // Without this, a view in which nothing counted as a control would pass, because the
        // lambda would have checked nothing.
        EXPECT_GT(controls, 0);
    }
}

// A stored slider value beyond the slider's range shows as its nearest end and is kept so.
TEST_F(PreferenceEditorTest, ASliderValueIsClampedToItsRange) {
    mGlobal->mLeftMargin = -13;
    mGlobal->mRightMargin = 90;
    // Pane 1 is entry 1, so the selector gets 2. Bringing up the pane and pressing OK, with no
    // slider moved, is enough to turn -13 into 0 and 90 into 20.
    Queue(DialogAnswer().SetValue(3, EntryOf(1) + 1));
    Queue(DialogAnswer::PressOK());
    ASSERT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(mGlobal->mLeftMargin, 0);
    EXPECT_EQ(mGlobal->mRightMargin, 20);
}

TEST_F(PreferenceEditorTest, ThePanesTakeTheirItemsInOrderAKeyBoundTwiceReachingBoth) {
    // No dialog runs in this test: the panes and their items can be read without a call to Edit.
    // Panes 1 and 7 both have to hold the four keys below, so an item may not be handed to just
    // the first pane that wants it.
    PreferenceEditor editor(nullptr, *mGlobal, false);
    ASSERT_EQ(editor.Panes().size(), 12u);
    for (int number : {1, 7}) {
        std::vector<std::string> keys;
        for (PreferenceItem* item : editor.Panes()[number]->Items())
            keys.push_back(item->Name());
        for (const char* key : {"LeftMargin", "RightMargin", "ParagraphSpacing", "MagnifyFonts"})
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << number << key;
    }
    EXPECT_EQ(editor.Panes()[1]->Items().front()->Name(), "RememberWindowPositions");
    EXPECT_EQ(editor.Panes()[7]->Items().back()->Name(), "BecomeReadOnly");
}

TEST_F(PreferenceEditorTest, TheThreeDialogs) {
    // Two flags pick the dialog. With false as the constructor's last argument, Edit(true) brings
    // up 234 and Edit(false) 210, where control 9144 is inactive. With true there, Edit(false)
    // brings up 221, which has the single pane 7.
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(Shown().id, 234);
    EXPECT_EQ(Shown().title, "Wisp Preferences (for new documents)");
    // The first entry's pane shows, the others are hidden.
    for (int pane = 1; pane < 12; ++pane)
        EXPECT_NE(std::count(Shown().hidden.begin(), Shown().hidden.end(), 500 + pane), 0);
    EXPECT_EQ(std::count(Shown().hidden.begin(), Shown().hidden.end(), 500), 0);
    EXPECT_EQ(std::count(Shown().inactive.begin(), Shown().inactive.end(), 9144), 0);

    const std::unique_ptr<Prefs> document = mGlobal->Clone();
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(PreferenceEditor(nullptr, *document, false).Edit(false));
    EXPECT_EQ(Shown().id, 210);
    EXPECT_EQ(Shown().title, "Document Preferences");
    EXPECT_NE(std::count(Shown().inactive.begin(), Shown().inactive.end(), 9144), 0);

    // 4 differs from what the reader's selector shows, value 1 for entry 0. If that dialog stored
    // its entry, 4 would become 0 and the last check of the test would catch it.
    document->mPreferencePane = 4;
    ProbingEditor reader(nullptr, *document, true);
    SInt32 selector = 0;
    bool paneShown = false;
    // Both values are read while window 221 is open, since FindWindowByID has to find it; the
    // checks after Edit work on the copies.
    reader.inscribed = [&] {
        selector = LWindow::FindWindowByID(221)->FindPaneByID(3)->GetValue();
        paneShown = reader.Panes().front()->GetView()->IsShown();
    };
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(reader.Edit(false));
    EXPECT_EQ(Shown().id, 221);
    ASSERT_EQ(reader.Panes().size(), 1u);
    EXPECT_EQ(reader.Panes().front()->GetNumber(), 7);
    EXPECT_EQ(selector, 1);
    EXPECT_TRUE(paneShown);
    EXPECT_EQ(document->mPreferencePane, 4); // the reader's dialog leaves the entry alone
}

TEST_F(PreferenceEditorTest, TheSelectorReachesEveryPaneAndTheDialogReopensOnTheEntryLeft) {
    // The position in the table is the entry, the number is the pane. The two orders differ: entry
    // 4 is pane 11 and entry 5 is pane 2. One step beyond either end gives -1.
    const int expected[] = {0, 1, 3, 6, 11, 2, 4, 5, 7, 8, 9, 10};
    for (int entry = 0; entry < 12; ++entry)
        EXPECT_EQ(PreferenceEditor::PaneOfEntry(entry), expected[entry]);
    EXPECT_EQ(PreferenceEditor::PaneOfEntry(12), -1);
    EXPECT_EQ(PreferenceEditor::PaneOfEntry(-1), -1);

    for (int entry = 0; entry < 12; ++entry) {
        ProbingEditor editor(nullptr, *mGlobal, false);
        int shown = -1;
        editor.inscribed = [&] {
            for (const auto& pane : editor.Panes())
                if (pane->GetView()->IsShown())
                    shown = pane->GetNumber();
        };
        Queue(DialogAnswer().SetValue(3, entry + 1));
        Queue(DialogAnswer::PressOK());
        EXPECT_TRUE(editor.Edit(true));
        EXPECT_EQ(shown, expected[entry]);
        // What is stored is the entry counted from 0, not the selector's value or the pane's
        // number. For entry 4 the selector gets 5, pane 11 shows and 4 is kept.
        EXPECT_EQ(mGlobal->mPreferencePane, entry);
    }
    // Reopened, it shows the pane left (entry 4 is pane 11).
    mGlobal->mPreferencePane = 4;
    Queue(DialogAnswer::PressOK());
    PreferenceEditor(nullptr, *mGlobal, false).Edit(true);
    EXPECT_EQ(std::count(Shown().hidden.begin(), Shown().hidden.end(), 511), 0);
    EXPECT_NE(std::count(Shown().hidden.begin(), Shown().hidden.end(), 500), 0);

    // An entry the selector does not have starts at the first.
    mGlobal->mPreferencePane = 40;
    Queue(DialogAnswer::PressOK());
    PreferenceEditor(nullptr, *mGlobal, false).Edit(true);
    EXPECT_EQ(mGlobal->mPreferencePane, 0);

    // The read-only settings are reachable in the application's dialog.
    Queue(DialogAnswer().SetValue(3, EntryOf(7) + 1));
    Queue(DialogAnswer().CheckInside(507, 9071, true).CheckInside(507, 9058, true));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(mGlobal->mBecomeReadOnly, 1);
    EXPECT_EQ(mGlobal->mSoundOn, 1);
}

// Each pane: every control set to another value than its default, OK, the preferences file
// written and read back.
TEST_F(PreferenceEditorTest, EveryPaneRoundTripsThroughThePreferencesFile) {
    QF_REQUIRE_SECRET_SERVICE();
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "page.html", "");
    testsupport::WriteFile(dir / "text.txt", "");
    const std::vector<std::string> texts = {kBeijing, "tab\there", std::string(1023, 'x'),
                                            "caf\xC3\xA9 \xE2\x82\xAC"};
    mGlobal->mMailHost = "mail.editor.example";
    mGlobal->mMailUser = "editor-ann";
    mGlobal->mWeblogServer = "blog.editor.example";
    mGlobal->mWeblogUser = "editor-bob";
    mGlobal->mSimplenoteEmail = "editor@example.org";
    std::map<std::string, std::string> typedSecrets;

    for (int pane = 0; pane < 12; ++pane) {
        SCOPED_TRACE(pane);
        // The items work on a copy, so reading their values leaves mGlobal alone. The copy has to
        // be made anew for each pane because earlier rounds have changed mGlobal: LeftMargin is in
        // panes 1 and 7, and pane 7 has to start from the value pane 1 left, or the slider would
        // be sent the same number again.
        const std::unique_ptr<Prefs> defaults = mGlobal->Clone();
        PreferencePane items(pane, *defaults);
        DialogAnswer edits;
        const PaneIDT view = PaneIDT(500 + pane);
        std::size_t typed = 0;
        std::vector<std::string> keys;
        for (PreferenceItem* item : items.Items()) {
            const PaneIDT id = item->GetControlID();
            const std::string value = ValueOf(*item);
            if (dynamic_cast<PreferenceTemplateItem*>(item) ||
                dynamic_cast<PreferenceButtonItem*>(item))
                continue;
            // Handled before the edit fields and kept out of keys: a password is looked for in the
            // secret service, and the file has to be without it.
            if (auto* secret = dynamic_cast<PreferenceSecretItem*>(item)) {
                const std::string password = item->Name() == "MailPassword" ? kParol : "s3cret";
                edits.TypeInside(view, id, password);
                typedSecrets[secret->Name()] = password;
                continue;
            }
            keys.push_back(item->Name());
            // Each kind of control gets a value other than its current one, as the check for a
            // change below needs. Texts are taken in turn with a "y" added, so the third field of
            // a pane is sent 1,023 x's and a y, 1,024 characters, and the y is cut off. A pop-up
            // on 2 goes to 1 and any other to 2, a slider goes up by one, which needs a value
            // below its maximum, and a check box is flipped.
            if (dynamic_cast<PreferenceEditStringItem*>(item))
                edits.TypeInside(view, id, texts[typed++ % texts.size()] + std::string(1, 'y'));
            else if (dynamic_cast<PreferenceStringItem*>(item) ||
                     dynamic_cast<PreferencePopupItem*>(item)) {
                // An item other than the current one.
                if (dynamic_cast<PreferencePopupItem*>(item))
                    edits.SetValueInside(view, id, value == "2" ? 1 : 2);
                else
                    edits.SetValueInside(view, id, value == "DejaVu Sans" ? 3 : 2);
            } else if (dynamic_cast<PreferenceSliderItem*>(item))
                edits.SetValueInside(view, id, std::stoi(value) + 1);
            else if (dynamic_cast<PreferenceBooleanItem*>(item))
                edits.CheckInside(view, id, value == "0");
            else if (dynamic_cast<PreferenceColorItem*>(item)) {
                // Colours are queued in the order of the clicks, which is the order of the items.
                // With the control's number as its red part, a colour given to the wrong swatch of
                // a pane would differ from the one expected there.
                HeadlessDisplay::Get().QueuePickedColor(RGBColor{UInt16(id), 7, 8});
                edits.ClickInside(view, id);
            } else if (dynamic_cast<PreferenceAliasItem*>(item)) {
                HeadlessDisplay::Get().QueueFileChoice(dir /
                                                       (pane == 4 ? "page.html" : "text.txt"));
                edits.ClickInside(view, id);
            }
        }
        // Taken from the copy, so these are the values from before the dialog.
        std::map<std::string, std::string> before;
        for (PreferenceItem* item : items.Items())
            before[item->Name()] = ValueOf(*item);

        // The selector comes first, so that the pane is up when its controls are edited, and OK
        // comes last. The edits are moved out here and may not be used again in this round.
        Queue(DialogAnswer().SetValue(3, EntryOf(pane) + 1));
        Queue(std::move(edits));
        Queue(DialogAnswer::PressOK());
        ASSERT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
        ASSERT_TRUE(mGlobal->ToPreferencesFile());

        // A new object that starts from the defaults, so a changed value found in it must have
        // come from the file.
        WispPrefs reread(nullptr);
        ASSERT_TRUE(reread.FromPreferencesFile());
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const std::string now = ValueOf(*mGlobal->FindItemNamed(key));
            EXPECT_NE(now, before[key]);
            EXPECT_EQ(ValueOf(*reread.FindItemNamed(key)), now);
        }
        // The texts as typed, cut at 1,023 characters.
        if (pane == 0) {
            EXPECT_EQ(reread.mCreator, kBeijing + "y");
        }
        if (pane == 8) {
            EXPECT_EQ(reread.mPingMethod, "tab\therey");
            EXPECT_EQ(reread.mPingTitle, std::string(1023, 'x'));
        }
    }
    // The file is searched for the key names as well as for the values, so that not even an empty
    // password entry may be written.
    const std::string file =
        testsupport::ReadFile(mHome.Home() + "/.config/Wisp\xE2\x84\xA2 Preferences");
    EXPECT_EQ(file.find("Password"), std::string::npos);
    EXPECT_EQ(file.find(kParol), std::string::npos);
    EXPECT_EQ(file.find("s3cret"), std::string::npos);
    // Kept under the accounts as typed in the same panes.
    EXPECT_EQ(typedSecrets.size(), 3u);
    EXPECT_EQ(testsupport::InSecretService("MailPassword", mGlobal->mMailHost, mGlobal->mMailUser),
              kParol);
    EXPECT_EQ(testsupport::InSecretService("WeblogPassword", mGlobal->mWeblogServer,
                                           mGlobal->mWeblogUser),
              "s3cret");
    EXPECT_EQ(
        testsupport::InSecretService("SimplenotePassword", "Simplenote", mGlobal->mSimplenoteEmail),
        "s3cret");
}

TEST_F(PreferenceEditorTest, APasswordShowsAsBulletsAndIsKeptOnlyOnOK) {
    QF_REQUIRE_SECRET_SERVICE();
    mGlobal->mMailHost = "pop.editor.example";
    mGlobal->mMailUser = "carol";
    mGlobal->mMailPassword = "old";
    mGlobal->mPreferencePane = SInt16(EntryOf(10));

    // Typed, then the pane changed and the dialog cancelled: nowhere.
    Queue(DialogAnswer().TypeInside(510, 9133, kParol));
    Queue(DialogAnswer().SetValue(3, 1));
    Queue(DialogAnswer::PressCancel());
    EXPECT_FALSE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    // Three bullets for the three letters of "old", which may not itself be among the texts shown.
    EXPECT_NE(std::count(Shown().texts.begin(), Shown().texts.end(),
                         "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2"),
              0);
    EXPECT_EQ(std::count(Shown().texts.begin(), Shown().texts.end(), "old"), 0);
    EXPECT_EQ(mGlobal->mMailPassword, "old");
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "pop.editor.example", "carol"),
              std::nullopt);

    // Confirmed: in the credential store, not in the preferences written.
    Queue(DialogAnswer().TypeInside(510, 9133, kParol));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(mGlobal->mMailPassword, kParol);
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "pop.editor.example", "carol"), kParol);
    EXPECT_EQ(XMLOf(*mGlobal).find(kParol), std::string::npos);
}

TEST_F(PreferenceEditorTest, TheMailFieldsFollowTheCheckBoxAndRestoreFillsThePingFields) {
    mGlobal->mPreferencePane = SInt16(EntryOf(10));
    ProbingEditor editor(nullptr, *mGlobal, false);
    std::vector<bool> enabled;
    // Notes the state of the three fields after each click on the check box. Ticking it has to
    // give three times true and unticking it three times false, in that order.
    editor.heard = [&](MessageT message) {
        if (message != 9130)
            return;
        for (PaneIDT id : {9131, 9132, 9133})
            enabled.push_back(InDialog(234, 510, id)->IsEnabled());
    };
    Queue(DialogAnswer().CheckInside(510, 9130, true));
    Queue(DialogAnswer().CheckInside(510, 9130, false));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(editor.Edit(true));
    for (PaneIDT id : {9131, 9132, 9133})
        EXPECT_NE(std::count(HeadlessDisplay::Get().Shown().back().inactive.begin(),
                             HeadlessDisplay::Get().Shown().back().inactive.end(), id),
                  0);
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, false, false, false}));

    // The restore button puts the defaults into the four fields while the dialog is open.
    ProbingEditor pings(nullptr, *mGlobal, false);
    std::vector<std::string> shown;
    // Cleared on each call, so what remains is the state from the last time the dialog's values
    // were taken, after the button had been pressed.
    pings.inscribed = [&] {
        shown.clear();
        for (PaneIDT id : {9096, 9097, 9098, 9099})
            shown.push_back(static_cast<LEditText*>(InDialog(234, 508, id))->GetUTF8Text());
    };
    Queue(DialogAnswer().SetValue(3, EntryOf(8) + 1));
    // Two of the four fields are changed before the button is pressed; without that, a button that
    // did nothing could pass. Panes 8 and entry numbers differ here as well: EntryOf(8) is 9, so
    // the selector gets 10.
    Queue(DialogAnswer().TypeInside(508, 9096, "http://elsewhere/").TypeInside(508, 9099, "x"));
    Queue(DialogAnswer().Press(9100));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(pings.Edit(true));
    WispPrefs defaults(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{defaults.mPingServer, defaults.mPingMethod,
                                               defaults.mPingTitle, defaults.mPingURL}));
    EXPECT_EQ(mGlobal->mPingServer, defaults.mPingServer);
}

TEST_F(PreferenceEditorTest, TheHelperPopupsListTheHelpersAndKeepTheirChoice) {
    ProbingEditor editor(nullptr, *mGlobal, false);
    std::vector<std::string> items;
    // The first call fills the list and later ones return at once, so a repeated call cannot list
    // the helpers twice.
    editor.inscribed = [&] {
        if (!items.empty())
            return;
        auto* popup = static_cast<LPopupButton*>(InDialog(234, 504, 9139));
        for (SInt16 i = 1; i <= popup->GetMenuItemCount(); ++i)
            items.push_back(popup->GetMenu()->GetItemText(i));
    };
    Queue(DialogAnswer().SetValue(3, EntryOf(4) + 1));
    // Two pop-ups in two panes are set within one dialog, so a choice has to survive the move to
    // another pane. Menu positions count from 1 and GetName from 0: position 3 is GetName(2),
    // position 2 is GetName(1).
    Queue(DialogAnswer().SetValueInside(504, 9139, 3));
    Queue(DialogAnswer().SetValue(3, EntryOf(5) + 1));
    Queue(DialogAnswer().SetValueInside(505, 9140, 2));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(editor.Edit(true));
    const Helpers helpers = Helpers::ForHTML();
    ASSERT_EQ(int(items.size()), helpers.GetCount());
    for (int i = 0; i < helpers.GetCount(); ++i)
        EXPECT_EQ(items[std::size_t(i)], helpers.GetName(i));
    EXPECT_EQ(mGlobal->mExportHTMLHelper, helpers.GetName(2));
    EXPECT_EQ(mGlobal->mExportTextHelper, helpers.GetName(1));
}

TEST_F(PreferenceEditorTest, CancelLeavesTheObjectAsItWasAndOKWithoutAChangeKeepsTheFontMap) {
    const std::string before = XMLOf(*mGlobal);
    // Edits in panes 0 and 1, with a move to another pane after each. The whole object is compared
    // as XML, so a value stored on leaving a pane would show even though the dialog is cancelled.
    Queue(DialogAnswer().TypeInside(500, 9033, "changed").CheckInside(500, 9050, true));
    Queue(DialogAnswer().SetValue(3, 2));
    Queue(DialogAnswer().CheckInside(501, 9005, false).SetValueInside(501, 9010, 9));
    Queue(DialogAnswer().SetValue(3, 3));
    Queue(DialogAnswer::PressCancel());
    EXPECT_FALSE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(XMLOf(*mGlobal), before);

    // No answer below touches the font map, so OK has to leave the new entry in place. The count
    // would tell a lost or doubled entry, the XML a change to anything else it holds.
    mGlobal->GetFontmap().Add(3, "Geneva");
    const long count = mGlobal->GetFontmap().Count();
    const std::string mapped = XMLOf(*mGlobal);
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(PreferenceEditor(nullptr, *mGlobal, false).Edit(true));
    EXPECT_EQ(mGlobal->GetFontmap().Count(), count);
    EXPECT_EQ(XMLOf(*mGlobal), mapped);
}

TEST_F(PreferenceEditorTest, ADialogWithoutSelectorFailsAndAPaneWithoutViewIsLeftOut) {
    auto& store = toolbox::ResourceStore::Get();
    // A copy, not a reference, because AddWindow below puts another window in the place of 221.
    // The copy is put back afterwards: the store is shared, and other tests need the window whole.
    const toolbox::WindowResource reader = *store.FindWindow(221);
    toolbox::WindowResource broken = reader;
    broken.panes.erase(std::remove_if(broken.panes.begin(), broken.panes.end(),
                                      [](const auto& p) { return p.paneID == 3; }),
                       broken.panes.end());
    store.AddWindow(broken);
    // No answer is queued: without control 3, Edit fails with the error before it would take one.
    EXPECT_EQ(ErrorCodeOf([&] { PreferenceEditor(nullptr, *mGlobal, true).Edit(false); }),
              err_NilPointer);
    store.AddWindow(reader);

    // A view whose pane no class makes: its pane shows nothing, the others work.
    const toolbox::WindowResource title = *store.FindWindow(502);
    toolbox::WindowResource unbuildable = title;
    unbuildable.panes.front().classID = FourCC("zzzz");
    store.AddWindow(unbuildable);
    // Kept to compare with later. The answer for 9024 asks for the opposite, so the value would
    // change if the edit got through to the object.
    const unsigned char showTitle = mGlobal->mShowTitle;
    ProbingEditor editor(nullptr, *mGlobal, false);
    bool viewless = false;
    // Once true, it stays true, so it is enough that one call finds pane 2 without a view.
    editor.inscribed = [&] { viewless = viewless || editor.Panes()[2]->GetView() == nullptr; };
    Queue(DialogAnswer().SetValue(3, EntryOf(2) + 1));
    Queue(DialogAnswer().CheckInside(502, 9024, !showTitle));
    // Back to pane 0 within the same dialog: the pane that could not be built must not keep the
    // others from being shown, edited and stored.
    Queue(DialogAnswer().SetValue(3, 1));
    Queue(DialogAnswer().TypeInside(500, 9033, "still works"));
    Queue(DialogAnswer::PressOK());
    EXPECT_TRUE(editor.Edit(true));
    // Put back once Edit is done with it, so that later dialogs find window 502 as it was.
    store.AddWindow(title);
    EXPECT_TRUE(viewless);
    EXPECT_EQ(mGlobal->mShowTitle, showTitle);
    EXPECT_EQ(mGlobal->mCreator, "still works");
}
