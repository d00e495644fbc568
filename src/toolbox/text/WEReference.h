#pragma once
// The styled-text engine's entry points over an instance reference, as the text panes call
// them. Offsets count UTF-16 code units; results are the engine's status codes.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/text/Engine.h"

struct OpaqueWEReference final : toolbox::text::Engine {
    using Engine::Engine;
};
using WEReference = OpaqueWEReference*;
using WEFluxUPP = toolbox::text::Engine::FluxProc;

OSErr WENew(UInt32 features, WEReference* outWE);
void WEDispose(WEReference we);

SInt8 WEGetChar(SInt32 offset, WEReference we);
SInt32 WEGetTextLength(WEReference we);
OSErr WEStreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32 options, Handle out,
                    WEReference we);
OSErr WEPut(SInt32 start, SInt32 end, const void* text, SInt32 length, UInt32 encoding,
            UInt32 options, UInt32 flavorCount, const OSType* flavorTypes, const Handle* flavors,
            WEReference we);
OSErr WEUseText(Handle text, WEReference we);
OSErr WEUseStyleScrap(Handle styl, WEReference we);
OSErr WEChangeCase(SInt16 toCase, WEReference we);
OSErr WEDelete(WEReference we);
OSErr WEKey(char16_t unit, UInt16 modifiers, WEReference we);
void WEGetSelection(SInt32* start, SInt32* end, WEReference we);
void WESetSelection(SInt32 start, SInt32 end, WEReference we);

OSErr WEGetOneAttribute(SInt32 offset, OSType tag, void* value, std::size_t size, WEReference we);
OSErr WESetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value, std::size_t size,
                        WEReference we);
OSErr WESetAttributes(SInt32 start, SInt32 end, UInt32 count, const OSType* tags,
                      const void* const* values, const std::size_t* sizes, WEReference we);
OSErr WEMatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize, UInt32 count,
                        const void* values, Boolean* present, Boolean* continuous, WEReference we);
OSErr WESetTSMHilite(SInt32 start, SInt32 end, SInt16 style, WEReference we);
SInt32 WECountRuns(WEReference we);
SInt32 WEOffsetToRun(SInt32 offset, WEReference we);
void WEGetRunRange(SInt32 run, SInt32* start, SInt32* end, WEReference we);

// The word around the offset: a run of letters and digits, else the one unit there.
void WEFindWord(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we);
// The paragraph around the offset: from after the CR before it to after its own CR.
void WEFindParagraph(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we);
OSErr WEFind(const char* key, SInt32 keyLength, UInt32 encoding, UInt32 options, SInt32 start,
             SInt32 end, SInt32* foundStart, SInt32* foundEnd, WEReference we);
OSErr WEFindNextObject(SInt32 offset, SInt32* found, OSType* type, WEReference we);
OSErr WEInsertObject(OSType type, Handle data, Point size, WEReference we);

OSErr WEUndo(WEReference we);
OSErr WERedo(WEReference we);
void WEClearUndo(WEReference we);
SInt16 WEGetUndoInfo(Boolean* redo, WEReference we);
SInt16 WEGetIndUndoInfo(SInt32 index, WEReference we);
Boolean WEIsTyping(WEReference we);
OSErr WEBeginAction(WEReference we);
OSErr WEEndAction(SInt16 kind, WEReference we);
UInt32 WEGetModCount(WEReference we);
void WEResetModCount(WEReference we);

OSErr WECut(WEReference we);
OSErr WECopy(WEReference we);
OSErr WEPaste(WEReference we);
OSErr WEPasteFromPasteboard(UInt32 options, WEReference we);
Boolean WECanPaste(WEReference we);

OSErr WEGetInfo(OSType selector, void* value, WEReference we);
OSErr WESetInfo(OSType selector, const void* value, WEReference we);
OSErr WEGetUserInfo(OSType tag, SInt32* value, WEReference we);
OSErr WESetUserInfo(OSType tag, SInt32 value, WEReference we);
SInt16 WEFeatureFlag(SInt16 feature, SInt16 action, WEReference we);
