/*
 * Checks the dialog that edits a link's type and guard, from the queued answer through to the
 * action it posts. Given a record, Edit writes the typed values into it and leaves the link alone.
 * Without one it posts an undoable action, and the link changes when that action is redone. Cancel
 * leaves record and link as they were, and Delete posts a deletion instead of an edit.
 */
#include "actions/DeleteLinkAction.h"
#include "actions/LinkEditAction.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LCommander.h"

#include <memory>
#include <vector>

namespace {

using toolbox::DialogAnswer;

// Keeps what is posted to it, undone, for the test to look at and run.
struct PostedActions : LCommander {
    // Owns the posted actions and runs none of them, so a test decides when to call Redo or Undo.
    std::vector<std::unique_ptr<LAction>> posted;
    void PostAction(LAction* action) override { posted.emplace_back(action); }
};

struct EditingLinks : NotesToLink {
    PostedActions commander;
    Link* link = nullptr;

    void SetUp() override {
        NotesToLink::SetUp();
        LoadApplicationResourcesForTests();
        display().Reset();
        b->SetName("caf\xC3\xA9"); // UTF-8
        link = Join(a, b, "next");
        link->SetGuard("North");
    }
    void TearDown() override {
        display().Reset();
        NotesToLink::TearDown();
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
};

TEST_F(EditingLinks, TheDialogShowsTheRecordAndOKTakesWhatWasTyped) {
    // Pane 100 takes the link type and pane 101 the guard.
    display().QueueAnswer(DialogAnswer().Type(100, "see also").Type(101, "South").Press(msg_OK));
    LinkRecord record(link);
    EXPECT_TRUE(link->Edit(&commander, record));
    EXPECT_EQ(record.mName, "see also");
    EXPECT_EQ(record.mGuard, "South");
    EXPECT_EQ(link->Name(), "next"); // only the record is edited
    EXPECT_TRUE(commander.posted.empty());

    ASSERT_EQ(display().Shown().size(), 1u);
    // The texts are those the dialog opened with, so they hold "next" and "North" and not what the
    // answer typed.
    const toolbox::ShownDialog& shown = display().Shown()[0];
    EXPECT_EQ(shown.id, Link::kEditDialog);
    // The panes after the guard are those of the application's links.
    EXPECT_EQ(shown.texts,
              (std::vector<std::string>{"From:", "a", "To:", "caf\xC3\xA9", "Link type:", "next",
                                        "Guard:", "North", "Style:", "URL:", "", "Target:", "",
                                        "Title:", "", "CSS class:", ""}));
    EXPECT_TRUE(shown.disabled.empty());
}

TEST_F(EditingLinks, OKPostsTheEditAsAnUndoableAction) {
    display().QueueAnswer(DialogAnswer().Type(100, "see also").Type(101, "South").Press(msg_OK));
    EXPECT_TRUE(link->Edit(&commander));
    // OK has posted the edit but not run it; the link keeps its old type until Redo below.
    EXPECT_EQ(link->Name(), "next");
    ASSERT_EQ(commander.posted.size(), 1u);
    // A plain pointer for looking; commander.posted still owns the action.
    LAction* edit = commander.posted[0].get();
    ASSERT_NE(dynamic_cast<LinkEditAction*>(edit), nullptr);
    edit->Redo();
    EXPECT_EQ(link->Name(), "see also");
    EXPECT_EQ(link->Guard(), "South");
    edit->Undo();
    EXPECT_EQ(link->Name(), "next");
    EXPECT_EQ(link->Guard(), "North");
}

TEST_F(EditingLinks, CancelChangesNothingAndPostsNothing) {
    display().QueueAnswer(DialogAnswer().Type(100, "other").Press(msg_Cancel));
    LinkRecord record(link);
    // DoEdit answers false and leaves the record untouched, even though a new type was typed
    // before Cancel.
    EXPECT_FALSE(Link::DoEdit(&commander, link, record));
    EXPECT_EQ(record.mName, "next");

    display().QueueAnswer(DialogAnswer().Type(100, "other").Press(msg_Cancel));
    EXPECT_FALSE(link->Edit(&commander));
    EXPECT_EQ(link->Name(), "next");
    EXPECT_TRUE(commander.posted.empty());
}

TEST_F(EditingLinks, DeletePostsTheLinksDeletion) {
    display().QueueAnswer(DialogAnswer().Press(3));
    // Button 3 is Delete. Edit answers false for it as it does for Cancel, so the posted action is
    // what tells the two apart.
    EXPECT_FALSE(link->Edit(&commander));
    ASSERT_EQ(commander.posted.size(), 1u);
    LAction* deletion = commander.posted[0].get();
    ASSERT_NE(dynamic_cast<DeleteLinkAction*>(deletion), nullptr);
    // Posting alone deletes nothing; the link leaves the collection on Redo.
    EXPECT_TRUE(links->Has(link));
    deletion->Redo();
    EXPECT_FALSE(links->Has(link));
}

TEST_F(EditingLinks, DeleteIsOfferedOnlyForALinkWhoseSourceMayBeEdited) {
    struct Case {
        const char* what;
        bool withLink;
        bool readOnly;
        bool offered;
    };
    for (const Case c : {Case{"an editable link", true, false, true},
                         Case{"a link not yet made", false, false, false},
                         Case{"a read-only document", true, true, false}}) {
        display().Reset();
        doc.readOnly = c.readOnly;
        display().QueueAnswer(DialogAnswer::PressCancel());
        // The record is built from the link in each case, so the second case differs from the
        // first just in the null link passed to DoEdit.
        LinkRecord record(link);
        EXPECT_FALSE(Link::DoEdit(&commander, c.withLink ? link : nullptr, record)) << c.what;
        ASSERT_EQ(display().Shown().size(), 1u);
        // An empty list of disabled panes means that Delete is offered.
        EXPECT_EQ(display().Shown()[0].disabled.empty(), c.offered) << c.what;
    }
    // The document is made editable again so that below the null link alone is what disables
    // Delete.
    doc.readOnly = false;

    // Pressing the greyed-out Delete for a record with no link does nothing; the dialog
    // waits for another button, and nothing is deleted.
    display().QueueAnswer(DialogAnswer().Press(3));
    // The press on Delete uses up the first answer without closing the dialog; this second one
    // closes it.
    display().QueueAnswer(DialogAnswer::PressCancel());
    LinkRecord record(link);
    EXPECT_FALSE(Link::DoEdit(&commander, nullptr, record));
    EXPECT_TRUE(commander.posted.empty());
}

} // namespace
