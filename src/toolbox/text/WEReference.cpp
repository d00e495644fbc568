/*
 * Flat functions over an instance that is both the text engine and the owner of its view. Text,
 * style, undo and pasteboard calls go to the engine, while layout, scrolling, keys, clicks and
 * drags go to the embedded view. The wrappers turn handles and raw pointers into strings and lists
 * on the way in, and copy results out through pointers that may often be null. Apart from
 * WEDispose, calls taking an instance expect a live one from WENew and do not test it. Print
 * sessions are separate objects, created from an instance's model and disposed on their own.
 */
#include "toolbox/text/WEReference.h"

#include "toolbox/display/DragReference.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextPrintSession.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <new>

using namespace toolbox;
using namespace toolbox::text;
using toolbox::text::TextView;

namespace {

// A null handle reads as empty data, so callers need no test of their own.
std::string Bytes(Handle h) { return h == nullptr ? std::string() : HandleToString(h); }

// Replaces the whole contents of the handle, whose size becomes exactly that of the bytes; an
// empty string leaves it with size zero.
OSErr ToHandle(const std::string& bytes, Handle out) {
    if (out == nullptr)
        return nilHandleErr;
    if (OSErr err = SetHandleSize(out, bytes.size()))
        return err;
    // The master pointer is read after the resize because SetHandleSize may move the block.
    if (!bytes.empty())
        std::memcpy(*out, bytes.data(), bytes.size());
    return noErr;
}

} // namespace

// The non-throwing new yields null when the instance cannot be allocated, so on memFullErr the
// caller's reference is null rather than stale.
OSErr WENew(UInt32 features, WEReference* outWE) {
    if (outWE == nullptr)
        return paramErr;
    *outWE = new (std::nothrow) OpaqueWEReference(features);
    return *outWE == nullptr ? memFullErr : noErr;
}

// Either rectangle may be null, which leaves the view's own default in place. An allocation
// failure returns before the new instance is touched.
OSErr WENew(const LongRect* destRect, const LongRect* viewRect, UInt32 features,
            WEReference* outWE) {
    if (OSErr err = WENew(features, outWE))
        return err;
    if (viewRect != nullptr)
        (*outWE)->view.SetViewRect(*viewRect);
    if (destRect != nullptr)
        (*outWE)->view.SetDestRect(*destRect);
    return noErr;
}

// The view is a member of the instance, so any WEViewReference obtained from it dies here too. A
// null reference is harmless, as delete ignores it.
void WEDispose(WEReference we) { delete we; }

SInt8 WEGetChar(SInt32 offset, WEReference we) { return we->GetChar(offset); }
SInt32 WEGetTextLength(WEReference we) { return we->Length(); }

OSErr WEStreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32 options, Handle out,
                    WEReference we) {
    // The data is gathered in a string first, so a failed stream leaves the caller's handle as it
    // was.
    std::string bytes;
    if (OSErr err = we->StreamRange(start, end, flavor, options, bytes))
        return err;
    return ToHandle(bytes, out);
}

OSErr WEPut(SInt32 start, SInt32 end, const void* text, SInt32 length, UInt32 encoding,
            UInt32 options, UInt32 flavorCount, const OSType* flavorTypes, const Handle* flavors,
            WEReference we) {
    // Null text is accepted only with a length of zero, which makes the call a plain replacement
    // of the range by nothing.
    if (length < 0 || (length > 0 && text == nullptr))
        return paramErr;
    std::vector<std::pair<OSType, std::string>> extra;
    // The two arrays run in parallel, and if either is null no extra flavors are passed. A null
    // handle inside the array still keeps its type, paired with empty data.
    for (UInt32 i = 0; i < flavorCount && flavorTypes != nullptr && flavors != nullptr; ++i)
        extra.emplace_back(flavorTypes[i], Bytes(flavors[i]));
    return we->Put(start, end, std::string(static_cast<const char*>(text), std::size_t(length)),
                   encoding, options, extra);
}

OSErr WEUseText(Handle text, WEReference we) { return we->UseText(Bytes(text)); }
OSErr WEUseStyleScrap(Handle styl, WEReference we) { return we->UseStyleScrap(Bytes(styl)); }
OSErr WEChangeCase(SInt16 toCase, WEReference we) { return we->ChangeCase(toCase); }
OSErr WEDelete(WEReference we) { return we->Delete(); }
OSErr WEKey(char16_t unit, UInt16 modifiers, WEReference we) {
    return we->view.Key(unit, modifiers);
}

