// The property sheets of notes, agents and adornments: how they are filled, what their
// dialogs do with the user's answers, and what they write into a note.

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/NodeSpec.h"
#include "app/Prefs.h"
#include "foundation/Change.h"
#include "language/Agent.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "support/SheetFixture.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Pane numbers belong to a dialog, not to the program: 60 is the key attribute button in the note
// dialog but the prototype pop-up in the adornment dialog, and 50 is a prototype pop-up for notes
// and agents but a hidden-or-shown flag for adornments.
constexpr PaneIDT kNodeName = 3;
constexpr PaneIDT kOnAdd = 5;
constexpr PaneIDT kRule = 6;
constexpr PaneIDT kQuery = 4;
constexpr PaneIDT kKeys = 60;
constexpr PaneIDT kNodePrototype = 50;
constexpr PaneIDT kValueField = 1012; // of a query form

// Adds two user attributes to the document before each test, since the key attribute menu and the
// inheritance rule need attributes whose place and default are known.
struct SheetSpecTest : SheetTest {
    void SetUp() override {
        SheetTest::SetUp();
        Props* props = larch->Attributes();
        props->CreateBasicAttribute("Alpha", "User", true, Attribute::kStringType);
        // Its default, "high", is text on purpose: the integer form of the inheritance rule then
        // finds no number to compare with.
        props->CreateBasicAttribute("Level", "User", true, Attribute::kStringType)
            ->SetDefault(std::string("high"));
    }
    // Looks at the dialog shown last, so at least one must have been shown.
    static bool Hid(PaneIDT pane) {
        const auto& hidden = display().Shown().back().hidden;
        return std::find(hidden.begin(), hidden.end(), pane) != hidden.end();
    }
};

// A sheet that runs under an application version of its own.
struct VersionedAdornmentSpec : AdornmentSpec {
    Version version;
    VersionedAdornmentSpec(Node* adornment, Version v) : AdornmentSpec(adornment), version(v) {}

protected:
    // Stands in for the running version, which lets one test look at both sides of a version
    // limit.
    Version ApplicationVersion() const override { return version; }
};

} // namespace

// Writing only what is not inherited

TEST_F(SheetSpecTest, SetIfNotInheritedWritesOnlyWhatDiffersFromTheInheritedValue) {
    // These own values are what notes with this prototype inherit, and they differ from the
    // document's defaults so that the two sources cannot be confused.
    CNode* prototype = Prototype("P");
    prototype->Set("OnAdd", "$Color=\"red\"");
    prototype->SetBoolean("SortBackward", true);
    prototype->SetLong("AgentPriority", 4);
    // Own value before (none for no own value), the value written, the own value after.
    struct Case {
        // Picks both the attribute and the setter: "level" goes through the integer setter like
        // "int", but on the attribute with a default that is no number.
        const char* form;
        bool withPrototype;
        std::optional<std::string> before;
        std::string value;
        // No value here means the note must end without one of its own.
        std::optional<std::string> after;
    };
    // The rule compares the new value with the inherited one first. With P, whose priority is 4,
    // writing 4 over an own 10 removes the 10; without P, the document's default 1 is the value
    // that removes an own 4.
    const Case cases[] = {
        // Equal to the prototype's: the own value goes, the note inherits again.
        {"text", true, "x", "$Color=\"red\"", std::nullopt},
        // Equal to both the inherited and the current value: nothing is written.
        {"text", true, std::nullopt, "$Color=\"red\"", std::nullopt},
        {"text", true, std::nullopt, "y", "y"},
        // No prototype: the document's default (empty) is what is inherited.
        {"text", false, "x", "", std::nullopt},
        {"text", false, std::nullopt, "x", "x"},
        {"bool", true, "false", "true", std::nullopt},
        {"bool", true, std::nullopt, "false", "false"},
        {"bool", false, "true", "false", std::nullopt},
        {"bool", false, std::nullopt, "true", "true"},
        {"int", true, "10", "4", std::nullopt},
        {"int", true, std::nullopt, "10", "10"},
        {"int", false, "4", "1", std::nullopt},
        {"int", false, std::nullopt, "0", "0"},
        // A default that is no number leaves nothing to inherit: only a change is written.
        {"level", false, std::nullopt, "3", "3"},
        {"level", false, "3", "3", "3"},
    };
    for (const Case& c : cases) {
        const std::string form = c.form;
        const std::string attribute = form == "text"   ? "OnAdd"
                                      : form == "bool" ? "SortBackward"
                                      : form == "int"  ? "AgentPriority"
                                                       : "Level";
        // A fresh note for each case, so no own value is carried over from the case before.
        CNode* note = Make("N");
        if (c.withPrototype)
            note->SetPrototype(prototype, false);
        if (c.before)
            note->Set(attribute, *c.before);
        NodeSpec sheet(note);
        // The cases without P mean the document's default only if no default prototype has crept
        // in.
        if (!c.withPrototype) {
            ASSERT_EQ(sheet.GetPrototype(), nullptr);
        }
        // The comparison in the second branch yields a bool and so selects the flag form of the
        // setter, not the text form.
        if (form == "text")
            sheet.SetIfNotInherited(note, attribute, c.value);
        else if (form == "bool")
            sheet.SetIfNotInherited(note, attribute, c.value == "true");
        else
            sheet.SetIfNotInheritedInt(note, attribute, std::stol(c.value));
        const std::string label = form + " " + c.value + (c.withPrototype ? " with P" : "");
        // Whether an own value exists is checked apart from what it is, since an inherited value
        // reads the same through GetString.
        EXPECT_EQ(note->HasImmediate(attribute), c.after.has_value()) << label;
        if (c.after) {
            EXPECT_EQ(note->GetString(attribute), *c.after) << label;
        }
    }
}

