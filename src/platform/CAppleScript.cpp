/*
 * Keeps a script as plain bytes and reports the missing component wherever running, compiling or
 * replying would need one. Both constructors reset the state through Initialize, then fill the
 * compiled bytes or the source descriptor, and GetScript turns the bytes back into a handle.
 * Execute and the reply readers end in OpenScriptingComponent, which throws, so nothing after that
 * call runs. The last error also sits in static members, so clearing it for one script clears it
 * for all of them.
 */
#include "platform/CAppleScript.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/ResourceFork.h"

#include <limits>

short CAppleScript::fgLastError = 0;
PString CAppleScript::fgLastErrorStr;

namespace {
constexpr OSType kTextFile = FourCC("TEXT");
constexpr OSType kCompiledScriptFile = FourCC("osas");
constexpr ResIDT kCompiledScriptResource = 128;
} // namespace

CAppleScript::CAppleScript(Handle compiled, short mode) {
    // Has to come before the bytes are stored, since it empties mCompiled.
    Initialize(mode);
    mCompiled = HandleToString(compiled);
}

CAppleScript::CAppleScript(const FSSpec& file, short mode) {
    Initialize(mode);
    const std::string path = file.Path();
    FInfo info;
    ThrowIfOSErr_(toolbox::FileManager::GetFInfo(path, info));
    if (info.fdType == kTextFile || info.fdType == 0) {
        std::string text;
        ThrowIfOSErr_(
            toolbox::FileManager::ReadWholeFile(path, text, std::numeric_limits<SInt32>::max()));
        mSource.desc.descriptorType = typeChar;
        mSource.desc.dataHandle = NewHandleFrom(text);
        OpenScriptingComponent();
    } else if (info.fdType == kCompiledScriptFile) {
        // The script's bytes are in the resource fork, reached through the file's AppleDouble
        // data. A missing header or fork raises resFNotFound; a fork without the script resource
        // raises resNotFound.
        const auto header = toolbox::AppleDouble::ReadFor(path);
        if (!header || !header->HasResourceFork())
            Throw_(resFNotFound);
        const auto script = toolbox::ResourceFork::Find(
            header->ResourceFork(), typeOSAGenericStorage, kCompiledScriptResource);
        if (!script)
            Throw_(resNotFound);
        mCompiled = *script;
    } else {
        Throw_(paramErr);
    }
}

CAppleScript::~CAppleScript() = default;

void CAppleScript::Initialize(short mode) {
    mMode = mode;
    AEDisposeDesc(&mSource.desc);
    mCompiled.clear();
    mResult = 0;
    mErrorEnd = mErrorStart = 0;
    ClearErrors();
}

void CAppleScript::ClearErrors() {
    mErrorNumber = 0;
    mErrorText = "";
    fgLastError = 0;
    fgLastErrorStr = "";
}

void CAppleScript::OpenScriptingComponent() { Throw_(err_NilPointer); }

void CAppleScript::Execute() {
    ClearErrors();
    mResult = 0;
    OpenScriptingComponent();
}

Handle CAppleScript::GetScript() const {
    // An empty string stands for no script, so zero-length compiled data also comes back as null.
    return mCompiled.empty() ? nullptr : NewHandleFrom(mCompiled);
}

OSErr CAppleScript::GetAppleScriptError() { return kInvalidComponentID; }

void CAppleScript::GetReply(AEDesc*, DescType, long) { OpenScriptingComponent(); }

void CAppleScript::GetReplyText(char* buffer, long size) {
    // Checked first, so a null buffer or one under two bytes is reported as the caller's error
    // rather than as the missing component.
    if (buffer == nullptr || size < 2)
        Throw_(err_AssertFailed);
    OpenScriptingComponent();
}

SInt32 CAppleScript::GetReplyInt32() {
    OpenScriptingComponent();
    return 0;
}

bool CAppleScript::GetReplyBoolean() {
    OpenScriptingComponent();
    return false;
}

OSErr CAppleScript::ActiveProc(long) {
    const toolbox::Display& display = toolbox::Display::Get();
    if (display.IsKeyDown(toolbox::Display::kEscapeKey) ||
        (display.IsKeyDown(toolbox::Display::kCommandKey) &&
         display.IsKeyDown(toolbox::Display::kPeriodKey)))
        return userCanceledErr;
    return noErr;
}
