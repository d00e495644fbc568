// The document window's commands and menu states, its keys and typeahead, and the messages
// it hears, checked against a logging command policy where the policy is what they reach.

#include "hypertext/BuiltInPrototypes.h"
#include "platform/CAppleScript.h"
#include "toolbox/framework/Events.h"
#include "toolbox/sys/Memory.h"
#include "views/CommandFixture.h"
#include "views/FontMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The selections of the status table.
enum class Sel { None, B, BC, Fifty, FiftyOne, Locked, Root, A };

// One expectation for FindCommandStatus: the command, the state to set up, whether the item is
// enabled and the title it gets. The name is empty for items whose title the window leaves alone,
// which here means all but the lock item.
struct StatusRow {
    CommandT command;
    Sel selection;
    bool allowViews;
    bool canEdit;
    bool enabled;
    std::string name = {};
};

struct WindowCommandsTest : CommandTest {
    // Parent of 51 notes, one more than the largest selection that may still be opened as text.
    Node* many = nullptr;

    void SetUp() override {
        CommandTest::SetUp();
        many = Make("many", root);
        for (int i = 0; i < 51; ++i)
            Make("m" + std::to_string(i), many);
    }

    void Choose(Sel selection) {
        // Starts from nothing selected, because the note-by-note selecting below adds to what is
        // there.
        model->Selection()->SetSelection(nullptr, false);
        switch (selection) {
        case Sel::None:
            break;
        case Sel::B:
            Select({b});
            break;
        case Sel::BC:
            Select({b, c});
            break;
        case Sel::Fifty:
        case Sel::FiftyOne: {
            int left = selection == Sel::Fifty ? 50 : 51;
            // Selects the first children in order, so Fifty takes m0 to m49 and FiftyOne takes m50
            // as well.
            for (Node* n = many->Son(); n && left > 0; n = n->Brother(), --left)
                n->Select(true);
            break;
        }
        case Sel::Locked:
            // The lock stays on the note after the choice, so a test that goes on to other rows
            // has to clear it.
            c->SetBoolean("Lock", true);
            Select({c});
            break;
        case Sel::Root:
            Select({root});
            break;
        case Sel::A:
            Select({a});
            break;
        }
    }

    // Replaces the window's command policy with one that writes each call to the log, where Take
    // reads it. Without this the log holds just what the window itself writes.
    void UseLoggingCommands() { window->SetCommandPolicy(new LoggingCommands(window.get(), &log)); }

    bool Obey(CommandT command, void* param = nullptr) {
        return window->ObeyCommand(command, param);
    }
};

