/*
 * Builds an empty document and checks the attribute set it starts with: how many attributes each
 * category holds, their flags, defaults, classes and computed values. The fixture keeps a
 * recording document together with pointers into its attribute tree, and the tests either walk
 * that tree under "System" or look attributes up by name. Some expectations are written out by
 * hand, while one test compares each row of the static table with the attribute built from it.
 * Behaviour is then tried on real notes, through prototypes, aliases, preferences and change
 * reports. Since the reports pile up in the document, tests clear them once their notes exist.
 */
#include "hypertext/LarchAttributeTable.h"
#include "app/Prefs.h"
#include "foundation/SFile.h"
#include "hypertext/FablegroveColorAttribute.h"
#include "model/ColorValue.h"
#include "model/DoubleValue.h"
#include "model/LongValue.h"
#include "model/NameAttribute.h"
#include "model/PreferenceAttribute.h"
#include "model/PrototypeAttribute.h"
#include "model/StringValue.h"
#include "model/TextAttribute.h"
#include "model/WordCountAttribute.h"
#include "support/ConcreteFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
// Set only when the compiler answers __has_feature and address sanitizer is on; elsewhere the
// poisoning check in the last test is compiled out and the rest of that test still runs.
#define QF_HAS_ASAN 1
#endif
#endif

#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Kind = LarchAttributeTable::Kind;

// A document that records every change report its notes make.
struct RecordingLarch : Larch {
    RecordingLarch() : Larch(nullptr) {}
    // The report is stored first and then passed on, so the document still reacts to a change as
    // it would without the recording.
    void Changed(const Node* note, unsigned long flags) override {
        reports.emplace_back(note, flags);
        Larch::Changed(note, flags);
    }
    // Joins the flags of all reports for one note since the last clear. A report of 512 followed
    // by one of 513 gives 513, and a note without reports gives 0.
    unsigned long FlagsFor(const Node* note) const {
        unsigned long all = 0;
        for (const auto& [n, f] : reports)
            all |= n == note ? f : 0;
        return all;
    }
    // Holds bare pointers that are only compared, so an entry for a note that has since been
    // deleted does no harm as long as nobody follows it.
    std::vector<std::pair<const Node*, unsigned long>> reports;
};

// The members are initialised in the order written: props needs larch, and system needs props, so
// they must not be reordered.
struct BuiltInTable : ::testing::Test {
    RecordingLarch larch;
    Props* props = larch.Attributes();
    Attribute* system = props->GetAttribute("System");

    // Every attribute below the categories of "System".
    std::vector<Attribute*> All() const {
        // Goes exactly two levels down: the sons of "System" are the categories and their sons are
        // the attributes. The categories themselves are left out.
        std::vector<Attribute*> all;
        for (Attribute* c = system->Son(); c; c = c->Brother())
            for (Attribute* a = c->Son(); a; a = a->Brother())
                all.push_back(a);
        return all;
    }
    // Returns a sorted set, so an expected list can be written in any order and does not depend on
    // the order of registration.
    template <typename Test> std::set<std::string> NamesWhere(Test test) const {
        std::set<std::string> names;
        for (Attribute* a : All())
            if (test(*a))
                names.insert(a->GetName());
        return names;
    }
    // Passes the current last child as the note to follow, so successive calls append to the root
    // in the order of the calls.
    CNode* Note(const char* name) {
        return CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
    }
};

// Keeps the application's preferences as they were around a test that changes them.
struct StGlobalPrefs {
    // Must be declared before the first change, because the size is captured on construction. The
    // destructor puts it back even when a failed ASSERT leaves the test early. No other preference
    // is restored.
    Prefs* prefs = Prefs::Get();
    SInt16 textSize = prefs->mTextSize;
    ~StGlobalPrefs() { prefs->mTextSize = textSize; }
};

} // namespace