// Either output may be null when the caller wants just one end.
void WEGetSelection(SInt32* start, SInt32* end, WEReference we) {
    SInt32 s = 0, e = 0;
    we->GetSelection(s, e);
    if (start != nullptr)
        *start = s;
    if (end != nullptr)
        *end = e;
}

void WESetSelection(SInt32 start, SInt32 end, WEReference we) { we->view.SetSelection(start, end); }

OSErr WEGetOneAttribute(SInt32 offset, OSType tag, void* value, std::size_t size, WEReference we) {
    std::string bytes;
    if (OSErr err = we->GetAttribute(offset, tag, bytes))
        return err;
    // The buffer may be larger than the attribute but not smaller; the number of bytes written is
    // not reported, so the caller must know the tag's size.
    if (value == nullptr || size < bytes.size())
        return paramErr;
    std::memcpy(value, bytes.data(), bytes.size());
    return noErr;
}

OSErr WESetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value, std::size_t size,
                        WEReference we) {
    // Wraps the single value as a list of one, so both setters share the same checks and path.
    const void* values[] = {value};
    return WESetAttributes(start, end, 1, &tag, values, &size, we);
}

OSErr WESetAttributes(SInt32 start, SInt32 end, UInt32 count, const OSType* tags,
                      const void* const* values, const std::size_t* sizes, WEReference we) {
    std::vector<std::pair<OSType, std::string>> list;
    // The full list is built before the engine is called, so a null value anywhere rejects the
    // call with no attribute changed.
    for (UInt32 i = 0; i < count; ++i) {
        if (values[i] == nullptr)
            return paramErr;
        list.emplace_back(tags[i], std::string(static_cast<const char*>(values[i]), sizes[i]));
    }
    return we->SetAttributes(start, end, list);
}

OSErr WEMatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize, UInt32 count,
                        const void* values, Boolean* present, Boolean* continuous, WEReference we) {
    std::vector<std::string> candidates;
    // Candidates lie packed one after another in values: with a valueSize of 2 and a count of 3
    // they start at bytes 0, 2 and 4.
    for (UInt32 i = 0; i < count; ++i)
        candidates.emplace_back(static_cast<const char*>(values) + i * valueSize, valueSize);
    bool p = false, c = false;
    // Both flags are written even when the engine returns an error; they stay false unless it set
    // them.
    const OSErr err = we->MatchAttributes(start, end, tag, valueSize, candidates, p, c);
    if (present != nullptr)
        *present = p;
    if (continuous != nullptr)
        *continuous = c;
    return err;
}

OSErr WESetTSMHilite(SInt32 start, SInt32 end, SInt16 style, WEReference we) {
    return we->SetTSMHilite(start, end, style);
}

SInt32 WECountRuns(WEReference we) { return SInt32(we->Model().Styles().Count()); }
SInt32 WEOffsetToRun(SInt32 offset, WEReference we) {
    return SInt32(we->Model().Styles().IndexAt(offset));
}

void WEGetRunRange(SInt32 run, SInt32* start, SInt32* end, WEReference we) {
    const auto& runs = we->Model().Styles();
    // An out-of-range run is clamped to the nearest real one, which relies on the model holding at
    // least one run.
    const std::size_t i = std::size_t(std::clamp<SInt32>(run, 0, SInt32(runs.Count()) - 1));
    if (start != nullptr)
        *start = runs[i].start;
    // Runs store just their start, so a run ends where the next begins and the last ends with the
    // text. With starts 0, 5 and 9 in a text of 12 units, run 1 is 5 to 9 and run 2 is 9 to 12.
    if (end != nullptr)
        *end = i + 1 < runs.Count() ? runs[i + 1].start : we->Length();
}

void WEFindWord(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we) {
    SInt32 from = 0, to = 0;
    we->FindWord(offset, edge, from, to);
    if (start != nullptr)
        *start = from;
    if (end != nullptr)
        *end = to;
}

void WEFindParagraph(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we) {
    SInt32 from = 0, to = 0;
    we->FindParagraph(offset, edge, from, to);
    if (start != nullptr)
        *start = from;
    if (end != nullptr)
        *end = to;
}

