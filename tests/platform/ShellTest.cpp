#include "platform/Shell.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/wait.h>

using testsupport::Exists;

TEST(Shell, UndoesEscapesOnlyWithoutInput) {
    Shell shell;
    std::ostringstream out;
    EXPECT_EQ(shell.Run("  printf '%s' 'a\\nb\\r\\x'  \n", out), 0);
    EXPECT_EQ(out.str(), "a\nb\rx");
    EXPECT_EQ(Shell::UndoEscapes("a\\\\b\\"), "a\\b\\"); // a backslash at the end stays
    std::ostringstream literal;
    EXPECT_EQ(shell.Run("printf '%s' 'a\\nb'", "", literal), 0);
    EXPECT_EQ(literal.str(), "a\\nb");
}

TEST(Shell, AnswersTheWaitStatus) {
    Shell shell;
    std::ostringstream out("kept", std::ios::ate);
    EXPECT_EQ(shell.Run("true", out), 0);
    EXPECT_EQ(shell.Run("cat", out), 0); // without input it reads an empty one, never ours
    EXPECT_EQ(out.str(), "kept");
    const int status = shell.Run("echo partial; exit 2", out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(out.str(), "keptpartial\n");
    EXPECT_EQ(WEXITSTATUS(shell.Run("no-such-command-here 2>/dev/null", "", out)), 127);
}

TEST(Shell, PassesLargeInputAndOutputWhole) {
    // Both well past what a pipe holds, so that writing all input before reading would stall.
    std::string input;
    for (int i = 0; i < 1500000; ++i)
        input += char(i % 251);
    Shell shell;
    std::ostringstream out;
    EXPECT_EQ(shell.Run("cat; cat /dev/null", input, out), 0);
    EXPECT_EQ(out.str().size(), input.size());
    EXPECT_TRUE(out.str() == input);

    std::ostringstream doubled;
    EXPECT_EQ(shell.Run("sed p", "line\nnext\n", doubled), 0);
    EXPECT_EQ(doubled.str(), "line\nline\nnext\nnext\n");
}

TEST(Shell, KeepsZeroBytesOfTheOutput) {
    Shell shell;
    std::ostringstream out;
    EXPECT_EQ(shell.Run("printf 'a\\0b'", "", out), 0);
    EXPECT_EQ(out.str(), std::string("a\0b", 3));
}

TEST(Shell, InputReachesTheCommandAndRunsNothing) {
    testsupport::TempFolder dir;
    const std::string mark = dir / "ran";
    const std::string input = "'; touch " + mark + "; echo '\n$(touch " + mark + ")\n`touch " +
                              mark + "` \" \\\" ; touch " + mark + "\n";
    Shell shell;
    std::ostringstream out;
    EXPECT_EQ(shell.Run("cat", input, out), 0);
    EXPECT_EQ(out.str(), input);
    EXPECT_FALSE(Exists(mark));
}

TEST(Shell, ACommandThatIgnoresItsInputEndsCleanly) {
    Shell shell;
    std::ostringstream out;
    EXPECT_EQ(shell.Run("echo done", std::string(4 << 20, 'x'), out), 0);
    EXPECT_EQ(out.str(), "done\n");
}