TEST_F(BuiltInTable, FifteenCategoriesHoldTheSystemAttributesAndUserStartsEmpty) {
    // The fifteen numbers add up to 187, the total checked further down, so an attribute added to
    // the table changes both its category's count here and that total.
    const std::map<std::string, int> counts = {
        {"Internal", 4}, {"Agent", 4},   {"General", 29}, {"Textual", 6},     {"Appearance", 15},
        {"Map", 28},     {"Outline", 5}, {"Net", 9},      {"TextFormat", 17}, {"Sorting", 6},
        {"HTML", 47},    {"Events", 3},  {"People", 7},   {"Simplenote", 2},  {"Weblog", 5},
    };
    std::map<std::string, int> found;
    for (Attribute* c = system->Son(); c; c = c->Brother()) {
        found[c->GetName()] = c->ChildCount();
        EXPECT_EQ(c->GetType(), c->GetName() == "Agent" ? 4 : 0) << c->GetName();
        EXPECT_FALSE(c->IsEditable()) << c->GetName();
        EXPECT_EQ(c->VisibleInEditor(), c->GetName() != "Internal") << c->GetName();
        // Registration keeps a category's attributes in name order.
        for (Attribute* a = c->Son(); a && a->Brother(); a = a->Brother())
            EXPECT_LT(a->GetName(), a->Brother()->GetName());
    }
    // Comparing whole maps also catches a category that is missing or one that is not listed
    // above.
    EXPECT_EQ(found, counts);
    // This number comes from walking the tree and the next one from the table's length. They agree
    // only if the rows all ended up under a category of "System".
    EXPECT_EQ(All().size(), 187u);
    EXPECT_EQ(LarchAttributeTable::kRowCount, 187u);

    Attribute* user = props->GetAttribute("User");
    // A lookup that fails still gives an object that can be asked IsValid, as the "Fablegrove"
    // line below relies on, so validity is tested and not a null pointer.
    ASSERT_TRUE(user->IsValid());
    EXPECT_EQ(user->ChildCount(), 0);
    EXPECT_TRUE(user->Father() == props->Root());
    EXPECT_FALSE(props->GetAttribute("Fablegrove")->IsValid());
    EXPECT_FALSE(props->GetAttribute("Xpos")->IsUserAttribute());
    EXPECT_EQ(larch.GetFablegroveColorAttributes()->size(), 0u);
    EXPECT_EQ(larch.KeywordCount(), 0);
    EXPECT_EQ(props->GetAttribute(Node::kEntryScript)->Father()->GetName(), "Internal");
    // The name attribute found while the base set stood went with it.
    SFile file(FSSpec::FromPath("/nowhere/Named.qf"));
    // Nothing needs to exist at this path: only the file's name matters here, and the root takes
    // it without the extension, so "Named.qf" gives "Named".
    Larch named(file, nullptr);
    EXPECT_EQ(named.GetNameAttribute(), named.Attributes()->GetAttribute("Name"));
    EXPECT_EQ(named.Root()->Name(), "Named");
}

TEST_F(BuiltInTable, OnlyTheInternalAttributesIDAndWordcountAreHiddenAndNoneIsHidOnSave) {
    // Four of these names are the whole "Internal" category. "Wordcount" is a different attribute
    // from "WordCount", which stays visible, so the case of the letters matters.
    EXPECT_EQ(NamesWhere([](const Attribute& a) { return !a.VisibleInEditor(); }),
              (std::set<std::string>{"EntryScript", "ExitScript", "WindowPlace", "Alias", "ID",
                                     "Wordcount"}));
    EXPECT_TRUE(NamesWhere([](const Attribute& a) { return a.IsHidden(); }).empty());
}

TEST_F(BuiltInTable, SeventeenAttributesNeverInheritAndAPrototypeCannotReachThem) {
    const std::set<std::string> own = {
        "WindowPlace", "Created",        "Modified",    "ID",         "Creator",    "Name",
        "ReadCount",   "SelectionCount", "IsPrototype", "Container",  "Height",     "Width",
        "Xpos",        "Ypos",           "MapScrollX",  "MapScrollY", "LastFetched"};
    EXPECT_EQ(NamesWhere([](const Attribute& a) { return !a.CanInherit(); }), own);

    CNode* prototype = Note("prototype");
    CNode* note = Note("note");
    // The link is made while the prototype is still empty, so what the note shows later is looked
    // up through the link and not copied when it was set.
    note->SetPrototype(prototype, false);
    prototype->SetDouble("Xpos", 40);
    prototype->SetDouble("Width", 9);
    prototype->SetBoolean("IsPrototype", true);
    prototype->Set("Color", std::string("red"));
    // The written default of Width is 3, so the note falls back to that and not to the 9 held by
    // its prototype.
    EXPECT_EQ(note->GetDouble("Width"), 3.0);
    EXPECT_FALSE(note->GetBoolean("IsPrototype"));
    EXPECT_EQ(note->GetString("Color"), prototype->GetString("Color")); // inherits
}