OSErr WEFind(const char* key, SInt32 keyLength, UInt32 encoding, UInt32 options, SInt32 start,
             SInt32 end, SInt32* foundStart, SInt32* foundEnd, WEReference we) {
    // Both outputs are required here, unlike in the other range calls, because they are handed to
    // the engine by reference. An empty key passes this check and is left to the engine.
    if (key == nullptr || keyLength < 0 || foundStart == nullptr || foundEnd == nullptr)
        return paramErr;
    return we->Find(std::string(key, std::size_t(keyLength)), encoding, options, start, end,
                    *foundStart, *foundEnd);
}

OSErr WEFindNextObject(SInt32 offset, SInt32* found, OSType* type, WEReference we) {
    // These defaults reach the caller if the engine finds nothing and leaves them alone: offset -1
    // and type 0.
    SInt32 at = -1;
    const EmbeddedObject* object = nullptr;
    const OSErr err = we->FindNextObject(offset, at, object);
    if (found != nullptr)
        *found = at;
    if (type != nullptr)
        *type = object != nullptr ? object->type : 0;
    return err;
}

OSErr WEInsertObject(OSType type, Handle data, Point size, WEReference we) {
    return we->InsertObject(type, Bytes(data), size);
}

OSErr WEUndo(WEReference we) { return we->Undo(); }
OSErr WERedo(WEReference we) { return we->Redo(); }
void WEClearUndo(WEReference we) { we->ClearUndo(); }

SInt16 WEGetUndoInfo(Boolean* redo, WEReference we) {
    bool r = false;
    const SInt16 kind = we->GetUndoInfo(r);
    if (redo != nullptr)
        *redo = r;
    return kind;
}

SInt16 WEGetIndUndoInfo(SInt32 index, WEReference we) { return we->GetIndUndoInfo(index); }
Boolean WEIsTyping(WEReference we) { return we->IsTyping(); }

OSErr WEBeginAction(WEReference we) {
    we->BeginAction();
    return noErr;
}

OSErr WEEndAction(SInt16 kind, WEReference we) { return we->EndAction(kind); }
UInt32 WEGetModCount(WEReference we) { return we->GetModCount(); }
void WEResetModCount(WEReference we) { we->ResetModCount(); }

OSErr WECut(WEReference we) { return we->Cut(); }
OSErr WECopy(WEReference we) { return we->Copy(); }
// Same path as WEPasteFromPasteboard, with no options set.
OSErr WEPaste(WEReference we) { return we->Paste(0); }
OSErr WEPasteFromPasteboard(UInt32 options, WEReference we) { return we->Paste(options); }
Boolean WECanPaste(WEReference we) { return we->CanPaste(); }

OSErr WEGetInfo(OSType selector, void* value, WEReference we) {
    return we->GetInfo(selector, value);
}

OSErr WESetInfo(OSType selector, const void* value, WEReference we) {
    return we->SetInfo(selector, value);
}

OSErr WEGetUserInfo(OSType tag, SInt32* value, WEReference we) {
    // The engine writes through a reference, so null has to be refused before the call.
    if (value == nullptr)
        return paramErr;
    return we->GetUserInfo(tag, *value);
}

OSErr WESetUserInfo(OSType tag, SInt32 value, WEReference we) {
    we->SetUserInfo(tag, value);
    return noErr;
}

// Returns the setting from before the call. The view is told after the engine has acted, and
// receives that earlier state, not the new one, so it can compare the two.
SInt16 WEFeatureFlag(SInt16 feature, SInt16 action, WEReference we) {
    const SInt16 was = we->FeatureFlag(feature, action);
    we->view.FeatureChanged(feature, was != 0);
    return was;
}

namespace {

// Writes an optional output. T is deduced from both arguments, so the pointer's target and the
// value must have exactly the same type.
template <class T> void Put(T* out, const T& value) {
    if (out != nullptr)
        *out = value;
}

} // namespace

void WEGetDestRect(LongRect* destRect, WEReference we) { Put(destRect, we->view.GetDestRect()); }

void WESetDestRect(const LongRect* destRect, WEReference we) {
    if (destRect != nullptr)
        we->view.SetDestRect(*destRect);
}

void WEGetViewRect(LongRect* viewRect, WEReference we) { Put(viewRect, we->view.GetViewRect()); }

void WESetViewRect(const LongRect* viewRect, WEReference we) {
    if (viewRect != nullptr)
        we->view.SetViewRect(*viewRect);
}

OSErr WECalText(WEReference we) {
    we->view.CalText();
    return noErr;
}