TEST_F(WindowCommandsTest, MenuStatesFollowSelectionPreferencesAndEditing) {
    // Columns are command, selection, views allowed, editable, enabled and name. Opening text
    // (1008) shows the pattern: disabled with nothing selected, enabled for one to 50 notes,
    // disabled for 51 and again when views are not allowed. Wheel, sound-alike view and alignment
    // numbers do not share one rule, so each command needs its own rows: 5003 stays enabled with
    // views off, while 5000 and 5002 do not.
    const StatusRow rows[] = {
        // Opening views.
        {1008, Sel::None, true, true, false},
        {1008, Sel::B, true, true, true},
        {1008, Sel::BC, true, true, true},
        {1008, Sel::Fifty, true, true, true},
        {1008, Sel::FiftyOne, true, true, false},
        {1008, Sel::B, false, true, false},
        {1009, Sel::None, true, true, true},
        {1009, Sel::None, false, true, false},
        {1010, Sel::B, false, true, false},
        {1013, Sel::B, false, true, false},
        {1017, Sel::B, false, true, false},
        {1050, Sel::B, true, true, true},
        {1050, Sel::Root, true, true, false},
        {1050, Sel::B, false, true, false},
        {1052, Sel::B, false, true, false},
        {1052, Sel::None, true, false, true},
        {5000, Sel::B, false, true, false},
        {5002, Sel::B, false, true, false},
        {5003, Sel::B, false, true, true},
        {5001, Sel::None, true, false, true},
        {1053, Sel::B, true, true, false}, // b has no links
        // Creating and renaming.
        {1042, Sel::B, true, true, true},
        {1042, Sel::B, true, false, false},
        {1042, Sel::Root, true, true, false},
        {1042, Sel::None, true, true, false},
        {1045, Sel::B, true, true, true},
        {1045, Sel::B, true, false, false},
        {1046, Sel::None, true, true, false},
        {1073, Sel::B, true, true, true},
        {1073, Sel::BC, true, true, false},
        {1207, Sel::None, true, true, true},
        {1207, Sel::None, true, false, false},
        {1210, Sel::None, true, true, true},
        {1210, Sel::B, true, false, false},
        {1067, Sel::A, true, true, true},
        {1067, Sel::B, true, true, false},
        {1068, Sel::A, true, true, true},
        {1068, Sel::Root, true, true, false},
        // Alignment, wheel, moves.
        {1220, Sel::None, true, true, false},
        {1221, Sel::B, true, false, true},
        {1222, Sel::B, true, true, true},
        {1223, Sel::None, false, false, true},
        {1228, Sel::None, false, false, true},
        {1234, Sel::None, false, false, true},
        {1235, Sel::None, false, false, true},
        {1072, Sel::Root, true, true, false},
        {1072, Sel::None, true, true, true},
        {1205, Sel::B, true, true, false},
        {208, Sel::None, true, true, false},
        {208, Sel::B, true, true, true},
        {212, Sel::None, false, false, true},
        {1250, Sel::B, true, true, true},
        {1251, Sel::B, true, true, true},
        // Disabled in the base; windows that offer them enable them.
        {1206, Sel::B, true, true, false},
        {1208, Sel::B, true, true, false},
        // The lock item.
        {1231, Sel::None, true, true, false, "Lock"},
        {1231, Sel::B, true, true, true, "Lock"},
        {1231, Sel::Locked, true, true, true, "Unlock"},
        {1231, Sel::B, true, false, false, "Lock"},
        // Built-in prototypes.
        {1580, Sel::None, true, true, true},
        {1582, Sel::None, false, true, true},
        {1584, Sel::None, true, false, false},
        // Weblog: the application's model here offers none.
        {1225, Sel::B, true, true, false},
        {1226, Sel::B, true, true, false},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.command) + " selection " +
                     std::to_string(int(row.selection)) + (row.allowViews ? " views" : "") +
                     (row.canEdit ? " editable" : ""));
        prefs->mAllowViews = row.allowViews;
        model->readOnly = !row.canEdit;
        // Has to come before Choose, which locks c for the Locked rows. Cleared afterwards, the
        // item would read Lock where Unlock is expected.
        c->SetBoolean("Lock", false);
        Choose(row.selection);
        // Both flags start with the wrong answer, so a command whose status is not written at all
        // fails the row.
        bool enabled = !row.enabled;
        bool usesMark = true;
        UInt16 mark = 0;
        std::string name;
        window->FindCommandStatus(row.command, enabled, usesMark, mark, name);
        EXPECT_EQ(enabled, row.enabled);
        EXPECT_FALSE(usesMark);
        EXPECT_EQ(name, row.name);
    }
}

