/*
 * Checks link types from three sides: reading one from an XML element, keeping them in a LinkTypes
 * table, and using them through links and the link editor of a Larch document. A link names its
 * type and takes its label, colour and visibility from the table, with plain defaults where the
 * type is absent. Editor tests queue their dialog answers on the headless display before opening
 * the editor, then inspect the LinkRecord, the table and the actions posted.
 */
#include "document/LinkTypes.h"
#include "actions/DeleteLinkAction.h"
#include "document/CLink.h"
#include "foundation/XMLItem.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Props.h"
#include "support/ErrorCode.h"
#include "support/Resources.h"
#include "support/TestDocument.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPopupButton.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using toolbox::DialogAnswer;

// The caller owns the element. Used as a temporary with get(), it lives only until the end of that
// full statement, which is long enough for the constructor or Add call reading it.
std::unique_ptr<XMLItem> Element(std::initializer_list<std::pair<const char*, const char*>> attrs) {
    auto item = std::make_unique<XMLItem>("", "linkType", nullptr);
    for (const auto& [name, value] : attrs)
        item->AddAttribute(name, value);
    return item;
}

bool IsBlack(const PColor& c) { return c.Red() == 0 && c.Green() == 0 && c.Blue() == 0; }

// Takes ownership of each posted action and holds it without carrying it out, so a test can look
// at its kind while the document stays as it was.
struct PostedActions : LCommander {
    std::vector<std::unique_ptr<LAction>> posted;
    void PostAction(LAction* action) override { posted.emplace_back(action); }
};

// Members are initialised in the order declared: doc has to come first, since types refers into it
// and both notes are created under its root, and a has to precede b, which is created with a as an
// argument.
struct DocumentLinks : ::testing::Test {
    Larch doc{nullptr};
    LinkTypes& types = *doc.GetLinkTypes();
    Node* a = CNode::Create("a", doc.Root(), nullptr, 0, 0, true);
    Node* b = CNode::Create("b", doc.Root(), a, 0, 0, true);

    DocumentLinks() {
        // Prototype links set this attribute on their source note, so it is defined before any
        // test joins notes.
        doc.Attributes()->CreateBasicAttribute("IsPrototype", "System", true,
                                               Attribute::kBooleanType);
    }
    // Links a to b with a source anchor that starts at 5 and has length 2, so it ends at 7. The
    // default style is the normal one, which lets the style of the type show through.
    Link* Join(const std::string& type, LinkStyle style = LinkStyle(0)) {
        LinkRecord r;
        r.mSource = a;
        r.mDest = b;
        r.mName = type;
        r.mSourceStart = 5;
        r.mSourceLength = 2;
        r.mStyle = style;
        return doc.CreateLink(r);
    }
};

struct LinkEditor : DocumentLinks {
    PostedActions commander;
    void SetUp() override {
        LoadApplicationResourcesForTests();
        // The display is one shared object, so it is reset before and after each test to keep
        // queued answers and recorded dialogs from reaching the next one.
        display().Reset();
        // Names and labels differ, so a test can tell which of the two was matched or stored.
        // "cites" is added first, yet the popup lists "agrees" before it.
        types.Add("cites", "is cited by", RGBColor{0xFFFF, 0, 0}, "red", true, true, LinkStyle(0));
        types.Add("agrees", "agrees with", RGBColor{0, 0xFFFF, 0}, "green", true, true,
                  LinkStyle(0));
    }
    void TearDown() override { display().Reset(); }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    LinkRecord NewRecord() {
        LinkRecord r;
        r.mSource = a;
        r.mDest = b;
        r.mName = "cites";
        return r;
    }
};

} // namespace

TEST(LinkTypeElements, MissingAttributesTakeTheirDefaults) {
    const LinkType plain(Element({{"name", "cites"}}).get());
    // With no label attribute the name serves as the label. The colour text is built from the
    // default black.
    EXPECT_EQ(plain.Label(), "cites");
    EXPECT_TRUE(plain.Visible());
    EXPECT_TRUE(plain.ShowLabel());
    EXPECT_FALSE(plain.Required());
    EXPECT_TRUE(IsBlack(plain.Color()));
    EXPECT_EQ(plain.ColorString(), "#000000");

    const LinkType untitled(Element({{"name", "*untitled"}, {"showLabel", "true"}}).get());
    // The name "*untitled" hides the label even though the element asks for it to be shown.
    EXPECT_FALSE(untitled.ShowLabel());

    const LinkType full(Element({{"name", "n"},
                                 {"label", ""},
                                 {"color", "#ff8000"},
                                 {"visible", "0"},
                                 {"showLabel", "false"},
                                 {"style", "2"},
                                 {"required", "1"}})
                            .get());
    // A label that is present but empty stays empty and does not fall back to the name. The flags
    // in this element accept both "0" and "false" as off, and "1" as on.
    EXPECT_EQ(full.Label(), "");
    EXPECT_EQ(full.ColorString(), "#ff8000");
    EXPECT_FALSE(full.Visible());
    EXPECT_FALSE(full.ShowLabel());
    EXPECT_TRUE(full.Required());
    EXPECT_TRUE(full.Style().IsCurved());

    const LinkType named(
        Element({{"name", "n"}, {"color", "#ff8000"}, {"colorString", "amber"}}).get());
    // An explicit colorString wins over the text that would come from color.
    EXPECT_EQ(named.ColorString(), "amber");
}

