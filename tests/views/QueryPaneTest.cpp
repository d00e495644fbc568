/*
 * Drives a query pane through its attribute popup, operator popup and value field, then checks the
 * query text they compose, the messages a listener hears and the state of the popups. Each test
 * starts with a new pane whose attribute menu is built from a Larch. Some queries also go through
 * the agent action parser, which checks that they can be read back. The order of popup choices
 * matters, because choosing the first attribute item resets the operator.
 */
#include "views/QueryPane.h"
#include "hypertext/Larch.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
};

struct QueryPaneTest : ::testing::Test {
    std::unique_ptr<QueryPane> pane;
    Larch larch{nullptr};
    Heard heard;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
        // Made with false where Colour has true; the menu test expects this one to be left out.
        props->CreateBasicAttribute("Sealed", "User", false, Attribute::kStringType);
        pane = std::make_unique<QueryPane>(1000, Rect{0, 0, 20, 300}, nullptr);
        pane->BuildAttributeMenu(&larch);
        // Added last, so nothing sent while the pane and its menu are built counts among the
        // messages a test compares.
        pane->AddListener(&heard);
    }

    // QueryPane has a Get of its own, which returns the query and hides the base template, so the
    // base class must be named.
    LPopupButton* Popup(PaneIDT id) const { return pane->EPane::Get<LPopupButton>(id); }
    LEditText* Field() const { return pane->EPane::Get<LEditText>(QueryPane::kValueField); }

    std::vector<std::string> AttributeItems() const {
        std::vector<std::string> items;
        LPopupButton* popup = Popup(QueryPane::kAttributePopup);
        for (SInt16 i = 1; i <= popup->GetMenuItemCount(); ++i)
            items.push_back(popup->GetMenu()->GetItem(i)->text);
        return items;
    }

    static EventRecord Key(char c) {
        EventRecord e;
        e.what = keyDown;
        // Going through unsigned char prevents sign extension: the byte 0xC3 stays 0xC3 and does
        // not become 0xFFFFFFC3.
        e.message = UInt32(static_cast<unsigned char>(c));
        return e;
    }
};

// A text passes when the root is valid and the parser has also left no error.
bool Parses(const std::string& text) {
    std::istringstream in(text);
    AgentActionExpressionParser parser(in, false);
    std::unique_ptr<AAValue> root(parser.Parse());
    return root->IsValid() && parser.GetError().empty();
}

} // namespace

TEST_F(QueryPaneTest, GetWritesTheQueryOfAttributeOperatorAndValue) {
    // Attribute and operator are item numbers counted from 1. Attribute 1 asks both Text and Name
    // and joins the halves with |. From operator 7 on, the value alone goes into the query, so {3,
    // 11, "abc"} gives first(abc,1) with no Name in it. Operator 6 gives an empty query.
    const struct {
        int attribute;
        int op;
        const char* value;
        const char* query;
    } cases[] = {
        {1, 1, "abc", "(Text(abc)|Name(abc))"},
        {3, 1, "abc", "Name(abc)"},
        {2, 2, "abc", "$Text=abc"},
        {3, 3, "5", "$Name<5"},
        {3, 4, "5", "$Name>5"},
        {1, 2, "abc", "(($Text=abc)|($Name=abc))"},
        {3, 5, "abc", "$Name!=abc"},
        {1, 5, "abc", "(($Text!=abc)|($Name!=abc))"},
        {5, 5, "x y", "$Colour!=x y"}, // the value is the user's own query text
        {1, 6, "abc", ""},
        {3, 7, "abc", "inside(abc)"},
        {1, 8, "abc", "descendedFrom(abc)"},
        {1, 9, "abc", "linkedTo(abc)"},
        {1, 10, "abc", "linkedFrom(abc)"},
        {3, 11, "abc", "first(abc,1)"},
        {1, 12, "abc", "last(abc,1)"},
        {1, 13, "abc", "contains(abc)"},
        {1, 14, "abc", "word(abc)"},
        {1, 15, "abc", "between(abc)"},
        {1, 16, "abc", "indented(abc)"},
        {1, 17, "abc", "similarTo(abc)"},
        {1, 1, "", "(Text()|Name())"},
    };
    for (const auto& c : cases) {
        pane->Set(c.value);
        // The attribute goes first. Choosing item 1 puts the operator back to 1, so in the other
        // order the row {1, 5} could be tested as {1, 1}.
        pane->SelectPopupButtonChoice(QueryPane::kAttributePopup, c.attribute);
        pane->SelectPopupButtonChoice(QueryPane::kOperatorPopup, c.op);
        ASSERT_EQ(pane->GetCurrentMenuItem(QueryPane::kOperatorPopup), c.op);
        EXPECT_EQ(pane->Get(), c.query) << c.attribute << " " << c.op;
    }
}

