/*
 * Checks how a document gets its ready-made prototype notes and its inbox. The tests make requests
 * through several short-lived BuiltInPrototypes objects on one Larch, so what one object creates
 * has to be found again by the next. A request finds the note or creates it, and a note counts as
 * the prototype by its place in the container, not by its name alone. The last test needs no
 * fixture: it makes its own read-only document, where requests give null and the tree stays empty.
 */
#include "hypertext/BuiltInPrototypes.h"

#include "support/ModelFixture.h"
#include "support/PrototypeFixture.h"

using BuiltIn = PrototypeTest;

TEST_F(BuiltIn, NewDocumentGetsPrototypesInTheirContainerAndAnInbox) {
    BuiltInPrototypes(&larch).ForWisp();

    EXPECT_EQ(Names(root), (std::vector<std::string>{"Prototypes", "Inbox"}));
    Node* container = root->FindChildNamed("Prototypes");
    EXPECT_EQ(Names(container), (std::vector<std::string>{"Person", "Event", "Task"}));
    for (Node* p = container->Son(); p; p = p->Brother())
        EXPECT_TRUE(p->GetBoolean("IsPrototype")) << p->Name();
    // The container is not a prototype itself. Its OnAdd text sets the flag, and is compared as a
    // plain string here.
    EXPECT_FALSE(container->GetBoolean("IsPrototype"));
    EXPECT_EQ(container->GetString("OnAdd"), "$IsPrototype=true");
    EXPECT_TRUE(container->GetBoolean("HTMLDontExport"));
    EXPECT_EQ(container->GetDouble("Width"), 10);

    Node* person = container->FindChildNamed("Person");
    EXPECT_EQ(person->GetString("Badge"), "person");
    EXPECT_EQ(person->GetString("KeyAttributes"),
              "FullName;Organization;Address;Email;Telephone;AIM;Twitter;URL");
    EXPECT_EQ(person->GetDouble("Width"), 4.0);
    Node* task = container->FindChildNamed("Task");
    EXPECT_EQ(task->GetString("DisplayExpression"),
              "if($ChildCount){$Name+\" (\"+$ChildCount+\")\"}else{$Name}");
    EXPECT_EQ(task->GetString("OnAdd"), "Prototype|=\"Task\"");
    EXPECT_EQ(root->FindChildNamed("Inbox")->GetDouble("Width"), 6);
    // A fresh object finds the note, so the lookup does not depend on the object that created it.
    EXPECT_EQ(BuiltInPrototypes(&larch).HasPersonPrototype(), person);
}

TEST_F(BuiltIn, SecondCallFindsTheNotesAndKeepsTheUsersChanges) {
    BuiltInPrototypes(&larch).ForWisp();
    Node* person = BuiltInPrototypes(&larch).ForPerson();
    // Differs from the built-in "person" badge, so setting the note up a second time would show in
    // the last check.
    person->Set("Badge", "star");

    BuiltInPrototypes(&larch).ForWisp();
    EXPECT_EQ(BuiltInPrototypes(&larch).ForPerson(), person);

    EXPECT_EQ(Names(root), (std::vector<std::string>{"Prototypes", "Inbox"}));
    EXPECT_EQ(Names(root->Son()), (std::vector<std::string>{"Person", "Event", "Task"}));
    EXPECT_EQ(person->GetString("Badge"), "star");
}

TEST_F(BuiltIn, ContainerDeeperInTheDocumentIsFoundByName) {
    Node* box = Make("Box");
    // One level below the root. Were the search limited to the root's children, a second container
    // would appear beside Box.
    Node* nested = Make("Prototypes", box);

    Node* person = BuiltInPrototypes(&larch).ForPerson();

    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Father(), nested);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"Box"}));
}

TEST_F(BuiltIn, NoteOfThePrototypesNameOutsideTheContainerIsNotThePrototype) {
    // A decoy with the right name in the wrong place. It is tried twice, before there is a
    // container and again while the container holds no Person.
    Node* someone = Make("Person");

    BuiltInPrototypes prototypes(&larch);
    EXPECT_EQ(prototypes.HasPersonPrototype(), nullptr);
    prototypes.Container();
    EXPECT_EQ(prototypes.HasPersonPrototype(), nullptr);

    Node* person = prototypes.ForPerson();
    ASSERT_NE(person, nullptr);
    EXPECT_NE(person, someone);
    EXPECT_EQ(person->Father(), root->FindChildNamed("Prototypes"));
    // The empty badge shows that the decoy was not set up as the prototype.
    EXPECT_EQ(someone->GetString("Badge"), "");
    EXPECT_EQ(prototypes.HasPersonPrototype(), person);
}

TEST_F(BuiltIn, TemplateIsNotExportedAndStartsWithItsCommentLine) {
    BuiltInPrototypes prototypes(&larch);
    Node* html = prototypes.ForTemplate();
    Node* code = prototypes.ForCode();

    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->Name(), "HTML Template");
    EXPECT_TRUE(html->IsTemplate());
    EXPECT_TRUE(html->GetBoolean("HTMLDontExport"));
    // The ^title code stays in the text unexpanded, and the lines end in carriage returns, not
    // line feeds.
    EXPECT_EQ(html->GetText(), "<!--  Quillfern: ^title -->\r\r");
    EXPECT_EQ(html->GetString("TextFont"), "Andale Mono");
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->IsTemplate());
    EXPECT_EQ(code->GetText(), "");
    EXPECT_EQ(code->GetDouble("LineSpacing"), 100);
}

TEST(BuiltInReadOnly, ReadOnlyDocumentGetsNothing) {
    TestDoc doc;
    doc.readOnly = true;
    Larch larch(&doc);
    BuiltInPrototypes prototypes(&larch);

    prototypes.ForWisp();
    EXPECT_EQ(prototypes.ForTemplate(), nullptr);
    EXPECT_EQ(prototypes.ForCode(), nullptr);
    EXPECT_EQ(prototypes.Container(), nullptr);
    EXPECT_EQ(prototypes.Inbox(), nullptr);
    // ForWisp has no result to test here, so the childless root stands as its check.
    EXPECT_FALSE(larch.Root()->HasChildren());
    EXPECT_EQ(BuiltInPrototypes(nullptr).ForPerson(), nullptr);
}