TEST(LinkTypeTable, GetMakesADefaultAndKeepsItOnlyWhenAsked) {
    LinkTypes types;
    // The second argument decides whether a type made on demand is stored. With false the caller
    // gets a usable default and the table is left alone.
    const LinkType cites = types.Get("cites", false);
    EXPECT_EQ(cites.Name(), "cites");
    EXPECT_EQ(cites.Label(), "cites");
    EXPECT_EQ(cites.ColorString(), "black");
    EXPECT_TRUE(IsBlack(cites.Color()));
    EXPECT_TRUE(cites.Visible());
    EXPECT_TRUE(cites.ShowLabel());
    EXPECT_FALSE(types.Has("cites"));
    types.Get("cites", true);
    EXPECT_TRUE(types.Has("cites"));
    EXPECT_EQ(types.GetLabel("cites"), "cites");
    // GetLabel makes no default: an unknown name gives an empty string, not the name.
    EXPECT_EQ(types.GetLabel("absent"), "");
}

TEST(LinkTypeTable, GetForLabelTriesLabelsBeforeNames) {
    LinkTypes types;
    // The word "cites" is the label of one type and the name of the other. The label match wins
    // and gives "a", while "x" leads to the type named "cites". A word that matches neither gives
    // a default of that name, unsaved because the flag is false.
    types.Add("a", "cites", RGBColor{}, "", true, true, LinkStyle(0));
    types.Add("cites", "x", RGBColor{}, "", true, true, LinkStyle(0));
    EXPECT_EQ(types.GetForLabel("cites", false).Name(), "a");
    EXPECT_EQ(types.GetForLabel("x", false).Name(), "cites");
    EXPECT_EQ(types.GetForLabel("new", false).Name(), "new");
    EXPECT_FALSE(types.Has("new"));
}

TEST(LinkTypeTable, ResetKeepsTheRequiredTypes) {
    LinkTypes types;
    types.Add(Element({{"name", "prototype"}, {"required", "true"}}).get());
    types.Add(Element({{"name", "note"}}).get());
    types.Add(Element({{"name", "note+"}}).get());
    // Only the type marked required is left. The names "note" and "note+" both go.
    types.Reset();
    std::vector<std::string> left;
    for (const auto& [name, type] : types)
        left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{"prototype"});
    // Deleting a name that is not in the table must pass quietly.
    types.Delete("absent");
}

TEST(LinkTypeTable, TheMenuListsNamesAndShowsTheLastTypeOfTheLabel) {
    LinkTypes types;
    types.Add("a", "same", RGBColor{}, "", true, true, LinkStyle(0));
    types.Add("b", "other", RGBColor{}, "", true, true, LinkStyle(0));
    types.Add("c", "same", RGBColor{}, "", true, true, LinkStyle(0));
    LPopupButton popup(30, Rect{}, 30, 0);
    popup.AppendMenu("old");
    // The menu is rebuilt, not extended: "old" disappears and three names remain. Items count from
    // 1. Both item 1 and item 3 carry the label "same", and the later one is chosen, so the value
    // is 3.
    types.BuildMenu(&popup, "same");
    ASSERT_EQ(popup.GetMenuItemCount(), 3);
    EXPECT_EQ(popup.GetMenu()->GetItem(1)->text, "a");
    EXPECT_EQ(popup.GetValue(), 3);
    types.BuildMenu(&popup, "nothing");
    // No type has this label, and the popup still shows 3 as before.
    EXPECT_EQ(popup.GetValue(), 3);
    // A null popup is accepted.
    types.BuildMenu(nullptr, "same");
}

