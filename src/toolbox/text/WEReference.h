#pragma once
// The styled-text engine's entry points over an instance reference, as the text panes call
// them. Offsets count UTF-16 code units; results are the engine's status codes.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/TextView.h"

class CGContext;
class GrafPort;

namespace toolbox {
class DragReference;
}

namespace toolbox::text {
class TextPrintSession;
}

struct OpaqueWEReference final : toolbox::text::Engine {
    explicit OpaqueWEReference(UInt32 features) : Engine(features), view(*this) {}
    toolbox::text::TextView view;
};
using WEReference = OpaqueWEReference*;
using WEViewReference = toolbox::text::TextView*;
using WEFluxUPP = toolbox::text::Engine::FluxProc;
using WEPrepareViewUPP = toolbox::text::TextView::ViewProc;
using WEScrollUPP = toolbox::text::TextView::ScrollProc;
using WETSMPreUpdateUPP = toolbox::text::TextView::FilterProc;
using WEPrintSession = toolbox::text::TextPrintSession*;

// What a print session paginates into: pages of that rectangle, at its width.
struct WEPrintOptions {
    LongRect pageRect;
    SInt32 reserved[4] = {};
};

OSErr WENew(UInt32 features, WEReference* outWE);
OSErr WENew(const LongRect* destRect, const LongRect* viewRect, UInt32 features,
            WEReference* outWE);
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

// Layout and geometry, in the view's coordinates.
void WEGetDestRect(LongRect* destRect, WEReference we);
void WESetDestRect(const LongRect* destRect, WEReference we);
void WEGetViewRect(LongRect* viewRect, WEReference we);
void WESetViewRect(const LongRect* viewRect, WEReference we);
OSErr WECalText(WEReference we);
SInt32 WECountLines(WEReference we);
SInt32 WEOffsetToLine(SInt32 offset, WEReference we);
void WEGetLineRange(SInt32 line, SInt32* start, SInt32* end, WEReference we);
SInt32 WEGetHeight(SInt32 firstLine, SInt32 lastLine, WEReference we);
void WEGetPoint(SInt32 offset, SInt16 direction, LongPt* point, SInt16* lineHeight, WEReference we);
SInt32 WEGetOffset(const LongPt* point, SInt8* edge, WEReference we);
void WEFindLine(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we);
// The offset of the object whose frame holds the point; weNotFoundErr when none does.
OSErr WEGetObjectAtPoint(const LongPt* point, SInt32* offset, WEReference we);
OSErr WEGetObjectFrameAt(SInt32 offset, LongRect* frame, WEReference we);
// A new region of the range's highlight; the caller disposes it.
toolbox::Region* WEGetHiliteRgn(SInt32 start, SInt32 end, WEReference we);

// Scrolling and drawing.
void WEScroll(SInt32 hOffset, SInt32 vOffset, WEReference we);
void WEPinScroll(SInt32 hOffset, SInt32 vOffset, WEReference we);
void WESelView(WEReference we);
void WEUpdate(toolbox::Region* updateRgn, WEReference we);
// What is left to redraw since the last look, in the view's coordinates.
Boolean WETakeInvalidRect(LongRect* rect, WEReference we);
WEViewReference WEGetCurrentView(WEReference we);
WEReference WEGetViewOwner(WEViewReference view);
OSErr WEGetViewInfo(OSType selector, void* value, WEViewReference view);
OSErr WESetViewInfo(OSType selector, const void* value, WEViewReference view);

// Activity, keys and clicks.
void WEActivate(WEReference we);
void WEDeactivate(WEReference we);
Boolean WEIsActive(WEReference we);
void WEIdle(UInt32* sleepTime, WEReference we);
void WEClick(const LongPt* point, UInt16 modifiers, UInt32 clickTime, WEReference we);
UInt16 WEGetClickCount(WEReference we);
Boolean WEAdjustCursor(const LongPt* mouse, toolbox::Region* mouseRgn, WEReference we);
Boolean WEInlineSession(WEReference we);

// Printing: the text paginated at the page width.
OSErr WENewPrintSession(const WEPrintOptions* options, WEReference we, WEPrintSession* outSession);
void WEDisposePrintSession(WEPrintSession session);
SInt32 WECountPages(WEPrintSession session);
// One page, numbered from 0, at its page rectangle in the paper space of the context.
OSErr WEPrintPageWithCGContext(SInt32 page, CGContext* context, WEPrintSession session);
// One page into the port, its top left at the rectangle's (the page rectangle's when none).
OSErr WEPrintPage(SInt32 page, GrafPort* port, const Rect* pageRect, WEPrintSession session);

// Drops, from the first item of the drag, at the drag's mouse taken into the view's port.
Boolean WECanAcceptDrag(toolbox::DragReference* drag, WEReference we);
// Messages 2 (entered), 3 (inside) and 4 (left); the drop caret follows the mouse.
OSErr WETrackDrag(SInt16 message, toolbox::DragReference* drag, WEReference we);
// dragNotAcceptedErr when the text takes no drops or nothing in the item is text.
OSErr WEReceiveDrag(toolbox::DragReference* drag, WEReference we);