TEST_F(WindowCommandsTest, FontItemsSetTheFontAndOtherSyntheticCommandsGoUp) {
    UseLoggingCommands();
    // A menu item without a command of its own travels as the negative of its menu number in the
    // upper 16 bits and its item number in the lower 16. For item 3 of menu 132, used below, that
    // is -(132 * 65536 + 3), or -8650755.
    const CommandT fontItem = -((CommandT(FontMenu::kMenuID) << 16) | 3);
    EXPECT_TRUE(Obey(fontItem));
    // The policy gets the font that item 3 stands for, not the item number.
    EXPECT_EQ(Take(), Lines{"font " + std::to_string(FontMenu::ChosenFont(3))});
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    window->FindCommandStatus(fontItem, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);

    // Not a font item, so the window does not handle it and hands it to the commander above.
    const CommandT otherItem = -((CommandT(132) << 16) | 3);
    EXPECT_FALSE(Obey(otherItem)); // no commander above the window
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowCommandsTest, AWindowWithoutADocumentRefusesEveryCommand) {
    CommandWindow lone;
    // Connected to the log even though nothing is expected, so that a command carried out by
    // mistake would leave a line.
    lone.log = &log;
    for (CommandT command : {9, 1009, 1223, 1580, 5003})
        EXPECT_FALSE(lone.ObeyCommand(command, nullptr)) << command;
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowCommandsTest, TheTargetIsASelectedNoteOfTheWindowsNoteThenOneDeeperInside) {
    window->SetParent(a);
    // b lies outside the window's note; a21 is inside it, below a2.
    Select({b, a21});
    // The outline opens on the target's parent: a21 is the target, so a2 is named.
    EXPECT_TRUE(Obey(1009));
    EXPECT_EQ(Take(), Lines{"outline a2"});
    // A child of the window's note wins over the deeper note, whatever the order.
    Select({a21, a1});
    EXPECT_TRUE(Obey(1009));
    // Now a1 is the target, although a21 was selected first, and its parent is a.
    EXPECT_EQ(Take(), Lines{"outline a"});
    // Nothing selected: the window's note itself.
    Select({});
    // The chart opens on the target itself, so with nothing selected it names a.
    EXPECT_TRUE(Obey(1013));
    EXPECT_EQ(Take(), Lines{"chart a"});
}

TEST_F(WindowCommandsTest, ViewCommandsOpenTheirViewsOfTheTarget) {
    Select({b});
    // The text is what the window logs, with several lines joined by a bar: 1010 first closes the
    // editor and then opens the map.
    const std::pair<CommandT, const char*> rows[] = {
        {1010, "close editor|map b"},
        {1013, "chart b"},
        {1017, "treemap b"},
        {1050, "roadmap b"},
        {1052, "info b"},
        {1053, "links b"},
        {1509, "html b"},
        {1510, "smooth b"},
        {5000, "multimap0 b"},
        {5003, "multimap3 b"},
        {1008, "text b"},
    };
    for (const auto& [command, expected] : rows) {
        EXPECT_TRUE(Obey(command)) << command;
        std::string joined;
        for (const std::string& line : Take())
            joined += (joined.empty() ? "" : "|") + line;
        EXPECT_EQ(joined, expected) << command;
    }
}

TEST_F(WindowCommandsTest, SpaceAndOpenTextOpenEverySelectedNote) {
    Select({a1, a2});
    EXPECT_TRUE(Obey(1008));
    // One line for each selected note, unlike the view commands above, which open a single target.
    EXPECT_EQ(Take(), (Lines{"text a1", "text a2"}));
}

TEST_F(WindowCommandsTest, WheelCommandsScrollTenTimesTheDelta) {
    SInt32 delta = 3;
    SInt32 back = -2;
    // The parameter points to the signed wheel delta, and the sign survives: 3 gives 30 and -2
    // gives -20. The four commands differ in direction and in whether Shift is reported.
    EXPECT_TRUE(Obey(1223, &delta));
    EXPECT_TRUE(Obey(1228, &back));
    EXPECT_TRUE(Obey(1234, &delta));
    EXPECT_TRUE(Obey(1235, &back));
    EXPECT_EQ(Take(), (Lines{"wheel 30", "wheel shift -20", "wheel horizontal 30",
                             "wheel horizontal shift -20"}));
}