// Just three spellings count as false. The comparison is exact, so "FALSE" and "0" are true.
TEST_F(SheetSpecTest, ToBooleanIsFalseOnlyForEmptyAndFalse) {
    const NodeSpec sheet(larch);
    for (const char* text : {"", "false", "False"})
        EXPECT_FALSE(sheet.ToBoolean(text)) << text;
    for (const char* text : {"0", "FALSE", "true", "no"})
        EXPECT_TRUE(sheet.ToBoolean(text)) << text;
}

// Filling the sheets

TEST_F(SheetSpecTest, ANewNoteSheetStartsFromTheDocumentsDefaults) {
    CNode* p = Prototype("P");
    larch->SetDefaultPrototype(p);
    // Both defaults are turned on to show that a new sheet does not pick up these two flags: it
    // answers false for them below.
    larch->GetAttribute("IsTemplate")->SetDefault(std::string("true"));
    larch->GetAttribute("Separator")->SetDefault(std::string("true"));
    const NodeSpec sheet(larch);
    EXPECT_EQ(sheet.Name(), "untitled");
    EXPECT_EQ(sheet.Color(), "normal");
    EXPECT_EQ(sheet.KeyAttributes(), "*default");
    EXPECT_EQ(sheet.SortTransform(), "case-sensitive");
    EXPECT_FALSE(sheet.IsTemplate());
    EXPECT_FALSE(sheet.IsSeparator());
    EXPECT_FALSE(sheet.SeparatorAllowed());
    // A new sheet has no note behind it, which goes together with IsNewNote.
    EXPECT_EQ(sheet.GetNote(), nullptr);
    EXPECT_EQ(sheet.GetPrototype(), p);
    EXPECT_TRUE(sheet.IsNewNote());
}

TEST_F(SheetSpecTest, ANoteSheetShowsWhatTheNoteHasAndAnAliasItsOriginalsPrototype) {
    CNode* p = Prototype("P");
    p->Set("Color", "blue");
    CNode* plain = Make("Plain");
    CNode* child = Make("Child");
    child->SetPrototype(p, false);
    child->Set("KeyAttributes", "Alpha;Name");
    child->SetBoolean("IsTemplate", true);
    // The alias has no prototype set on it here, so the answer below has to come from child.
    Node* alias = AliasNode::CreateFor(child);

    const NodeSpec fromPlain(plain);
    EXPECT_EQ(fromPlain.Color(), "normal");
    EXPECT_EQ(fromPlain.KeyAttributes(), "*default");
    EXPECT_FALSE(fromPlain.IsNewNote());
    const NodeSpec fromChild(child);
    EXPECT_EQ(fromChild.Color(), "blue"); // from its prototype
    EXPECT_EQ(fromChild.KeyAttributes(), "Alpha;Name");
    EXPECT_TRUE(fromChild.IsTemplate());
    EXPECT_EQ(fromChild.GetPrototype(), p);
    const NodeSpec fromAlias(alias);
    EXPECT_EQ(fromAlias.GetPrototype(), p);
    // The sheet still remembers the alias it was opened for, although it shows the original's
    // prototype.
    EXPECT_EQ(fromAlias.GetNote(), alias);
    EXPECT_TRUE(NodeSpec(p).IsPrototype());
}

