/*
 * Drives an undo list through its host commander, as posted actions and menu commands reach it,
 * and checks what happens to each action and in what order. Every action writes to one log shared
 * by the fixture, so a test compares the whole sequence of redo, undo, finalize and delete at
 * once. The undoer's count and index show what is left in the list, and status queries show the
 * menu texts.
 */
#include "document/CMultipleUndoer.h"

#include "support/Resources.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An action that writes what happens to it into a shared log.
struct LoggedAction : LAction {
    std::vector<std::string>* log;
    std::string name;
    bool postable = true;
    // -1 means the action succeeds. Any other value is thrown as the exception's code, 0 included.
    ExceptionCode failWith = -1;
    LoggedAction(std::vector<std::string>* l, std::string n, SInt16 index = 1, bool done = false)
        : LAction(1000, index, done), log(l), name(std::move(n)) {}
    ~LoggedAction() override { log->push_back("~" + name); }
    bool IsPostable() const override { return postable; }
    void Finalize() override { log->push_back("final " + name); }
    void RedoSelf() override {
        // Thrown before the log is written, so a failed action leaves no "redo" entry.
        if (failWith != -1)
            throw LException(failWith);
        log->push_back("redo " + name);
    }
    void UndoSelf() override { log->push_back("undo " + name); }
};

struct Host : LCommander {
    CMultipleUndoer* undoer = new CMultipleUndoer;
    Host() { AddAttachment(undoer); }
};

struct Status {
    // Starts true, so a false after the query was written by the dispatch and is not just the
    // default.
    bool enabled = true;
    std::string text;
};

Status Ask(LCommander& host, CommandT command) {
    Status s;
    bool usesMark = false;
    UInt16 mark = 0;
    host.DispatchCommandStatus(command, s.enabled, usesMark, mark, s.text);
    return s;
}

struct UndoerTest : ::testing::Test {
    // Declared before the host and so destroyed after it: an action deleted along with the host
    // can still write to the log.
    std::vector<std::string> log;
    Host host;
    void SetUp() override { LoadApplicationResourcesForTests(); }
    LoggedAction* Make(const std::string& name, SInt16 index = 1) {
        return new LoggedAction(&log, name, index);
    }
};

} // namespace

TEST_F(UndoerTest, PostingAfterAnUndoDropsTheUndoneActions) {
    host.PostAction(Make("a"));
    host.PostAction(Make("b"));
    host.PostAction(Make("c"));
    host.DispatchCommand(cmd_Undo, nullptr);
    host.DispatchCommand(cmd_Undo, nullptr);
    // Two undos left the index at 1, after "a". The new action is performed first, then the undone
    // ones are deleted from the end, "c" before "b", without being finalized, and "d" takes the
    // second place.
    host.PostAction(Make("d"));
    EXPECT_EQ(host.undoer->ActionCount(), 2u);
    EXPECT_EQ(host.undoer->CurrentIndex(), 2u);
    EXPECT_FALSE(Ask(host, cmd_Redo).enabled);
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "redo b", "redo c", "undo c", "undo b",
                                             "redo d", "~c", "~b"}));
    log.clear();
    host.DispatchCommand(cmd_Undo, nullptr);
    host.DispatchCommand(cmd_Undo, nullptr);
    // Only "d" and "a" are there to undo, so the third undo does nothing, as does the third redo
    // below. Both redo commands step the same list.
    host.DispatchCommand(cmd_Undo, nullptr);
    host.DispatchCommand(cmd_RedoCode, nullptr);
    host.DispatchCommand(cmd_Redo, nullptr);
    host.DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"undo d", "undo a", "redo a", "redo d"}));
    EXPECT_EQ(host.undoer->CurrentIndex(), 2u);
}

