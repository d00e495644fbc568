/*
 * Tests the functions that read, ask about, make and remove links between notes. The tests start
 * from apple, which has an "agrees" link to banana and an untyped one to cherry. Most evaluate a
 * call, then use Types to list the link types from one note to another: "-" stands for an untyped
 * link and an empty string for no link. Checking both matters, since a call can answer "true"
 * without changing anything.
 */
#include "FunctionFixture.h"

using LinkFunctions = FunctionTest;

// The third part is a pattern for the link type: "agr" finds "agrees", "untitled" finds the
// untyped link, and "*" or nothing takes both. A missing attribute name is a syntax error, but an
// unknown direction only gives an empty result.
TEST_F(LinkFunctions, LinksGathersAnAttributeOfTheFarEnds) {
    banana->Set("Colour", "yellow");
    cherry->Set("Colour", "red");
    ExpectAll(apple, {
                         // Web and prototype links are left out of "outbound".
                         {"links.outbound.*.Name", "Banana;Cherry"},
                         {"links.outbound.agr.Colour", "yellow"},
                         {"links.outbound.untitled.Colour", "red"},
                         {"links.outbound..Colour", "yellow;red"},
                         {"links.inbound.*.Name", ""},
                         {"links.outbound.*", "links: syntax error"},
                         {"links.sideways.*.Name", ""},
                     });
    EXPECT_EQ(Eval(apple, "links.web.*.Name"), root->GetString("Name"));
    ExpectAll(banana, {
                          {"links.inbound.*.Name", "Apple"},
                          {"links.inbound.nothing.Name", ""},
                          {"links(\"Apple\").outbound.*.Name", "Banana;Cherry"},
                      });
}

// Unlike in links, "agr" does not find "agrees" here. Cherry is linked, but without a type, so
// asking for "agrees" fails as well.
TEST_F(LinkFunctions, LinkedToAndFromCompareTheTypeExactly) {
    ExpectAll(apple, {
                         {"linkedTo(\"/Top/Banana\")", "true"},
                         {"linkedTo(\"/Top/Banana\",\"*\")", "true"},
                         {"linkedTo(\"/Top/Banana\",\"agrees\")", "true"},
                         {"linkedTo(\"/Top/Banana\",\"agr\")", ""},
                         {"linkedTo(\"/Top/Cherry\",\"agrees\")", ""},
                         {"linkedTo(\"/Top\")", ""},
                         {"linkedTo(\"/Top/Nowhere\")", ""},
                         {"linkedFrom(\"/Top/Banana\")", ""},
                     });
    // The same link seen from its far end.
    EXPECT_EQ(Eval(banana, "linkedFrom(\"/Top/Apple\",\"agrees\")"), "true");
    // A link to the original does not count for its alias.
    EXPECT_EQ(Eval(alias, "linkedTo(\"/Top/Banana\")"), "");
}

TEST_F(LinkFunctions, LinkToMakesOneLinkAndAnswersTrueEachTime) {
    EXPECT_EQ(Eval(banana, "linkTo(\"Cherry\",\"see\")"), "true");
    EXPECT_EQ(Eval(banana, "linkTo(\"Cherry\",\"see\")"), "true");
    EXPECT_EQ(Types(banana, cherry), "see");
    // Without a type the link is untitled, and another type's link does not stand for it.
    EXPECT_EQ(Eval(banana, "linkTo(\"Cherry\")"), "true");
    EXPECT_EQ(Eval(banana, "linkTo(\"Cherry\")"), "true");
    EXPECT_EQ(Types(banana, cherry), "see,*untitled");
    // An untyped link is an untitled one.
    EXPECT_EQ(Eval(apple, "linkTo(\"Cherry\")"), "true");
    // The link apple already had is enough: none is added and its type stays empty.
    EXPECT_EQ(Types(apple, cherry), "-");
}

TEST_F(LinkFunctions, UnlinkToWithoutATypeRemovesOnlyAnUntitledLink) {
    // Answers "true" although the only link to banana is typed and stays.
    EXPECT_EQ(Eval(apple, "unlinkTo(\"Banana\")"), "true");
    EXPECT_EQ(Types(apple, banana), "agrees");
    EXPECT_EQ(Eval(apple, "unlinkTo(\"Cherry\")"), "true");
    EXPECT_EQ(Types(apple, cherry), "");
    // A given type is a pattern; only the first match goes.
    Join(apple, banana, "agreed");
    // Both "agrees" and "agreed" match the pattern; the first goes and "agreed" is left.
    EXPECT_EQ(Eval(apple, "unlinkTo(\"Banana\",\"^agree\")"), "true");
    EXPECT_EQ(Types(apple, banana), "agreed");
    EXPECT_EQ(Eval(banana, "unlinkFrom(\"Apple\",\"agreed\")"), "true");
    EXPECT_EQ(Types(apple, banana), "");
}

// Links going out start at the original, apple, but links coming in end at the alias itself. So
// "via" joins apple's untyped link to cherry, and the alias has none of its own.
TEST_F(LinkFunctions, AnAliasLinksFromItsOriginalAndIsLinkedToItself) {
    EXPECT_EQ(Eval(alias, "linkFrom(\"Cherry\")"), "true");
    EXPECT_EQ(Types(cherry, alias), "*untitled");
    EXPECT_EQ(Types(cherry, apple), "");
    EXPECT_EQ(Eval(alias, "linkTo(\"Cherry\",\"via\")"), "true");
    EXPECT_EQ(Types(apple, cherry), "-,via");
    EXPECT_EQ(Types(alias, cherry), "");
}

TEST_F(LinkFunctions, NothingIsLinkedForAHiddenNoteOrWithoutATarget) {
    for (const char* f :
         {"linkTo", "linkFrom", "unlinkTo", "unlinkFrom", "linkedTo", "linkedFrom"}) {
        const std::string call = std::string(f) + "(\"/Top/Banana\")";
        EXPECT_EQ(Eval(ghost, call), "") << call;
        EXPECT_EQ(Eval(apple, std::string(f) + "(\"Nowhere\")"), "") << f;
        EXPECT_EQ(Eval(apple, std::string(f)), "") << f;
    }
    // Both directions are checked, as the loop tried linkTo and linkFrom.
    EXPECT_EQ(Types(ghost, banana), "");
    EXPECT_EQ(Types(banana, ghost), "");
    // A hidden note is refused as a target too.
    EXPECT_EQ(Eval(apple, "linkTo(\"Ghost\")"), "");
    EXPECT_EQ(Types(apple, ghost), "");
}

// The right side is evaluated for banana, the note named on the left, and not for apple, to which
// the action is applied. The new link therefore starts at banana, and apple's link to cherry is
// unchanged.
TEST_F(LinkFunctions, AnAssignedLinkFunctionRunsForTheAssignedNote) {
    std::vector<std::string> groups;
    Action::Create(&larch, "$Colour(\"Banana\")=linkTo(\"Cherry\")")->Apply(apple, groups);
    EXPECT_EQ(banana->GetString("Colour"), "true");
    EXPECT_EQ(Types(banana, cherry), "*untitled");
    EXPECT_EQ(Types(apple, cherry), "-");
}