TEST_F(BuiltInTable, FortyAttributesReportChangeFlagsAndTheRestReportNothing) {
    std::map<std::string, unsigned long> flagged;
    for (Attribute* a : All())
        if (a->GetChangeFacets() != 0)
            flagged[a->GetName()] = a->GetChangeFacets();
    // The size has to be checked before the lookup below: operator[] would insert a missing name
    // with flags 0 and raise the count.
    EXPECT_EQ(flagged.size(), 40u);
    EXPECT_EQ(flagged["NameAlignment"], 512u);
    for (const auto& [name, flags] : flagged)
        if (name != "NameAlignment") {
            // 513 is 512 + 1, so these attributes report the bit that NameAlignment reports and
            // one more.
            EXPECT_EQ(flags, 513u) << name;
        }
    for (const char* name : {"Xpos", "Color", "Prototype", "Checked", "Badge", "LeafDirection",
                             "OutlineTextSize", "MapPrototypeColor"})
        EXPECT_EQ(flagged.count(name), 1u) << name;

    CNode* note = Note("note");
    // Creating the note may report changes of its own, so the list is emptied before the writes
    // under test.
    larch.reports.clear();
    note->Set("AgentQuery", std::string("$Name"));
    note->SetBoolean("Lock", true);
    // Zero here means that no flag was raised; it does not say whether a report with empty flags
    // was made.
    EXPECT_EQ(larch.FlagsFor(note), 0u);
    note->Set("NameAlignment", std::string("center"));
    EXPECT_EQ(larch.FlagsFor(note), 512u);
    note->SetBoolean("Checked", true);
    // The list is not cleared in between, so this is 512 | 513 = 513. The low bit can only have
    // come from "Checked".
    EXPECT_EQ(larch.FlagsFor(note), 513u);
}

TEST_F(BuiltInTable, DefaultsKeepTheirWrittenKind) {
    // Separates the classes a default can have even where the printed text is the same: 100 as a
    // whole number and 100 as a real number both read "100".
    enum Form { Whole, Real, Text, Colour, Boolean };
    struct Case {
        const char* name;
        Form form;
        std::string text;
    };
    // For Colour rows the text is unused and stays empty. For Boolean rows it is the expected
    // truth value, and for the others the exact string the value must give.
    const Case cases[] = {
        {"Height", Real, "1"},
        {"Width", Real, "3"},
        {"Border", Whole, "2"},
        {"NameLeading", Whole, "-1"},
        {"Opacity", Real, "100"},
        {"MapTextSize", Real, "100"},
        {"OutlineTextSize", Real, "100"},
        {"LineSpacing", Real, "100"},
        {"FillOpacity", Real, "0.75"},
        {"LeafBend", Real, "0"},
        {"AgentPriority", Whole, "1"},
        {"HTMLFileNameMaxLength", Whole, "24"},
        {"Alias", Whole, "0"},
        {"MapBodyTextColor", Text, "automatic"},
        {"NameColor", Colour, ""},
        {"BorderColor", Colour, ""},
        {"Color", Colour, ""},
        {"BorderBevel", Text, "automatic"},
        {"Name", Text, "untitled"},
        {"Tabs", Text, "0.25;"},
        {"HTMLCloud1Start", Text, "<span style=\"font-size: 0.75em\" >"},
        {"AgentCaseSensitive", Boolean, "true"},
        {"Shadow", Boolean, "true"},
        {"NameBold", Boolean, "false"},
    };
    for (const Case& c : cases) {
        const Value* v = props->GetAttribute(c.name)->GetTheDefaultValue();
        // Stops the test here, because the casts and reads below would follow a null pointer.
        ASSERT_NE(v, nullptr) << c.name;
        switch (c.form) {
        case Whole:
            // Both casts are needed: the second would catch a class that counts as whole and real
            // at once.
            EXPECT_NE(dynamic_cast<const LongValue*>(v), nullptr) << c.name;
            EXPECT_EQ(dynamic_cast<const DoubleValue*>(v), nullptr) << c.name;
            break;
        case Real:
            EXPECT_NE(dynamic_cast<const DoubleValue*>(v), nullptr) << c.name;
            break;
        case Text:
            EXPECT_NE(dynamic_cast<const StringValue*>(v), nullptr) << c.name;
            break;
        case Colour:
            EXPECT_NE(dynamic_cast<const ColorValue*>(v), nullptr) << c.name;
            break;
        case Boolean:
            // Checked by its truth value alone, so the class that holds it is left open.
            EXPECT_EQ(v->AsBoolean(), c.text == "true") << c.name;
            break;
        }
        // Real numbers must print without a needless fraction: Opacity gives "100" and not
        // "100.0", while FillOpacity keeps "0.75".
        if (c.form != Colour && c.form != Boolean) {
            EXPECT_EQ(v->AsString(), c.text) << c.name;
        }
    }
    EXPECT_EQ(props->GetAttribute("Created")->GetTheDefaultValue()->AsDate(), 0);
    const Value* coolGray = Value::ForColor(std::string("cool gray"));
    // Compares the colours themselves, so the way a colour is written as text plays no part. The
    // value made for the comparison is the test's own and is released afterwards.
    EXPECT_EQ(props->GetAttribute("Color")->GetTheDefaultValue()->AsColor(), coolGray->AsColor());
    coolGray->Delete();
}