TEST_F(WindowCommandsTest, DisabledBaseCommandsAreStillCarriedOutWhenSent) {
    window->SetParent(a);
    Select({a1});
    // The status table has 1206 and 1208 disabled, but that governs the menu; ObeyCommand does not
    // ask for the status first. The expansion takes the window from a up to root and then goes to
    // a1, the note that was selected.
    EXPECT_TRUE(Obey(1206));
    EXPECT_TRUE(Obey(1208));
    EXPECT_EQ(Take(), (Lines{"expand view", "do go to a1", "adornment or separator a1"}));
    EXPECT_EQ(window->GetParentNode(), root);
}

TEST_F(WindowCommandsTest, CommandsReachThePolicy) {
    UseLoggingCommands();
    // Adds the separators mark to the rename line at the end, which shows that the window's
    // setting reaches the policy.
    window->separators = true;
    Select({b, c});
    // Both selected notes count for the lock, hence "lock 2".
    for (CommandT command : {1002, 1049, 1072, 1231})
        EXPECT_TRUE(Obey(command)) << command;
    Select({b});
    EXPECT_TRUE(Obey(1042));
    EXPECT_EQ(Take(), (Lines{"backup", "navigate", "up", "lock 2", "rename b +separators"}));
}

TEST_F(WindowCommandsTest, PromotingTakesTheNoteItCarriesOrTheTarget) {
    Select({b});
    EXPECT_TRUE(Obey(1065, a2)); // the note carried, not the selected one
    // The child of a2 has come out to stand right after it, where a had just a1 and a2 before.
    EXPECT_EQ(Names(a), (Lines{"a1", "a2", "a21"}));
    Select({a1});
    // No note is carried this time, so the target, a1, is used. The notes after it, a2 and a21,
    // become its children.
    EXPECT_TRUE(Obey(1068)); // a1 takes the siblings after it
    EXPECT_EQ(Names(a1), (Lines{"a2", "a21"}));
}

TEST_F(WindowCommandsTest, HoistAndUnhoistPostTheirActions) {
    Select({a});
    // Hoisting makes the selected note the window's note; unhoisting goes back to root.
    EXPECT_TRUE(Obey(1232));
    EXPECT_EQ(window->GetParentNode(), a);
    EXPECT_TRUE(Obey(1233));
    EXPECT_EQ(window->GetParentNode(), root);
}

TEST_F(WindowCommandsTest, NewNotesAndAgentsGoAfterTheTargetOrIntoTheWindowsNote) {
    // The commands ask before they make a note, so the answer has to be in place first.
    Answer(true, 3);
    Select({b});
    EXPECT_TRUE(Obey(1210));
    // If b is still followed by c, nothing was made, and the lines below would look at the wrong
    // note.
    ASSERT_NE(b->Brother(), c);
    Node* made = b->Brother();
    EXPECT_EQ(Take(), Lines{"renamed " + made->Name()});

    Select({b});
    EXPECT_TRUE(Obey(1207));
    // The agent also goes directly after b, in front of the note made before it. It logs nothing,
    // or its line would show up in the next Take.
    EXPECT_TRUE(b->Brother()->IsAgent());

    // Nothing selected, a window inside a: the note goes into a, where the window shows it,
    // not beside a; the window names the note made, not a's first child.
    window->SetParent(a);
    Select({});
    EXPECT_TRUE(Obey(1210));
    EXPECT_EQ(Names(a), (Lines{"a1", "a2", "untitled"}));
    EXPECT_EQ(Take(), Lines{"renamed untitled"});
    // Cancelled: nothing is made and no note is named.
    Answer(false);
    Select({b});
    // Remembers the neighbour, because by now it is no longer c. A cancelled command still counts
    // as obeyed, so only an unchanged neighbour and an empty log show that nothing was made.
    Node* next = b->Brother();
    EXPECT_TRUE(Obey(1210));
    EXPECT_EQ(b->Brother(), next);
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowCommandsTest, AlignmentAndBuiltInPrototypesGoToTheModel) {
    Select({b});
    EXPECT_TRUE(Obey(1220));
    EXPECT_TRUE(Obey(1222));
    EXPECT_EQ(model->aligned, (Lines{"Left", "Right"}));
    // Looked up before the command as well, so the check below proves that 1580 made the prototype
    // and did not just find one.
    EXPECT_EQ(BuiltInPrototypes(model.get()).HasPersonPrototype(), nullptr);
    EXPECT_TRUE(Obey(1580));
    EXPECT_NE(BuiltInPrototypes(model.get()).HasPersonPrototype(), nullptr);
}