TEST_F(DocumentLinks, ALinkLooksAsItsTypeUnlessItHasAStyleOfItsOwn) {
    // Everything here differs from the defaults, so each answer below can only have come from the
    // type.
    types.Add("cites", "is cited by", RGBColor{0xFFFF, 0, 0}, "red", false, false, LinkStyle(2));
    Link* link = Join("cites");
    ASSERT_NE(dynamic_cast<CLink*>(link), nullptr);
    EXPECT_EQ(link->Label(), "is cited by");
    EXPECT_EQ(link->GetColorString(), "red");
    EXPECT_EQ(link->GetColor().Red(), 0xFFFF);
    EXPECT_FALSE(link->Visible());
    EXPECT_FALSE(link->ShowLabel());
    EXPECT_TRUE(link->GetStyle().IsCurved());
    // GetStyleImmediate gives the link's own style, which is still normal. GetStyle turns to the
    // type's curved style only because of that.
    EXPECT_TRUE(link->GetStyleImmediate().IsNormal());
    // The link's own style replaces that of the type and is not merged with it: bold appears and
    // curved goes.
    link->SetStyle(LinkStyle(3));
    EXPECT_TRUE(link->GetStyle().IsBold());
    EXPECT_FALSE(link->GetStyle().IsCurved());

    Link* missing = Join("refutes");
    EXPECT_EQ(missing->Label(), "refutes");
    EXPECT_TRUE(IsBlack(missing->GetColor()));
    EXPECT_TRUE(missing->Visible());
    // Asking a link about a type that does not exist gives defaults without adding the type to the
    // table.
    EXPECT_FALSE(types.Has("refutes"));
}

TEST_F(DocumentLinks, AnchorsCSSClassAndTheLinkList) {
    Link* link = Join("note");
    EXPECT_TRUE(link->IsTextLink());
    EXPECT_FALSE(link->IsGraphicLink());
    EXPECT_FALSE(link->IsPlainLink());
    EXPECT_TRUE(link->GuardSatisfied("anything"));
    // Moving the end keeps the start at 5, so the length becomes 20 - 5 = 15. The destination
    // works alike: from 3 to 10 is 7.
    link->SetSourceEnd(20);
    EXPECT_EQ(link->GetSourceLength(), 15);
    EXPECT_EQ(link->GetSourceEnd(), 20);
    link->SetDestStart(3);
    link->SetDestEnd(10);
    EXPECT_EQ(link->GetDestLength(), 7);
    link->SetGraphicRect(Rect{1, 2, 3, 4});
    // A rectangle given to this text link is not reported back.
    EXPECT_TRUE(link->GetGraphicRect().IsEmpty());
    link->SetCSSClass("quote");
    link->SetURL("http://example.com/");
    EXPECT_EQ(doc.Links()->size(), 1u);

    // Cloning also enters the copy in the document's list, and the copy carries the values set
    // since the link was made, such as the length of 15.
    Link* copy = link->Clone();
    EXPECT_EQ(doc.Links()->size(), 2u);
    EXPECT_EQ(copy->GetCSSClass(), "quote");
    EXPECT_EQ(copy->GetSourceLength(), 15);
    EXPECT_EQ(copy->URL(), "http://example.com/");
}

TEST_F(DocumentLinks, APrototypeLinkMarksItsSourceAndANullEndIsRefused) {
    Join(Link::kPrototype);
    EXPECT_TRUE(a->GetBoolean("IsPrototype"));
    // HasImmediate asks for a value held by the note itself. The source gets one and the
    // destination does not.
    EXPECT_TRUE(a->HasImmediate("IsPrototype"));
    EXPECT_FALSE(b->HasImmediate("IsPrototype"));
    LinkRecord r;
    // The source is left null. The constructor must raise the error before the link joins the
    // document's list, which still holds just the prototype link.
    r.mDest = b;
    EXPECT_EQ(ErrorCodeOf([&] { CLink link(r); }), err_NilPointer);
    EXPECT_EQ(doc.Links()->size(), 1u);
}

TEST(CLinkWithoutTypes, TheLinkAnswersForItself) {
    TestDocument model;
    Node* a = model.NewNote();
    Node* b = model.NewNote();
    LinkRecord r;
    r.mSource = a;
    r.mDest = b;
    r.mName = "cites";
    r.mStyle = LinkStyle(0);
    // Built directly on a plain test model, the link has no type to consult: its name serves as
    // label, and colour, style and visibility are the defaults.
    CLink link(r);
    EXPECT_EQ(link.Label(), "cites");
    EXPECT_EQ(link.GetColorString(), "black");
    EXPECT_TRUE(link.GetStyle().IsNormal());
    EXPECT_TRUE(link.Visible());
    EXPECT_TRUE(link.ShowLabel());
}