TEST_F(SheetSpecTest, AgentAndAdornmentSheetsStartEmptyOrFromTheirNote) {
    const AgentSpec empty;
    EXPECT_TRUE(empty.CaseSensitive());
    EXPECT_EQ(empty.Priority(), 1);
    EXPECT_EQ(empty.Color(), "normal");
    EXPECT_EQ(empty.SortTransform(), "normal");
    Agent* agent = Agent::Create("A", root, nullptr, 0, 0, true);
    // The sheet holds a whole number and drops the fraction: 2.9 gives 2, and -2.9 below gives -2,
    // where rounding down would give -3.
    agent->SetDouble("AgentPriority", 2.9);
    agent->SetBoolean("AgentCaseSensitive", false);
    const AgentSpec fromAgent(agent);
    EXPECT_EQ(fromAgent.Priority(), 2);
    EXPECT_FALSE(fromAgent.CaseSensitive());
    EXPECT_EQ(fromAgent.GetNote(), agent);
    agent->SetDouble("AgentPriority", -2.9);
    EXPECT_EQ(AgentSpec(agent).Priority(), -2);

    const AdornmentSpec blank;
    EXPECT_EQ(blank.NameColor(), "automatic");
    EXPECT_EQ(blank.AlignmentString(), "Normal");
    EXPECT_FALSE(blank.IsExisting());
    Adornment* adornment = Adornment::Create(root, nullptr, 0, 0, true);
    adornment->Set("NameAlignment", "right");
    adornment->SetBoolean("Lock", true);
    const AdornmentSpec fromAdornment(adornment);
    // Alignment is kept as a code in the sheet and as text in the note: "right" is -1, and
    // "Center" is 1 in the last test.
    EXPECT_EQ(fromAdornment.NameAlignment(), -1);
    EXPECT_TRUE(fromAdornment.Lock());
    EXPECT_TRUE(fromAdornment.IsExisting());
}

// The note dialog

TEST_F(SheetSpecTest, ABadActionKeepsTheDialogOpenUntilItIsMendedOrCancelled) {
    CNode* note = Make("N");
    NodeSpec mended(note);
    // The text does not pass the action check, so this OK is refused and the next queued answer
    // goes to the same dialog.
    Queue(Answer().Type(kOnAdd, "ifx=1").Press(msg_OK));
    Queue(Answer().Type(kOnAdd, "$Color=\"red\"").Press(msg_OK));
    EXPECT_TRUE(mended.Ask(larch));
    EXPECT_EQ(mended.OnAdd(), "$Color=\"red\"");
    // Two answers in one dialog's record prove that it stayed open and was not shown a second
    // time.
    EXPECT_EQ(display().Shown().back().answers, (std::vector<MessageT>{msg_OK, msg_OK}));

    // A rule is checked too; cancelled after a rejected OK, the sheet is not to be applied,
    // even though the prototype pop-up changed it meanwhile.
    CNode* p = Prototype("P");
    NodeSpec cancelled(note);
    Queue(Answer().Type(kRule, "ifx=1").Press(msg_OK));
    // No button is pressed here, so the dialog stays open; item 3 is the first prototype.
    Queue(Answer().SetValue(kNodePrototype, 3));
    Queue(Cancel());
    EXPECT_FALSE(cancelled.Ask(larch));
    // Choosing a prototype changes the sheet at once and Cancel does not take it back. Callers
    // must therefore go by what Ask returns, not by the sheet's contents.
    EXPECT_EQ(cancelled.GetPrototype(), p);
    // The rejected rule stayed in its field and never reached the sheet.
    EXPECT_EQ(cancelled.Rule(), "");
}