SInt32 WECountLines(WEReference we) { return we->view.CountLines(); }
SInt32 WEOffsetToLine(SInt32 offset, WEReference we) { return we->view.OffsetToLine(offset); }

void WEGetLineRange(SInt32 line, SInt32* start, SInt32* end, WEReference we) {
    // The view fills locals by reference, which lets the caller pass null for either end.
    SInt32 s = 0, e = 0;
    we->view.GetLineRange(line, s, e);
    Put(start, s);
    Put(end, e);
}

SInt32 WEGetHeight(SInt32 firstLine, SInt32 lastLine, WEReference we) {
    return we->view.GetHeight(firstLine, lastLine);
}

void WEGetPoint(SInt32 offset, SInt16 direction, LongPt* point, SInt16* lineHeight,
                WEReference we) {
    LongPt p;
    SInt16 h = 0;
    we->view.GetPoint(offset, direction, p, h);
    Put(point, p);
    Put(lineHeight, h);
}

SInt32 WEGetOffset(const LongPt* point, SInt8* edge, WEReference we) {
    // Without a point the answer is offset 0, and edge is left unwritten.
    if (point == nullptr)
        return 0;
    SInt8 e = 0;
    const SInt32 offset = we->view.GetOffset(*point, e);
    Put(edge, e);
    return offset;
}

void WEFindLine(SInt32 offset, SInt16 edge, SInt32* start, SInt32* end, WEReference we) {
    SInt32 s = 0, e = 0;
    we->view.FindLine(offset, edge, s, e);
    Put(start, s);
    Put(end, e);
}

OSErr WEGetObjectAtPoint(const LongPt* point, SInt32* offset, WEReference we) {
    SInt32 at = -1;
    if (point == nullptr || !we->view.ObjectAt(*point, at)) {
        // A miss stores -1 as well as returning the error, so the caller never keeps an offset
        // from an earlier hit.
        Put(offset, SInt32(-1));
        return weNotFoundErr;
    }
    Put(offset, at);
    return noErr;
}

OSErr WEGetObjectFrameAt(SInt32 offset, LongRect* frame, WEReference we) {
    LongRect f;
    const OSErr err = we->view.GetObjectFrame(offset, f);
    // The frame is written on success only; after an error the caller's rectangle keeps its old
    // value.
    if (err == noErr)
        Put(frame, f);
    return err;
}

toolbox::Region* WEGetHiliteRgn(SInt32 start, SInt32 end, WEReference we) {
    // Copies the view's region to the heap, so the result does not follow later changes to the
    // selection or layout.
    return new toolbox::Region(we->view.HiliteRegion(start, end));
}

void WEScroll(SInt32 hOffset, SInt32 vOffset, WEReference we) { we->view.Scroll(hOffset, vOffset); }

void WEPinScroll(SInt32 hOffset, SInt32 vOffset, WEReference we) {
    we->view.PinScroll(hOffset, vOffset);
}

void WESelView(WEReference we) { we->view.SelView(); }
void WEUpdate(toolbox::Region* updateRgn, WEReference we) { we->view.Update(updateRgn); }

Boolean WETakeInvalidRect(LongRect* rect, WEReference we) {
    LongRect r;
    // When nothing is pending the caller's rectangle is untouched. A null rect still takes the
    // pending area from the view, and its bounds are then lost to the caller.
    if (!we->view.TakeInvalidRect(r))
        return false;
    Put(rect, r);
    return true;
}

WEViewReference WEGetCurrentView(WEReference we) { return &we->view; }

WEReference WEGetViewOwner(WEViewReference view) {
    // The cast is unchecked: it holds for a view embedded in an OpaqueWEReference, whose
    // constructor passes itself as the owner, and not for a view built over a bare Engine.
    return static_cast<WEReference>(&view->Owner());
}

OSErr WEGetViewInfo(OSType selector, void* value, WEViewReference view) {
    return view->GetViewInfo(selector, value);
}

OSErr WESetViewInfo(OSType selector, const void* value, WEViewReference view) {
    return view->SetViewInfo(selector, value);
}

void WEActivate(WEReference we) { we->view.Activate(); }
void WEDeactivate(WEReference we) { we->view.Deactivate(); }
Boolean WEIsActive(WEReference we) { return we->view.IsActive(); }