// Keys

struct KeyRow {
    short character;
    UInt16 modifiers;
    Sel selection;
    // What HandleKeyPress returns. It is true in each row, even for keys that go on, because the
    // commander above takes them.
    bool answer;
    // Lines expected from the logging policy; empty when the key does not become a policy call.
    Lines policy;
    // What the typeahead buffer holds afterwards.
    std::string typed;
    // Whether the key reached the commander above the window.
    bool passedUp;
};

// A commander above the window that takes every key it is passed.
struct KeySink : LCommander {
    std::vector<short> keys;
    bool HandleKeyPress(const EventRecord& event) override {
        // The character is in the low byte of the message; the mask drops whatever the other bits
        // hold.
        keys.push_back(short(event.message & 0xFF));
        return true;
    }
};

TEST_F(WindowCommandsTest, KeysGoToThePolicyTheBufferOrUpTheChain) {
    const KeyRow rows[] = {
        {0x0B, 0, Sel::None, true, {"page up"}, "", false},
        {0x0C, 0, Sel::None, true, {"page down"}, "", false},
        {0x1C, 0, Sel::B, true, {"left"}, "", false},
        {0x1D, 0, Sel::B, true, {"right"}, "", false},
        {0x1E, 0, Sel::B, true, {"up"}, "", false},
        {0x1F, 0, Sel::B, true, {"down"}, "", false},
        {' ', 0, Sel::BC, true, {"open texts 2"}, "", false},
        // Space without a selection: the buffer does not take it; it goes on.
        {' ', 0, Sel::None, true, {}, "", true},
        // Backspace is reported to the window, not taken, and goes on.
        {8, 0, Sel::B, true, {}, "", true},
        // Return reaches the buffer, which leaves it; the window swallows it.
        {13, 0, Sel::None, true, {}, "", false},
        {'x', 0, Sel::None, true, {}, "x", false},
        // A Command key never reaches the buffer.
        {'x', 0x100, Sel::None, true, {}, "", false},
    };
    KeySink sink;
    // Without a commander above, a key the window swallows could not be told from one it passes
    // on.
    window->SetSuperCommander(&sink);
    UseLoggingCommands();
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.character) + " modifiers " + std::to_string(row.modifiers));
        // Typed characters, the selection and the sink's keys would all carry over to the next
        // row, so each is set afresh.
        window->ClearTypeahead();
        sink.keys.clear();
        Choose(row.selection);
        EventRecord event;
        event.message = UInt32(row.character);
        event.modifiers = row.modifiers;
        EXPECT_EQ(window->HandleKeyPress(event), row.answer);
        EXPECT_EQ(Take(), row.policy);
        EXPECT_EQ(window->TypeaheadString(), row.typed);
        EXPECT_EQ(sink.keys.size(), row.passedUp ? 1u : 0u);
    }
    // The sink is a local and dies at the end of the test, so the window must let go of it first.
    window->SetSuperCommander(nullptr);
}