TEST_F(QueryPaneTest, ComparisonsReadAsQueriesTheParserTakes) {
    for (const char* text : {"$Name=abc", "(($Text=abc)|($Name=abc))", "(Text(abc)|Name(abc))",
                             "$Name!=abc", "first(abc,1)"})
        EXPECT_TRUE(Parses(text)) << text;
    // Closing only the first side of an "either" comparison leaves a stray parenthesis.
    EXPECT_FALSE(Parses("(($Text=abc)|$Name=abc))"));
    pane->Set("abc");
    // The attribute is still at its first item, so these are the two-sided forms, such as
    // (($Text<abc)|($Name<abc)) for operator 3.
    for (int op : {2, 3, 4, 5}) {
        pane->SelectPopupButtonChoice(QueryPane::kOperatorPopup, op);
        EXPECT_TRUE(Parses(pane->Get())) << pane->Get();
    }
}

TEST_F(QueryPaneTest, TheAttributeMenuListsEditableUserAttributesAndKeepsTheChoice) {
    EXPECT_EQ(AttributeItems(),
              (std::vector<std::string>{"Text or Name", "Text", "Name", "-", "Colour"}));
    pane->SelectPopupButtonChoice(QueryPane::kAttributePopup, "Colour");

    Larch other(nullptr);
    // Amber takes item 5 and moves Colour to 6, so a choice kept by number would land on the wrong
    // attribute.
    other.Attributes()->CreateBasicAttribute("Amber", "User", true, Attribute::kStringType);
    other.Attributes()->CreateBasicAttribute("Colour", "User", true, Attribute::kStringType);
    pane->BuildAttributeMenu(&other);
    EXPECT_EQ(pane->GetPopupButtonChoice(QueryPane::kAttributePopup), "Colour");
    EXPECT_EQ(pane->GetCurrentMenuItem(QueryPane::kAttributePopup), 6);

    Larch bare(nullptr);
    // Nothing here matches Colour, so the choice falls back to the first item.
    pane->BuildAttributeMenu(&bare);
    EXPECT_EQ(pane->GetCurrentMenuItem(QueryPane::kAttributePopup), 1);
}

TEST_F(QueryPaneTest, ChoosingTextOrNameResetsTheOperatorAndAsksToSearch) {
    pane->SelectPopupButtonChoice(QueryPane::kAttributePopup, 3);
    pane->SelectPopupButtonChoice(QueryPane::kOperatorPopup, 5);
    heard.messages.clear();
    pane->SelectPopupButtonChoice(QueryPane::kAttributePopup, 1);
    EXPECT_EQ(pane->GetCurrentMenuItem(QueryPane::kOperatorPopup), 1);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // heard.
    ASSERT_FALSE(heard.messages.empty());
    EXPECT_EQ(heard.messages.back(), QueryPane::msg_Search);
    for (MessageT m : heard.messages) // never the controls' own messages
        EXPECT_EQ(m, QueryPane::msg_Search);
}

TEST_F(QueryPaneTest, OperatorsPastTheComparisonsDisableTheAttributeMenu) {
    pane->SelectPopupButtonChoice(QueryPane::kOperatorPopup, 11);
    EXPECT_FALSE(Popup(QueryPane::kAttributePopup)->IsEnabled());
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{QueryPane::msg_Search}));
    pane->SelectPopupButtonChoice(QueryPane::kOperatorPopup, 4);
    EXPECT_TRUE(Popup(QueryPane::kAttributePopup)->IsEnabled());
}

TEST_F(QueryPaneTest, TypingTellsOfTheChangeAndReturnOrEnterAskToSearch) {
    pane->ActivateText();
    // The last character takes two bytes in UTF-8, which makes 3 characters in 4 bytes.
    Field()->TypeUTF8Text("ab\xC3\xA9");
    EXPECT_EQ(heard.messages.back(), QueryPane::msg_TextChanged);
    EXPECT_TRUE(pane->HasQuery(3));
    EXPECT_FALSE(pane->HasQuery(4)); // characters, not bytes
    EXPECT_EQ(pane->GetFindString(), "ab\xC3\xA9");

    // Return and Enter. The field takes both keys, yet neither ends up in its text.
    for (char key : {'\r', '\x03'}) {
        heard.messages.clear();
        EXPECT_TRUE(Field()->HandleKeyPress(Key(key)));
        EXPECT_EQ(heard.messages, (std::vector<MessageT>{QueryPane::msg_Search}));
        EXPECT_EQ(Field()->GetUTF8Text(), "ab\xC3\xA9");
    }
    heard.messages.clear();
    // Given to the pane and not to the field, a plain character is refused and reports nothing.
    EXPECT_FALSE(pane->HandleKeyPress(Key('x')));
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(QueryPaneTest, ActivatingTextNeedsTheField) {
    pane->Set("abc");
    pane->ActivateText();
    EXPECT_EQ(Field()->GetSelectionStart(), 0);
    EXPECT_EQ(Field()->GetSelectionEnd(), 3);
    pane->RemoveSubPane(Field());
    EXPECT_THROW(pane->ActivateText(), LException);
    // With the field gone the value counts as empty, so Get still answers where ActivateText
    // throws.
    EXPECT_EQ(pane->Get(), "(Text()|Name())");
}
