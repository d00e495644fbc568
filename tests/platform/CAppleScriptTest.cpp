/*
 * Checks how CAppleScript keeps, loads and cancels scripts when no scripting component is
 * available. Stored bytes can be held and handed back, but whatever has to compile or run ends in
 * an error code, which ErrorCodeOf captures for comparison. The loading test builds its files in a
 * temporary folder and sets their type and resource fork, since these decide how a file is read.
 */
#include "platform/CAppleScript.h"
#include "support/ErrorCode.h"
#include "support/ResourceForkBuilder.h"
#include "support/TempFolder.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

TEST(CAppleScript, KeepsStoredCompiledScriptsButCannotRunThem) {
    // The length is given because the data begins with a null byte, which would end a C string at
    // once.
    StHandleBlock stored(NewHandleFrom(std::string("\0\x01scpt bytes", 12)));
    CAppleScript script(stored.Get(), 0);
    StHandleBlock back(script.GetScript());
    ASSERT_NE(back.Get(), nullptr);
    EXPECT_NE(back.Get(), stored.Get());
    EXPECT_EQ(HandleToString(back.Get()), HandleToString(stored.Get()));

    // Set to a nonzero value first, so that the 0 below shows that Execute resets it even when the
    // run fails.
    CAppleScript::fgLastError = -1;
    EXPECT_EQ(ErrorCodeOf([&] { script.Execute(); }), err_NilPointer);
    EXPECT_EQ(CAppleScript::fgLastError, 0); // cleared by the run
    char buffer[4];
    EXPECT_EQ(ErrorCodeOf([&] { script.GetReplyText(buffer, 4); }), err_NilPointer);
    // The arguments are checked before the component is needed: a length of 1 or a null buffer
    // fails the assertion, while a usable buffer gets as far as err_NilPointer.
    EXPECT_EQ(ErrorCodeOf([&] { script.GetReplyText(buffer, 1); }), err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] { script.GetReplyText(nullptr, 4); }), err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] { script.GetReplyBoolean(); }), err_NilPointer);
}

TEST(CAppleScript, LoadsScriptFilesByType) {
    testsupport::TempFolder dir;
    auto make = [&](const std::string& name, OSType type) {
        const std::string path = dir / name;
        testsupport::WriteFile(path, "tell application \"Finder\" to beep");
        if (type != 0)
            toolbox::FileManager::SetFInfo(path, FInfo{type, FourCC("ToyS"), 0, {}, 0});
        return FSSpec::FromPath(path);
    };
    // Source text must be compiled, which needs the missing scripting component.
    EXPECT_EQ(ErrorCodeOf([&] { CAppleScript(make("plain", 0), 0); }), err_NilPointer);
    EXPECT_EQ(ErrorCodeOf([&] { CAppleScript(make("text", FourCC("TEXT")), 0); }), err_NilPointer);
    EXPECT_EQ(ErrorCodeOf([&] { CAppleScript(make("doc", FourCC("TIFF")), 0); }), paramErr);
    EXPECT_EQ(ErrorCodeOf([&] { CAppleScript(FSSpec::FromPath(dir / "missing"), 0); }), fnfErr);

    const FSSpec compiled = make("compiled", FourCC("osas"));
    // The type alone is not enough: until the fork with its 'scpt' resource is written below, the
    // same file fails.
    EXPECT_EQ(ErrorCodeOf([&] { CAppleScript(compiled, 0); }), resFNotFound);
    auto header = toolbox::AppleDouble::ReadFor(compiled.Path());
    ASSERT_TRUE(header);
    header->SetResourceFork(testsupport::BuildResourceFork({{{FourCC("scpt"), 128}, "FasdUAS"}}));
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(compiled.Path(), *header), noErr);
    CAppleScript script(compiled, 0);
    StHandleBlock bytes(script.GetScript());
    EXPECT_EQ(HandleToString(bytes.Get()), "FasdUAS");
}

TEST(CAppleScript, EscapeOrCommandPeriodCancelsARunningScript) {
    auto& display = toolbox::Display::Get();
    using D = toolbox::Display;
    EXPECT_EQ(CAppleScript::ActiveProc(0), noErr);
    // Neither key cancels alone; the period counts only while Command is down too.
    display.SetKeyDown(D::kPeriodKey, true);
    EXPECT_EQ(CAppleScript::ActiveProc(0), noErr);
    display.SetKeyDown(D::kCommandKey, true);
    EXPECT_EQ(CAppleScript::ActiveProc(0), userCanceledErr);
    display.SetKeyDown(D::kPeriodKey, false);
    EXPECT_EQ(CAppleScript::ActiveProc(0), noErr);
    display.SetKeyDown(D::kCommandKey, false);
    display.SetKeyDown(D::kEscapeKey, true);
    EXPECT_EQ(CAppleScript::ActiveProc(0), userCanceledErr);
    // The display is shared by all tests, so every key pressed here is released again.
    display.SetKeyDown(D::kEscapeKey, false);
}
