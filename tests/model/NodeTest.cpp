#include "model/Node.h"
#include "model/Props.h"
#include "model/StringValue.h"
#include "support/ErrorCode.h"
#include "support/TestDocument.h"
#include "toolbox/framework/LException.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct NodeTest : ::testing::Test {
    TestDocument document;
    Node* note = document.NewNote();
};

} // namespace

TEST_F(NodeTest, ANewNoteIsDatedRegisteredAndIdentified) {
    EXPECT_TRUE(document.HasNode(note));
    EXPECT_EQ(document.FindNode(note->GetFablegroveID(), note->Creator()), note);
    EXPECT_EQ(note->Creator(), "system");
    EXPECT_NE(note->Created(), 0);
    EXPECT_EQ(note->Get("Created"), note->Get("Modified")); // one time, taken once
    EXPECT_EQ(note->GetDouble("Xpos"), 0.0);
    EXPECT_EQ(note->Get("Ypos")->AsXML(), "0");
}

TEST_F(NodeTest, SettingAnUndefinedNameMakesAStringAttribute) {
    note->Set("Mood", std::string("calm"));
    Attribute* mood = note->GetAttribute("$Mood");
    ASSERT_TRUE(mood->IsValid());
    EXPECT_EQ(mood->Father(), document.Attributes()->GetAttribute("Fablegrove"));
    EXPECT_EQ(mood->GetType(), Value::kString);
    EXPECT_FALSE(mood->IsEditable());
    EXPECT_EQ(note->GetString("Mood"), "calm");
    EXPECT_TRUE(note->HasAttribute("Mood"));
    EXPECT_FALSE(note->HasAttribute("Fablegrove")); // a category
    EXPECT_FALSE(note->HasAttribute("Nothing"));

    // A name taken in another category stores nothing; the value is released.
    Props& props = *document.Attributes();
    props.CreateBasicAttribute("Taken", props.CreateBasicAttribute("User"), true, 0);
    note->Set("Ta ken", StringValue::CreateFor("lost"));
    EXPECT_EQ(note->GetString("Taken"), "");

    EXPECT_EQ(ErrorCodeOf([&] { note->Set(static_cast<Attribute*>(nullptr), std::string("x")); }),
              err_NilPointer);
    note->Set(static_cast<Attribute*>(nullptr), StringValue::CreateFor("dropped"));
}

TEST_F(NodeTest, ReportsChangesOnlyFromADocument) {
    document.reports.clear();
    note->Changed(0ul);
    EXPECT_TRUE(document.reports.empty());
    note->Changed(4);
    EXPECT_TRUE(document.Reported(note, 4));

    Node loose(nullptr);
    loose.Changed(4); // no document: nothing, and nothing to ask
    EXPECT_EQ(ErrorCodeOf([&] { loose.GetAttribute("Name"); }), err_AssertFailed);
    EXPECT_EQ(loose.GetPreferences(), nullptr);
}

TEST_F(NodeTest, DestroyingANoteTakesItsSubtreeOutOfTheDocument) {
    Node* child = Node::Create(&document);
    note->AddSon(child);
    const UInt32 number = child->GetFablegroveID();
    delete note;
    EXPECT_FALSE(document.HasNode(child));
    EXPECT_EQ(document.FindNode(number, "system"), nullptr);
    EXPECT_EQ(document.Root()->Son(), nullptr);
}