TEST_F(BuiltInTable, EveryRowIsBuiltWithItsKindTypeAndCategory) {
    // typeid compares the exact class, so a specialised attribute cannot pass for a BasicAttribute
    // as it would with dynamic_cast.
    auto is = [](const Attribute* a, const std::type_info& type) { return typeid(*a) == type; };
    const std::map<Kind, const std::type_info*> classes = {
        {Kind::Stored, &typeid(BasicAttribute)},
        {Kind::Preference, &typeid(PreferenceAttribute)},
        {Kind::Name, &typeid(NameAttribute)},
        {Kind::Text, &typeid(TextAttribute)},
        {Kind::Prototype, &typeid(PrototypeAttribute)},
        {Kind::Container, &typeid(ParentAttribute)},
        {Kind::Path, &typeid(PathAttribute)},
        {Kind::Alias, &typeid(AliasAttribute)},
        {Kind::DisplayName, &typeid(DisplayNameAttribute)},
        {Kind::ChildCount, &typeid(ChildCountAttribute)},
        {Kind::DescendantCount, &typeid(DescendantCountAttribute)},
        {Kind::OutlineOrder, &typeid(OutlineOrderAttribute)},
        {Kind::OutlineDepth, &typeid(OutlineDepthAttribute)},
        {Kind::SiblingOrder, &typeid(SiblingOrderAttribute)},
        {Kind::InboundLinks, &typeid(InboundLinksAttribute)},
        {Kind::OutboundLinks, &typeid(OutboundLinksAttribute)},
        {Kind::WebLinks, &typeid(WebLinksAttribute)},
        {Kind::TextLength, &typeid(TextLengthAttribute)},
        {Kind::WordCount, &typeid(WordCountAttribute)},
    };
    int computed = 0;
    for (std::size_t i = 0; i < LarchAttributeTable::kRowCount; ++i) {
        const auto& row = LarchAttributeTable::kRows[i];
        const Attribute* a = props->GetAttribute(row.name);
        // Ends the test at the first row without an attribute, since the checks below ask for its
        // father.
        ASSERT_TRUE(a->IsValid()) << row.name;
        EXPECT_EQ(a->GetName(), row.name);
        EXPECT_EQ(a->Father()->GetName(), row.category) << row.name;
        EXPECT_EQ(a->GetType(), row.type) << row.name;
        EXPECT_EQ(a->IsEditable(), row.editable) << row.name;
        // Looking up with at() throws for a kind missing from the map, so a new kind used in the
        // table fails here until its class is added above.
        EXPECT_TRUE(is(a, *classes.at(row.kind))) << row.name;
        // Kinds other than Preference must answer 0, which keeps 0 free to mean that no preference
        // stands behind the attribute.
        EXPECT_EQ(a->GetKind(), row.kind == Kind::Preference ? row.preference : 0) << row.name;
        // Relies on the order of the enum: kinds from DisplayName on count as computed. A stored
        // kind added after it would be counted too and break the 12 below.
        computed += row.kind >= Kind::DisplayName;
    }
    EXPECT_EQ(computed, 12);
    // The preference-backed rows are the indices 1 to 23, each once.
    std::set<int> indices;
    for (const Attribute* a : All())
        if (a->IsPreferenceAttribute())
            indices.insert(a->GetKind());
    // Twenty-three different whole numbers that start at 1 have no gap exactly when the largest is
    // 23, so the size, the first and the last are enough to check the range.
    EXPECT_EQ(indices.size(), 23u);
    EXPECT_EQ(*indices.begin(), 1);
    EXPECT_EQ(*indices.rbegin(), PreferenceAttribute::kLastIndex);
}

