#include "foundation/Change.h"
#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/Props.h"
#include "support/ConcreteFixture.h"
#include "support/TestDocument.h"

#include <memory>

namespace {

std::vector<std::string> Words(const Node* n) {
    std::vector<std::string> words;
    if (const Lynx* lynx = n->GetLynx())
        for (const WordRecord& r : lynx->Words())
            words.push_back(r.mWord + "=" + std::to_string(r.mCount));
    return words;
}

using Strings = std::vector<std::string>;

} // namespace

TEST_F(ConcreteTest, AProfileHoldsTextNameAndUserStrings) {
    CNode* n = Make("Green Apple");
    EXPECT_EQ(Words(n), (Strings{"apple=1", "green=1"}));
    n->SetText("An apple a day");
    EXPECT_EQ(Words(n), (Strings{"an=1", "apple=2", "day=1", "green=1"}));
    // A user string counts; a user number, or a system string, does not.
    n->Set("Colour", std::string("Green"));
    n->SetDouble("Size", 42);
    n->Set("Sort", std::string("Sorted"));
    EXPECT_EQ(Words(n), (Strings{"an=1", "apple=2", "day=1", "green=2"}));
    n->SetName("Pear");
    EXPECT_EQ(Words(n), (Strings{"an=1", "apple=1", "day=1", "green=1", "pear=1"}));
}

TEST_F(ConcreteTest, AProfileCountsTheUserStringsANoteInheritsOrTakesFromTheDefault) {
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Mood", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Aside", "User", true, Attribute::kStringType);
    CNode* form = Make("Form");
    form->Set("Colour", std::string("Crimson"));
    CNode* heir = Make("Heir");
    heir->SetPrototype(form, false);
    heir->Set("Aside", std::string("Quiet"));
    EXPECT_EQ(Words(heir), (Strings{"crimson=1", "heir=1", "quiet=1"}));
    // A default with words counts on every note without a value of its own.
    props->GetAttribute("Mood")->SetDefault(std::string("Calm"));
    heir->SetText("Text");
    EXPECT_EQ(Words(heir), (Strings{"calm=1", "crimson=1", "heir=1", "quiet=1", "text=1"}));
    heir->Set("Mood", std::string("Glad"));
    EXPECT_EQ(Words(heir), (Strings{"crimson=1", "glad=1", "heir=1", "quiet=1", "text=1"}));
    props->GetAttribute("Mood")->SetDefault(std::string());
    form->SetText("Plain");
    EXPECT_EQ(Words(form), (Strings{"crimson=1", "form=1", "plain=1"}));
}

TEST_F(ConcreteTest, SuspendedIndexingCatchesUpOnResuming) {
    CNode* n = Make("n");
    n->SuspendIndexing();
    n->SetText("first");
    n->AppendText(" second");
    EXPECT_EQ(Words(n), Strings{});
    n->ResumeIndexing();
    EXPECT_EQ(Words(n), (Strings{"first=1", "second=1"}));
}

TEST_F(ConcreteTest, ANoteMadeInABatchAndFilledWhileSuspendedCountsWhatItHoldsAtTheEnd) {
    CNode* n = nullptr;
    {
        StChanges batch(&larch);
        n = Make("made");
        n->SuspendIndexing();
        n->SetText("filled text");
        n->Set("Colour", std::string("Blue"));
        n->ResumeIndexing();
        n->SetName("renamed");
    }
    EXPECT_EQ(Words(n), (Strings{"blue=1", "filled=1", "renamed=1", "text=1"}));
}

TEST_F(ConcreteTest, AnAliasAnswersItsOriginalsProfile) {
    CNode* original = Make("original");
    original->SetText("shared text");
    AliasNode* alias = AliasNode::CreateFor(original);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->GetLynx(), original->GetLynx());
    // Text typed into the alias is the original's, and so is the profile it changes.
    alias->SetText("typed here");
    EXPECT_EQ(Words(original), (Strings{"here=1", "original=1", "typed=1"}));
    alias->CanForward(false);
    EXPECT_NE(alias->GetLynx(), original->GetLynx());
    alias->CanForward(true);
}

TEST_F(ConcreteTest, ACopyKeepsAProfileOfItsOwn) {
    CNode* n = Make("n");
    n->SetText("original words");
    CNode* copy = CNode::Create(*n, 0);
    copy->DoMoveTo(root, root->YoungestSon());
    // Named "n copy".
    EXPECT_EQ(Words(copy), (Strings{"copy=1", "original=1", "words=1"}));
    EXPECT_NE(copy->GetLynx(), n->GetLynx());
    copy->SetText("changed");
    EXPECT_EQ(Words(n), (Strings{"original=1", "words=1"}));
}

TEST(NoteProfile, PlainNotesKeepNone) {
    TestDocument doc;
    Node* n = doc.NewNote();
    n->SetText("some words");
    EXPECT_EQ(n->GetLynx(), nullptr);
}

// While changes accumulate, edits leave the words to be counted once at the end; a profile
// read meanwhile is counted on the spot, and a note deleted meanwhile is simply gone.
TEST_F(ConcreteTest, EditsInABatchCountTheirWordsByTheEnd) {
    CNode* n = Make("n");
    CNode* gone = Make("gone");
    {
        StChanges batch(&larch);
        n->SetText("first");
        EXPECT_EQ(Words(n), (Strings{"first=1"}));
        n->SetText("second");
        n->Set("Colour", std::string("green"));
        gone->SetText("waiting words");
        gone->Unhook();
        delete gone;
    }
    EXPECT_EQ(Words(n), (Strings{"green=1", "second=1"}));
    EXPECT_EQ(larch.GetLynx()->Get("second"), 1);
    EXPECT_EQ(larch.GetLynx()->Get("waiting"), 0);
}

// A batch (a whole file's read among them) leaves the words it changed to be counted when a
// profile is first read: each note counts what it holds then, and a note or a document that
// goes before is simply gone.
TEST_F(ConcreteTest, WordsABatchLeftWaitingAreCountedWhenFirstRead) {
    CNode* form = nullptr;
    CNode* heir = nullptr;
    CNode* gone = nullptr;
    {
        StChanges batch(&larch);
        form = Make("form");
        form->Set("Colour", std::string("Amber"));
        heir = Make("heir");
        heir->SetPrototype(form, false);
        heir->SetText("read words");
        gone = Make("gone");
        gone->SetText("never read");
    }
    form->Set("Colour", std::string("Teal"));
    EXPECT_EQ(Words(heir), (Strings{"heir=1", "read=1", "teal=1", "words=1"}));
    gone->Unhook();
    delete gone;
    EXPECT_EQ(larch.GetLynx()->Get("read"), 1);
    EXPECT_EQ(larch.GetLynx()->Get("teal"), 2);
    EXPECT_EQ(larch.GetLynx()->Get("never"), 0);

    auto closed = std::make_unique<Larch>(nullptr);
    {
        StChanges batch(closed.get());
        Node* waiting = CNode::Create("waiting", closed->Root(), nullptr, 0, 0, true);
        waiting->SetText("words nobody reads");
    }
    closed.reset();
}