void WEIdle(UInt32* sleepTime, WEReference we) {
    UInt32 sleep = 0;
    we->view.Idle(sleep);
    Put(sleepTime, sleep);
}

void WEClick(const LongPt* point, UInt16 modifiers, UInt32 clickTime, WEReference we) {
    if (point != nullptr)
        we->view.Click(*point, modifiers, clickTime);
}

UInt16 WEGetClickCount(WEReference we) { return UInt16(we->view.GetClickCount()); }

// The region argument is ignored; a null mouse position answers false without asking the view.
Boolean WEAdjustCursor(const LongPt* mouse, toolbox::Region*, WEReference we) {
    return mouse != nullptr && we->view.AdjustCursor(*mouse);
}

Boolean WEInlineSession(WEReference we) { return we->view.InlineSession(); }

OSErr WENewPrintSession(const WEPrintOptions* options, WEReference we, WEPrintSession* outSession) {
    // An empty page rectangle is refused up front, as it leaves no area to paginate into.
    if (options == nullptr || outSession == nullptr || options->pageRect.IsEmpty())
        return paramErr;
    *outSession = new (std::nothrow) TextPrintSession(we->Model(), options->pageRect);
    return *outSession == nullptr ? memFullErr : noErr;
}

// Separate from WEDispose, which does not free the sessions made from an instance.
void WEDisposePrintSession(WEPrintSession session) { delete session; }

SInt32 WECountPages(WEPrintSession session) {
    return session == nullptr ? 0 : session->CountPages();
}

OSErr WEPrintPageWithCGContext(SInt32 page, CGContext* context, WEPrintSession session) {
    if (session == nullptr || context == nullptr)
        return paramErr;
    // The page lands where the options put it on the paper the context draws.
    cairo_t* cr = context->Cairo();
    const LongRect& r = session->PageRect();
    // The save and restore keep the change of coordinate space, and any state the page drawing
    // sets, from leaking into the caller's later drawing.
    cairo_save(cr);
    TextPainter::UseDownwardSpace(cr, context->GetCanvas().Height());
    // The status is held rather than returned at once, so that the restore below also runs when
    // the page fails.
    const OSErr err = session->PrintPage(page, cr, r.left, r.top);
    cairo_restore(cr);
    return err;
}

OSErr WEPrintPage(SInt32 page, GrafPort* port, const Rect* pageRect, WEPrintSession session) {
    if (session == nullptr || port == nullptr)
        return paramErr;
    OSErr err = noErr;
    // Only the top left of pageRect is used: the pages keep the size the session was made with. A
    // rectangle at (20, 30) moves the page there without scaling or repaginating it.
    const double left = pageRect != nullptr ? pageRect->left : session->PageRect().left;
    const double top = pageRect != nullptr ? pageRect->top : session->PageRect().top;
    // The lambda passes its status out through the captured err, since DrawOnPort's own result is
    // not used.
    toolbox::DrawOnPort(*port, [&](cairo_t* cr) { err = session->PrintPage(page, cr, left, top); });
    return err;
}

namespace {

// Copies the type and data of each flavor in the item's own order. Item references are looked up
// from index 1, and a drag without a first item gives an empty list.
TextView::Flavors FirstItemFlavors(const toolbox::DragReference& drag) {
    TextView::Flavors out;
    if (const auto* item = drag.FindItem(drag.GetItemReference(1)))
        for (const auto& f : item->flavors)
            out.emplace_back(f.type, f.data);
    return out;
}

} // namespace

Boolean WECanAcceptDrag(toolbox::DragReference* drag, WEReference we) {
    return drag != nullptr && we->view.CanAcceptDrag(FirstItemFlavors(*drag));
}

OSErr WETrackDrag(SInt16 message, toolbox::DragReference* drag, WEReference we) {
    if (drag == nullptr)
        return paramErr;
    // The drag reports the mouse in global coordinates, so it is converted before the view can
    // compare it with its text.
    return we->view.TrackDrag(message, we->view.GlobalToView(drag->MouseLocation()));
}

OSErr WEReceiveDrag(toolbox::DragReference* drag, WEReference we) {
    if (drag == nullptr)
        return paramErr;
    // The view gets the modifiers and whether the drag began in this process along with the data,
    // because the drag itself is not passed on.
    return we->view.ReceiveDrag(FirstItemFlavors(*drag),
                                we->view.GlobalToView(drag->MouseLocation()), drag->Modifiers(),
                                drag->IsFromThisProcess());
}