TEST_F(SheetSpecTest, EverySheetAnswersFalseWhenCancelledAfterARejectedOK) {
    NodeSpec note(larch);
    AgentSpec agent;
    AdornmentSpec adornment;
    // The lambdas give the three kinds of sheet one shape. They hold references, so the same sheet
    // is asked again for the second pane.
    const std::function<bool()> asks[] = {[&] { return note.Ask(larch); },
                                          [&] { return agent.Ask(larch); },
                                          [&] { return adornment.Ask(larch); }};
    for (const auto& ask : asks) {
        for (PaneIDT pane : {kOnAdd, kRule}) {
            Queue(Answer().Type(pane, "ifx=1").Press(msg_OK));
            Queue(Cancel());
            EXPECT_FALSE(ask()) << pane;
            // Pins down that the false comes from the Cancel after a refused OK, not from the OK
            // itself.
            EXPECT_EQ(display().Shown().back().answers,
                      (std::vector<MessageT>{msg_OK, msg_Cancel}));
        }
    }
}

TEST_F(SheetSpecTest, TheKeyAttributeButtonSetsNoneTheDefaultOrTogglesAnAttribute) {
    CNode* note = Make("N");
    note->Set("KeyAttributes", "Name");
    // Item 1 empties the list, item 2 restores the default and item 4 is Alpha. Choosing 4 twice
    // adds and then removes it, leaving "Name"; choosing 1 and then 4 leaves Alpha alone.
    const struct {
        std::vector<int> items;
        const char* keys;
    } cases[] = {
        {{1}, ""}, {{2}, "*default"}, {{4}, "Name;Alpha"}, {{4, 4}, "Name"}, {{1, 4}, "Alpha"},
    };
    for (const auto& c : cases) {
        // The sheet is not written back, so each case begins again with "Name".
        NodeSpec sheet(note);
        // One answer for each choice, all in the same open dialog; the OK comes after them.
        for (int item : c.items)
            Queue(Answer().SetValue(kKeys, item));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        EXPECT_EQ(sheet.KeyAttributes(), c.keys) << c.items.size();
    }
}

TEST_F(SheetSpecTest, ThePrototypePopUpGivesNoneForItsFirstTwoItemsAndAPrototypeFromItem3) {
    CNode* p = Prototype("P");
    CNode* q = Prototype("Q");
    CNode* note = Make("N");
    note->SetPrototype(q, false);
    const struct {
        int item;
        Node* prototype;
    } cases[] = {{1, nullptr}, {2, nullptr}, {3, p}, {4, q}, {99, q}};
    // Item 99 is past the end and leaves the prototype the note had, q, rather than clearing it.
    for (const auto& c : cases) {
        NodeSpec sheet(note);
        Queue(Answer().SetValue(kNodePrototype, c.item).Press(msg_OK));
        ASSERT_TRUE(sheet.Ask(larch));
        EXPECT_EQ(sheet.GetPrototype(), c.prototype) << c.item;
    }
}

TEST_F(SheetSpecTest, ChoosingAPrototypeShowsItsActionsAndSortButNotItsName) {
    CNode* p = Prototype("P");
    // An action, a sort and a flag: three kinds of value that the sheet must take over when P is
    // chosen.
    p->Set("OnAdd", "$Badge=\"star\"");
    p->Set("Sort", "Name");
    p->SetBoolean("Separator", true);
    CNode* note = Make("N");
    NodeSpec sheet(note);
    Queue(Answer().SetValue(kNodePrototype, 3));
    Queue(OK());
    ASSERT_TRUE(sheet.Ask(larch));
    // The name is the note's own and must survive the choice of a prototype.
    EXPECT_EQ(sheet.Name(), "N");
    EXPECT_EQ(sheet.OnAdd(), "$Badge=\"star\"");
    EXPECT_EQ(sheet.Sort(), "Name");
    EXPECT_TRUE(sheet.IsSeparator());
}

TEST_F(SheetSpecTest, FieldsKeepTheirTextUnlessTheUserChangesThem) {
    // Mixes scripts, so a field that converted its text on the way in or out would change it even
    // though the user typed nothing.
    CNode* note = Make("日本 → notes");
    note->Set("Rule", "$Subtitle=\"日本\"");
    NodeSpec unchanged(note);
    Queue(OK());
    ASSERT_TRUE(unchanged.Ask(larch));
    EXPECT_EQ(unchanged.Name(), "日本 → notes");
    EXPECT_EQ(unchanged.Rule(), "$Subtitle=\"日本\"");

    // What the user types is kept whole.
    NodeSpec typed(note);
    Queue(Answer().Type(kNodeName, "Café 日本").Press(msg_OK));
    ASSERT_TRUE(typed.Ask(larch));
    EXPECT_EQ(typed.Name(), "Café 日本");
    // Typing in one field must leave the text of the others as it was.
    EXPECT_EQ(typed.Rule(), "$Subtitle=\"日本\"");
}