TEST_F(BuiltInTable, TextFontSizeFollowsTheTextSizeChoiceUnlessTheNoteHoldsASize) {
    // Comes before any write to the preferences, so that the user's own choice is what gets put
    // back.
    StGlobalPrefs saved;
    Prefs* prefs = larch.GetPreferences();
    // The guard above restores the application's object. If the document used another one, the
    // writes below would not be the ones undone, so the test stops.
    ASSERT_EQ(prefs, Prefs::Get());
    CNode* plain = Note("plain");
    CNode* own = Note("own");
    // 13 is not among the sizes in the table below, so a note that wrongly followed the preference
    // could not match it by chance.
    own->SetDouble("TextFontSize", 13);
    // Pairs a choice with the size in points it stands for. Choice 0 gives 12, the same as choice
    // 3.
    const std::pair<SInt16, int> choices[] = {{1, 9},  {2, 10}, {3, 12}, {4, 14}, {5, 16},
                                              {6, 18}, {7, 24}, {8, 32}, {9, 48}, {0, 12}};
    for (const auto& [choice, points] : choices) {
        prefs->mTextSize = choice;
        EXPECT_EQ(plain->GetDouble("TextFontSize"), points) << choice;
        EXPECT_EQ(own->GetDouble("TextFontSize"), 13) << choice;
    }
    prefs->mTextSize = 2;
    EXPECT_EQ(plain->GetDouble("TextFontSize"), 10);
    // Tries both ways of giving a default, with sizes no choice produces. Neither may show: the
    // size stays 10 for choice 2 and still moves to 24 for choice 7.
    props->GetAttribute("TextFontSize")->SetDefault(Value::ForInt(99));
    props->SetDefault("TextFontSize", "77");
    EXPECT_EQ(plain->GetDouble("TextFontSize"), 10);
    prefs->mTextSize = 7;
    EXPECT_EQ(plain->GetDouble("TextFontSize"), 24);
}

TEST_F(BuiltInTable, AnAliasCountsItsOriginalButStandsInItsOwnPlace) {
    CNode* original = Note("original");
    // A chain of two below the original: one direct child and two descendants, so the two counts
    // cannot be confused.
    CNode* first = CNode::Create("first", original, nullptr, 0, 0, true);
    CNode::Create("second", first, nullptr, 0, 0, true);
    original->SetText("three words here");
    AliasNode* alias = AliasNode::CreateFor(original); // right after its original
    ASSERT_NE(alias, nullptr);
    // Renumbers the outline after the notes were added, before the order attributes are read.
    larch.UpdateOutlineOrder();

    // The alias has no children or text of its own here, so equal answers show that the original
    // was asked.
    for (const char* name :
         {"ChildCount", "DescendantCount", "WordCount", "Wordcount", "TextLength", "OutlineOrder",
          "OutlineDepth", "InboundLinkCount", "OutboundLinkCount", "WebLinkCount"})
        EXPECT_EQ(alias->GetString(name), original->GetString(name)) << name;
    EXPECT_EQ(alias->GetString("ChildCount"), "1");
    EXPECT_EQ(alias->GetString("DescendantCount"), "2");
    EXPECT_EQ(alias->GetString("WordCount"), "3");
    // Places are counted from 1 among the children of the root, and the alias was made directly
    // after its original.
    EXPECT_EQ(original->GetString("SiblingOrder"), "1");
    EXPECT_EQ(alias->GetString("SiblingOrder"), "2");

    // The display name is worked out on the alias: the expression it reads from its original
    // names the alias's own place.
    original->Set("DisplayExpression", std::string("$SiblingOrder"));
    // The same expression gives two results: 1 when read on the original and 2 on the alias, which
    // follows the alias's own SiblingOrder.
    EXPECT_EQ(original->GetString("DisplayName"), "1");
    EXPECT_EQ(alias->GetString("DisplayName"), "2");
}

TEST_F(BuiltInTable, ComputedValuesCannotBeWrittenAndLastUntilTheNextRequest) {
    CNode* parent = Note("parent");
    for (const char* name : {"a", "b", "c"})
        CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
    Attribute* children = props->GetAttribute("ChildCount");
    // Cleared after the children were made, so the check below sees only what the refused write
    // and removal report.
    larch.reports.clear();
    parent->Set(children, Value::ForInt(5));
    parent->Remove("ChildCount");
    EXPECT_EQ(parent->GetString("ChildCount"), "3");
    EXPECT_TRUE(larch.reports.empty());
    EXPECT_EQ(parent->Get(children)->AsLong(), 3);

    // The value handed out lasts only until the attribute is asked again. A caller that needs the
    // number longer has to copy it out first, as the next line does.
    const Value* first = children->ValueFor(parent);
    const SInt32 kept = first->AsLong();
    children->ValueFor(parent->Son());
    EXPECT_EQ(kept, 3);
#ifdef QF_HAS_ASAN
    EXPECT_TRUE(__asan_address_is_poisoned(first)); // released by the second request
#endif
}