TEST_F(LinkEditor, ATypedLabelPicksItsTypeAndTheOtherFieldsReachTheRecord) {
    // The typed text is a label, and the record must end up with the name of its type, "agrees".
    // Popup value 4 selects the curved style, so it is a menu position and not the number given to
    // LinkStyle, where 2 is curved. The type itself has style 0, so the curve comes from the
    // popup.
    display().QueueAnswer(DialogAnswer()
                              .Type(CLink::kTypeField, "agrees with")
                              .Type(CLink::kTargetField, "_blank")
                              .Type(CLink::kTitleField, "T")
                              .Type(CLink::kCSSClassField, "quote")
                              .SetValue(CLink::kStylePopup, 4)
                              .Press(msg_OK));
    LinkRecord record = NewRecord();
    EXPECT_TRUE(doc.LinkEditor(&commander, record));
    EXPECT_EQ(record.mName, "agrees");
    EXPECT_EQ(record.mTarget, "_blank");
    EXPECT_EQ(record.mTitle, "T");
    EXPECT_EQ(record.mCSSClass, "quote");
    EXPECT_EQ(record.mURL, "");
    EXPECT_TRUE(record.mStyle.IsCurved());
    ASSERT_EQ(display().Shown().size(), 1u);
    // A new link has nothing to delete.
    EXPECT_EQ(display().Shown()[0].disabled, std::vector<std::string>{"Delete"});
}

TEST_F(LinkEditor, ANewWordBecomesABlackTypeOfThatName) {
    display().QueueAnswer(DialogAnswer().Type(CLink::kTypeField, "refutes").Press(msg_OK));
    LinkRecord record = NewRecord();
    // The word matches no label or name, so accepting the dialog adds a type to the table as well
    // as filling the record.
    EXPECT_TRUE(doc.LinkEditor(&commander, record));
    EXPECT_EQ(record.mName, "refutes");
    ASSERT_TRUE(types.Has("refutes"));
    const LinkType made = types.Get("refutes", false);
    EXPECT_EQ(made.Label(), "refutes");
    EXPECT_TRUE(IsBlack(made.Color()));
    EXPECT_TRUE(record.mStyle.IsNormal());
}

TEST_F(LinkEditor, ChoosingATypeFromThePopupShowsItsLabel) {
    // The popup lists "agrees" then "cites"; each choice puts its label into the field.
    display().QueueAnswer(DialogAnswer().SetValue(CLink::kTypePopup, 2));
    // An answer without a button press leaves the dialog open, so one LinkEditor call uses up all
    // three answers. The record starts as "cites", which means the final "agrees" must come from
    // the last popup choice.
    display().QueueAnswer(DialogAnswer().SetValue(CLink::kTypePopup, 1));
    display().QueueAnswer(DialogAnswer::PressOK());
    LinkRecord record = NewRecord();
    EXPECT_TRUE(doc.LinkEditor(&commander, record));
    EXPECT_EQ(record.mName, "agrees");
}

TEST_F(LinkEditor, CancelChangesNothingAndDeletePostsTheDeletion) {
    Link* link = Join("cites", LinkStyle(LinkStyle::kDotted));
    // Cancel returns false and must leave both the record and the table untouched, even though a
    // new type name had been typed.
    display().QueueAnswer(DialogAnswer().Type(CLink::kTypeField, "x").Press(msg_Cancel));
    LinkRecord record(link);
    EXPECT_FALSE(link->Edit(&commander, record));
    EXPECT_EQ(record.mName, "cites");
    EXPECT_FALSE(types.Has("x"));

    // A style the popup cannot show survives an OK that leaves the popup alone.
    display().QueueAnswer(DialogAnswer::PressOK());
    EXPECT_TRUE(link->Edit(&commander, record));
    EXPECT_TRUE(record.mStyle.IsDotted());

    display().QueueAnswer(DialogAnswer().Press(CLink::kDeleteButton));
    // Delete also returns false, so the caller does not apply the record. The deletion goes to the
    // commander as a single action.
    EXPECT_FALSE(link->Edit(&commander, record));
    ASSERT_EQ(commander.posted.size(), 1u);
    EXPECT_NE(dynamic_cast<DeleteLinkAction*>(commander.posted[0].get()), nullptr);
}

TEST_F(LinkEditor, OnlyAWebLinkKeepsAURL) {
    LinkRecord web = NewRecord();
    web.mDest = doc.Root(); // web links end at the root
    web.mURL = "http://example.com/a";
    display().QueueAnswer(
        DialogAnswer().Type(CLink::kURLField, "http://example.com/b").Press(msg_OK));
    EXPECT_TRUE(doc.LinkEditor(&commander, web));
    EXPECT_EQ(web.mURL, "http://example.com/b");
    ASSERT_EQ(display().Shown().size(), 1u);
    const std::vector<std::string>& texts = display().Shown()[0].texts;
    // The address already in the record must appear in the dialog before the answer replaces it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "http://example.com/a"), texts.end());

    // This link ends at an ordinary note, so its URL is cleared on OK, whether it was in the
    // record beforehand or typed into the field.
    LinkRecord plain = NewRecord();
    plain.mURL = "http://example.com/a";
    display().QueueAnswer(
        DialogAnswer().Type(CLink::kURLField, "http://example.com/c").Press(msg_OK));
    EXPECT_TRUE(doc.LinkEditor(&commander, plain));
    EXPECT_EQ(plain.mURL, "");
}