TEST_F(SheetSpecTest, TheDialogIsNamedForItsNoteAndOpensWhereTheLastSheetWasLeft) {
    Prefs* prefs = larch->GetPreferences();
    // The position saved by the last sheet is where this one opens; since it is not moved, the
    // same numbers are saved again on closing.
    prefs->mRenameWindowX = 200;
    prefs->mRenameWindowY = 150;
    NodeSpec fresh(larch);
    Queue(Cancel());
    EXPECT_FALSE(fresh.Ask(larch));
    EXPECT_EQ(display().Shown().back().title, "Create note");
    // Recorded also when cancelled: where it was put.
    EXPECT_EQ(prefs->mRenameWindowX, 200);
    EXPECT_EQ(prefs->mRenameWindowY, 150);

    // Reset so that a newly recorded position shows as a change.
    prefs->mRenameWindowX = -1;
    prefs->mRenameWindowY = -1;
    NodeSpec existing(Make("N"));
    Queue(OK());
    existing.Ask(larch);
    // The title depends on whether the sheet has a note: "Create note" without one, "Rename" with
    // one.
    EXPECT_EQ(display().Shown().back().title, "Rename");
    EXPECT_NE(prefs->mRenameWindowX, -1);
}

// The agent dialog

TEST_F(SheetSpecTest, TheConditionControlJoinsTheTwoQueryForms) {
    // Condition 1 uses the first form alone and ignores the B typed in the second; 2 joins the
    // forms with "&" and 3 with "|". The brackets keep each form together when they are joined.
    const struct {
        int condition;
        const char* query;
    } cases[] = {
        {1, "(Text(A)|Name(A))"},
        {2, "(Text(A)|Name(A))&(Text(B)|Name(B))"},
        {3, "(Text(A)|Name(A))|(Text(B)|Name(B))"},
    };
    for (const auto& c : cases) {
        AgentSpec sheet;
        Queue(Answer()
                  .TypeInside(7000, kValueField, "A")
                  .TypeInside(7001, kValueField, "B")
                  .SetValue(110, c.condition));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        EXPECT_EQ(sheet.Query(), c.query) << c.condition;
    }
}

TEST_F(SheetSpecTest, TheQueryCheckedIsTheOneInTheQueryField) {
    // The language takes any text as a query, faulty parts and all, so these sheets judge
    // the texts their own way here.
    struct CheckedAgent : AgentSpec {
        // Mutable because ValidateQuery is const and still has to record what it was asked.
        mutable std::vector<std::string> asked;
        bool ValidateQuery(Hypertext*, const std::string& text) const override {
            asked.push_back(text);
            return text != "bad";
        }
    };
    struct CheckedAdornment : AdornmentSpec {
        mutable std::vector<std::string> asked;
        bool ValidateQuery(Hypertext*, const std::string& text) const override {
            asked.push_back(text);
            return text != "bad";
        }
    };
    CheckedAgent agent;
    Queue(Answer().Type(kQuery, "bad").Press(msg_OK));
    Queue(Answer().Type(kQuery, "$Name==\"x\"").Press(msg_OK));
    ASSERT_TRUE(agent.Ask(larch));
    // Each OK checks the text in the field at that time, once; the refused text is not asked about
    // again.
    EXPECT_EQ(agent.asked, (std::vector<std::string>{"bad", "$Name==\"x\""}));
    EXPECT_EQ(agent.Query(), "$Name==\"x\"");

    CheckedAdornment adornment;
    Queue(Answer().Type(kQuery, "bad").Press(msg_OK));
    Queue(Cancel());
    EXPECT_FALSE(adornment.Ask(larch));
    // Cancel closes the dialog without checking, so "bad" was asked about once.
    EXPECT_EQ(adornment.asked, (std::vector<std::string>{"bad"}));
}