TEST_F(UndoerTest, MenuItemsNameTheActionsOrSayThereIsNothing) {
    Status undo = Ask(host, cmd_Undo);
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(undo.text, "Can't Undo");
    host.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(host.undoer->CurrentIndex(), 0u);

    // The index picks the menu text, 1 for Rename and 3 for Move; the name given here goes only to
    // the log.
    host.PostAction(Make("rename", 1));
    host.PostAction(Make("move", 3));
    EXPECT_EQ(Ask(host, cmd_Undo).text, "Undo Move");
    EXPECT_EQ(Ask(host, cmd_Redo).text, "Can't Redo");
    host.DispatchCommand(cmd_Undo, nullptr);
    Status redo = Ask(host, cmd_Redo);
    EXPECT_TRUE(redo.enabled);
    EXPECT_EQ(redo.text, "Redo Move");
    EXPECT_EQ(Ask(host, cmd_Undo).text, "Undo Rename");

    // A save, close or revert posts null: nothing before it can be undone.
    host.PostAction(nullptr);
    EXPECT_EQ(host.undoer->ActionCount(), 0u);
    EXPECT_FALSE(Ask(host, cmd_Undo).enabled);
    EXPECT_FALSE(Ask(host, cmd_Redo).enabled);
}

TEST_F(UndoerTest, EveryKindOfChangeHasBothTexts) {
    // 19, 22, 31 and 32 are left out. The action is never posted, only asked for its texts.
    for (SInt16 i : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                     20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40}) {
        LoggedAction a(&log, "x", i);
        std::string redo, undo;
        a.GetDescription(redo, undo);
        EXPECT_EQ(redo.rfind("Redo ", 0), 0u) << i;
        EXPECT_EQ(undo.rfind("Undo ", 0), 0u) << i;
    }
}

TEST_F(UndoerTest, OtherCommandsGoOnToTheHost) {
    Status s = Ask(host, cmd_Copy);
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.text.empty());
    EXPECT_FALSE(host.DispatchCommand(cmd_Copy, nullptr));
}

TEST_F(UndoerTest, AnActionMadeDoneIsKeptWithoutBeingPerformed) {
    // The last argument marks the action as already done, so posting logs no "redo", yet it can be
    // undone.
    host.PostAction(new LoggedAction(&log, "a", 1, true));
    EXPECT_TRUE(log.empty());
    host.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"undo a"});
}

TEST_F(UndoerTest, AnUnpostableActionIsPerformedOnceAndLeavesTheListAlone) {
    host.PostAction(Make("a"));
    LoggedAction* b = Make("b");
    b->postable = false;
    // The list does not keep this action: it is performed, finalized and deleted within the call,
    // so the pointer must not be used afterwards.
    host.PostAction(b);
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "redo b", "final b", "~b"}));
    EXPECT_EQ(host.undoer->ActionCount(), 1u);
    EXPECT_EQ(Ask(host, cmd_Undo).text, "Undo Rename");
}

TEST_F(UndoerTest, AFailingFirstPerformanceIsDiscardedAndItsCodeThrown) {
    host.PostAction(Make("a"));
    LoggedAction* b = Make("b");
    b->failWith = err_AssertFailed;
    try {
        host.PostAction(b);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
    // By now "b" has been finalized and deleted, although its exception still reached the poster.
    // "c" goes the same way without an exception, and "a" stays the one action to undo.
    LoggedAction* c = Make("c");
    c->failWith = 0; // a failure with no code is swallowed
    EXPECT_NO_THROW(host.PostAction(c));
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "final b", "~b", "final c", "~c"}));
    EXPECT_EQ(host.undoer->ActionCount(), 1u);
    EXPECT_EQ(host.undoer->CurrentIndex(), 1u);
}

TEST_F(UndoerTest, PostsClimbToTheFirstUndoerAndWithoutOnePerformOnce) {
    // The window has no undoer of its own, so its post goes up to the host's. With none to be
    // found, "b" is treated like an unpostable action and is gone after the call.
    LCommander window(&host);
    window.PostAction(Make("a"));
    EXPECT_EQ(host.undoer->ActionCount(), 1u);
    LCommander lone;
    lone.PostAction(Make("b"));
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "redo b", "final b", "~b"}));
}