TEST_F(WindowCommandsTest, ControlETwiceOpensTheLinkNeighbourhood) {
    // Sends one key as an event without modifiers set here; 5 is the character that Control-E
    // produces.
    auto type = [&](short character) {
        EventRecord event;
        event.message = UInt32(character);
        window->HandleKeyPress(event);
    };
    Select({b});
    type(5);
    EXPECT_TRUE(Take().empty());
    // The two Control-E keys have to follow each other. In the sequence 5, A, 5, 5 the letter
    // breaks the first pair, so the view opens at the last key.
    type('A');
    type(5);
    EXPECT_TRUE(Take().empty());
    type(5);
    EXPECT_EQ(Take(), Lines{"iris b"});
    // Nothing selected: the window's own note.
    window->ClearTypeahead();
    window->SetParent(a);
    Select({});
    type(5);
    type(5);
    EXPECT_EQ(Take(), Lines{"iris a"});
}

TEST_F(WindowCommandsTest, EnterRenamesTheSelectedNoteWhenTheWindowCanEdit) {
    UseLoggingCommands();
    Select({b});
    window->DoEnterKey();
    model->readOnly = true;
    window->DoEnterKey();
    // One line for two presses: the second came after the model was made read-only.
    EXPECT_EQ(Take(), Lines{"rename b"});
}

// Messages

enum class Param { None, Number, Note, Text, NoNote };

struct MessageRow {
    MessageT message;
    // Chooses how the untyped parameter is built: from number, from text, or by finding the note
    // that text names. None and NoNote both send null; NoNote marks the rows whose message expects
    // a note.
    Param param;
    SInt32 number;
    const char* text;
    Lines heard;
};

TEST_F(WindowCommandsTest, MessagesReachThePolicyAndTheWindowsOperations) {
    // For 3020, 3024 and 3045 the number picks the action, and some numbers do nothing: 3 for
    // 3020, and 2 for the other two. Messages that carry a note do nothing when it is null, and an
    // unknown message such as 4242 is ignored.
    const MessageRow rows[] = {
        {6, Param::None, 0, "", {"up"}},
        {7, Param::None, 0, "", {"right"}},
        {9, Param::None, 0, "", {"left"}},
        {10, Param::None, 0, "", {"open view"}},
        {1000, Param::Number, 42, "", {"text link 42"}},
        {1001, Param::Text, 0, "WikiWord", {"plain link WikiWord"}},
        {1002, Param::None, 0, "", {"backup"}},
        {1006, Param::None, 0, "", {"browse links"}},
        {1012, Param::None, 0, "", {"graphics link -"}},
        {1022, Param::None, 0, "", {"note tool"}},
        {1025, Param::None, 0, "", {"link tool"}},
        {1027, Param::None, 0, "", {"note tool inside"}},
        {1049, Param::None, 0, "", {"navigate"}},
        {3000, Param::Note, 0, "c", {"text c"}},
        {3000, Param::NoNote, 0, "", {}},
        {3003, Param::Note, 0, "c", {"do go to c"}},
        {3003, Param::NoNote, 0, "", {}},
        {3004, Param::None, 0, "", {"down"}},
        {3007, Param::Note, 0, "a", {"inside a"}},
        {3007, Param::NoNote, 0, "", {}},
        {3020, Param::Number, 1, "", {"play sound"}},
        {3020, Param::Number, 2, "", {"stop sound"}},
        {3020, Param::Number, 3, "", {}},
        {3020, Param::Number, 4, "", {"copy sound"}},
        {3020, Param::Number, 5, "", {"paste sound"}},
        {3020, Param::Number, 6, "", {"clear sound"}},
        {3020, Param::Number, 8, "", {"record sound"}},
        {3024, Param::Number, 1, "", {"play script"}},
        {3024, Param::Number, 2, "", {}},
        {3024, Param::Number, 3, "", {"clear script"}},
        {3037, Param::None, 0, "", {"expand view"}},
        {3045, Param::Number, 1, "", {"launch file"}},
        {3045, Param::Number, 2, "", {}},
        {3045, Param::Number, 3, "", {"clear file"}},
        {3045, Param::Number, 4, "", {"browse file"}},
        {1007, Param::None, 0, "", {"do go to a"}},
        {4242, Param::None, 0, "", {}},
    };
    UseLoggingCommands();
    for (const MessageRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.message) + " " + std::to_string(row.number) + " " +
                     row.text);
        // Selected again for each row, since an earlier message may have changed the selection.
        Select({b});
        // Number and text are copied because the table is const while the parameter is a plain
        // pointer. The copies outlive the call.
        SInt32 number = row.number;
        std::string text = row.text;
        void* param = nullptr;
        switch (row.param) {
        case Param::Number:
            param = &number;
            break;
        case Param::Note:
            param = model->FindNodeNamed(row.text);
            break;
        case Param::Text:
            // The characters end with a null, so the window can read them as a C string.
            param = text.data();
            break;
        case Param::None:
        case Param::NoNote:
            break;
        }
        window->ListenToMessage(row.message, param);
        EXPECT_EQ(Take(), row.heard);
    }
}