TEST_F(SheetSpecTest, ThePriorityPopUpStandsForFivePrioritiesAndRefusesToGuessAnother) {
    Agent* agent = Agent::Create("A", root, nullptr, 0, 0, true);
    // In the order of the pop-up's items, so item 3 stands for priority 4 and item 5 for -1.
    const long priorities[] = {0, 1, 4, 10, -1};
    for (int item = 1; item <= 5; ++item) {
        // Ask changes the sheet and not the agent, so each pass starts from the agent's own
        // priority.
        AgentSpec sheet(agent);
        Queue(Answer().SetValue(22, item));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        EXPECT_EQ(sheet.Priority(), priorities[item - 1]) << item;
    }
    EXPECT_FALSE(display().Beeps().empty());
    EXPECT_EQ(display().Beeps().front(), 10);

    // A priority no item stands for selects none, and OK is refused until the user chooses
    // one: the priority never turns into the item the dialog starts with unasked.
    agent->SetLong("AgentPriority", 2);
    AgentSpec two(agent);
    // This OK is refused because no item is selected, which is why a Cancel has to follow to end
    // the dialog.
    Queue(OK());
    Queue(Cancel());
    EXPECT_FALSE(two.Ask(larch));
    EXPECT_EQ(two.Priority(), 2);
    // The same sheet is asked again and still holds 2, so the first OK is refused once more.
    // Choosing item 3 sets priority 4, and the second OK goes through.
    Queue(OK());
    Queue(Answer().SetValue(22, 3));
    Queue(OK());
    ASSERT_TRUE(two.Ask(larch));
    EXPECT_EQ(two.Priority(), 4);
    agent->SetLong("AgentPriority", 10);
    AgentSpec ten(agent);
    // Ten has an item of its own, so a single OK is enough and nothing needs choosing.
    Queue(OK());
    ASSERT_TRUE(ten.Ask(larch));
    EXPECT_EQ(ten.Priority(), 10);
}

TEST_F(SheetSpecTest, APrototypesQueryReplacesTheAgentsButNotAnAdornmentsOwn) {
    CNode* p = Prototype("P");
    p->Set("AgentQuery", "$Color==\"red\"");
    AgentSpec agent;
    // Text is typed and the prototype chosen in one answer, to show that the choice replaces even
    // a query just entered.
    Queue(Answer().Type(kQuery, "$Name==\"typed\"").SetValue(50, 3));
    Queue(OK());
    ASSERT_TRUE(agent.Ask(larch));
    EXPECT_EQ(agent.Query(), "$Color==\"red\"");
    EXPECT_EQ(agent.GetPrototype(), p);

    Adornment* own = Adornment::Create(root, nullptr, 0, 0, true);
    own->Set("AgentQuery", "$Name==\"mine\"");
    Adornment* none = Adornment::Create(root, nullptr, 0, 0, true);
    // For adornments the prototype's query fills a gap only: the one with its own query keeps it,
    // the one without takes P's.
    for (Adornment* adornment : {own, none}) {
        AdornmentSpec sheet(adornment);
        Queue(Answer().SetValue(60, 3));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        EXPECT_EQ(sheet.Query(), adornment == own ? "$Name==\"mine\"" : "$Color==\"red\"");
    }
}

// The adornment dialog

TEST_F(SheetSpecTest, AnyPrototypeChoiceResetsTheAdornmentsColour) {
    Prototype("P");
    Adornment* adornment = Adornment::Create(root, nullptr, 0, 0, true);
    adornment->Set("Color", "red");
    for (int item : {1, 3}) {
        AdornmentSpec sheet(adornment);
        EXPECT_EQ(sheet.Color(), "red");
        // The sheet starts without a prototype, so choosing "none" straight away would change
        // nothing and the colour would not be reset.
        if (item == 1)
            Queue(Answer().SetValue(60, 3)); // so that "none" is a change
        Queue(Answer().SetValue(60, item));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        // Red is dropped for both choices, also when the way back to "none" led through P.
        EXPECT_EQ(sheet.Color(), "normal") << item;
    }
}

TEST_F(SheetSpecTest, ANewAdornmentSheetTakesLockAndStickyFromTheDocument) {
    larch->GetAttribute("Sticky")->SetDefault(std::string("true"));
    // Built without a document, so the sheet can learn the document's defaults only once Ask is
    // given one.
    AdornmentSpec sheet;
    Queue(OK());
    ASSERT_TRUE(sheet.Ask(larch));
    EXPECT_TRUE(sheet.Sticky());
    EXPECT_FALSE(sheet.Lock());
}

