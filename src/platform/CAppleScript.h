#pragma once
// A script stored with a note: loaded from its stored compiled form or from a script file,
// run on request, with its reply and the details of its last error.
//
// This system has no scripting component. A script loaded from stored or filed compiled
// data keeps those bytes, so the note saves them unchanged; running or compiling a script,
// and reading a reply, raise 'nilP' for the missing component.

#include "foundation/PString.h"
#include "toolbox/sys/AppleEvents.h"

#include <string>

struct FSSpec;

class CAppleScript {
public:
    // Mode flags given to compiling and running.
    static constexpr short kModeNeverInteract = 16;
    static constexpr OSErr kInvalidComponentID = -3000;

    // Takes a copy of the compiled script (descriptor type 'scpt').
    CAppleScript(Handle compiled, short mode);
    // A text file ('TEXT' or no type) is read and compiled; a compiled script file ('osas')
    // is loaded from its resource 'scpt' 128; any other type raises -50.
    CAppleScript(const FSSpec& file, short mode);
    CAppleScript(const CAppleScript&) = delete;
    CAppleScript& operator=(const CAppleScript&) = delete;
    virtual ~CAppleScript();

    virtual void Execute();
    // A new handle (the caller owns it) with the compiled script; null when there is none.
    virtual Handle GetScript() const;
    // Fills in the details of the last error; answers the failure of asking for them.
    virtual OSErr GetAppleScriptError();
    virtual const AEDesc& GetAppleScript() const { return mSource.desc; }
    virtual void GetReply(AEDesc* out, DescType type, long mode);
    virtual void GetReplyText(char* buffer, long size);
    virtual SInt32 GetReplyInt32();
    virtual bool GetReplyBoolean();

    short ErrorNumber() const { return mErrorNumber; }
    const PString& ErrorText() const { return mErrorText; }

    // Asked while a script runs: -128 (user cancelled) stops it when Escape, or Command and
    // period, are held down.
    static OSErr ActiveProc(long refCon);

    static short fgLastError;
    static PString fgLastErrorStr;

private:
    void Initialize(short mode);
    void ClearErrors();
    // The system's scripting component; raises 'nilP', there being none.
    static void OpenScriptingComponent();

    // Owned, so that a constructor that fails after reading the source frees it.
    struct OwnedDesc {
        AEDesc desc;
        OwnedDesc() = default;
        OwnedDesc(const OwnedDesc&) = delete;
        OwnedDesc& operator=(const OwnedDesc&) = delete;
        ~OwnedDesc() { AEDisposeDesc(&desc); }
    };

    OwnedDesc mSource;
    std::string mCompiled; // the compiled script's stored bytes
    UInt32 mResult = 0;
    short mErrorNumber = 0;
    PString mErrorText;
    short mMode = 0;
    long mErrorEnd = 0;
    long mErrorStart = 0;
};