TEST_F(WindowCommandsTest, MessagesOfTheModelAndTheMap) {
    window->ListenToMessage(1213, nullptr);
    window->ListenToMessage(1214, nullptr);
    // 1213 asks for the toolbar to be hidden and 1214 for it to be shown.
    EXPECT_EQ(model->toolbar, (std::vector<bool>{false, true}));
    SInt32 scale = 7;
    window->ListenToMessage(3029, &scale);
    EXPECT_EQ(pane.scale, 7);
    // The scale goes one step up, from 7 to 8, and 1041 takes it back to 7. These are the two
    // messages the toolbar sends for its button with and without Shift.
    window->ListenToMessage(1040, nullptr);
    EXPECT_EQ(pane.scale, 8);
    window->ListenToMessage(1041, nullptr);
    EXPECT_EQ(pane.scale, 7);
}

TEST_F(WindowCommandsTest, DroppedSoundsAndScriptsReachTheWindow) {
    Handle sound = NewHandle(4);
    // The message carries the address of the handle. The sound stays the test's own, which is why
    // it is disposed of here, while the script below changes hands.
    window->ListenToMessage(3022, &sound);
    DisposeHandle(sound);
    Handle compiled = NewHandle(4);
    auto script = std::make_unique<CAppleScript>(compiled, 0);
    DisposeHandle(compiled);
    // Passes the address of the unique_ptr itself, not of the script, so that the window can move
    // the script out of it.
    window->ListenToMessage(3025, &script);
    // The window took the script over.
    EXPECT_EQ(script, nullptr);
    EXPECT_EQ(Take(), (Lines{"set sound", "set script"}));
}

TEST_F(WindowCommandsTest, NewAdornmentMessagePlacesItAsTheSelectionSays) {
    Answer(true, 2);
    window->SetParent(a);
    Select({});
    window->ListenToMessage(1208, nullptr);
    Node* last = a->YoungestSon();
    // With nothing made, the last child would still be a2 and the checks below would be about the
    // wrong note.
    ASSERT_NE(last, a2);
    EXPECT_TRUE(last->IsAdornment());
    // With nothing selected, the adornment goes in as the last child of the window's note.
    EXPECT_EQ(last->ElderBrother(), a2);

    Select({a1});
    window->ListenToMessage(1208, nullptr);
    EXPECT_TRUE(a1->Brother()->IsAdornment());
    // With a1 selected it goes between a1 and a2, not to the end.
    EXPECT_EQ(a1->Brother()->Brother(), a2);
}

TEST_F(WindowCommandsTest, NewAgentMessagePlacesItAfterTheSelectedNote) {
    Answer(true, 2);
    window->SetParent(a);
    Select({a1});
    window->ListenToMessage(1207, nullptr);
    EXPECT_TRUE(a1->Brother()->IsAgent());
    Select({});
    window->ListenToMessage(1207, nullptr);
    EXPECT_TRUE(a->YoungestSon()->IsAgent());
    // Placed last in the window's note, after a2, since no note is selected to put it behind.
    EXPECT_EQ(a->YoungestSon()->ElderBrother(), a2);
}

} // namespace