TEST_F(SheetSpecTest, BeforeVersion240LockAndStickyAreHiddenButStillWritten) {
    Adornment* adornment = Adornment::Create(root, nullptr, 0, 0, true);
    adornment->SetBoolean("Sticky", true);
    // 2.3.9 lies just below the limit and 2.4.0 is the limit itself, which already counts as new.
    for (const Version& version : {Version(2, 3, 9), Version(2, 4, 0)}) {
        VersionedAdornmentSpec sheet(adornment, version);
        // Sets the Lock pane, which works in the old version as well although the pane is hidden
        // there.
        Queue(Answer().SetValue(40, 1));
        Queue(OK());
        ASSERT_TRUE(sheet.Ask(larch));
        const bool old = version < Version(2, 4, 0);
        EXPECT_EQ(Hid(40), old);
        EXPECT_EQ(Hid(50), old);
        // Pane 45 stays visible in both versions, so hiding is limited to the two controls and
        // does not take in their neighbours.
        EXPECT_FALSE(Hid(45));
        sheet.Set(adornment);
        EXPECT_TRUE(adornment->GetBoolean("Lock"));
        EXPECT_TRUE(adornment->GetBoolean("Sticky"));
        // Otherwise the second pass would find Lock already true and its check would prove
        // nothing.
        adornment->Remove("Lock");
    }
}

// Writing a sheet into a note

TEST_F(SheetSpecTest, SettingANoteWritesItsSortKeysAndFlagsAndReportsItsChildren) {
    CNode* note = Make("N");
    Make("Child", note);
    // Own values for both attributes, so that their removal by Set can be seen.
    note->Set("KeyAttributes", "Alpha");
    note->Set("Sort", "Name");
    NodeSpec sheet(note);
    // Item 1 of the sort pop-up stands for no sorting, and item 2 of the key attribute button for
    // "*default".
    Queue(Answer().SetValue(10, 1).SetValue(kKeys, 2));
    Queue(OK());
    ASSERT_TRUE(sheet.Ask(larch));
    EXPECT_EQ(sheet.Sort(), ""); // "don't sort"
    // The children are reported for a note that has them.
    for (Node* target : {static_cast<Node*>(note), static_cast<Node*>(Make("Leaf"))}) {
        StChanges batch(larch);
        // Cleared right before Set, so what is found afterwards was reported by Set and not by the
        // making of the notes.
        larch->Changes()->Clear();
        sheet.Set(target);
        EXPECT_EQ(larch->Changes()->HasChange(Node::kChangeChildren), target == note);
        larch->Changes()->Clear();
    }
    // Both values now equal what the note would inherit, so Set removes the own ones instead of
    // storing copies.
    EXPECT_FALSE(note->HasImmediate("Sort"));
    EXPECT_FALSE(note->HasImmediate("KeyAttributes"));
    // An exception to the inheritance rule: for a note this flag is stored as its own even when it
    // is the same as the inherited value.
    EXPECT_TRUE(note->HasImmediate("IsPrototype"));
    EXPECT_THROW(sheet.Set(nullptr), LException);
}

TEST_F(SheetSpecTest, SettingAnAdornmentWritesItsNameAlignmentAndNameColour) {
    Adornment* adornment = Adornment::Create(root, nullptr, 0, 0, true);
    // An own colour to begin with, so that "automatic" has something to remove.
    adornment->Set("NameColor", "blue");
    AdornmentSpec sheet(adornment);
    sheet.SetNameAlignment(AdornmentSpec::AlignmentCode("Center"));
    sheet.SetNameColor("automatic");
    EXPECT_EQ(sheet.NameAlignment(), 1);
    sheet.Set(adornment);
    EXPECT_EQ(adornment->GetString("NameAlignment"), "Center");
    // "automatic" is what would be inherited, so the own "blue" goes and nothing is written in its
    // place.
    EXPECT_FALSE(adornment->HasImmediate("NameColor"));
    EXPECT_TRUE(adornment->HasImmediate("Lock")); // always its own
    // "Normal" is the inherited alignment, so the "Center" written a moment ago is taken away
    // again.
    sheet.SetNameAlignment(AdornmentSpec::AlignmentCode("Normal"));
    sheet.Set(adornment);
    EXPECT_FALSE(adornment->HasImmediate("NameAlignment"));
    // "IsPrototype" follows the inheritance rule here.
    EXPECT_FALSE(adornment->HasImmediate("IsPrototype"));
}
