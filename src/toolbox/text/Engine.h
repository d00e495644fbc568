#pragma once
// One styled-text engine instance, its model half: the stored text with its runs,
// paragraph formats and objects, the selection and the typing style, the features, the
// hooks and user information, undo, the flavours it streams and reads, search and case,
// and the clipboard.

#include "toolbox/text/TextModel.h"
#include "toolbox/text/UndoStack.h"

#include <functional>
#include <map>
#include <string>

namespace toolbox {
class Pasteboard;
}

namespace toolbox::text {

// Engine results.
constexpr OSErr weNotFoundErr = -9474;
constexpr OSErr weReadOnlyErr = -9476;
constexpr OSErr weCantUndoErr = -10015;
constexpr OSErr weNoClipboardErr = -102;
constexpr OSErr weBadFlavorErr = -9475;
constexpr OSErr dragNotAcceptedErr = -1857;

// Feature numbers.
enum : SInt16 {
    weFAutoScroll = 0,
    weFOutlineHilite = 2,
    weFReadOnly = 5,
    weFUndo = 6,
    weFDragAndDrop = 8,
    weFInhibitRecal = 9,
    weFInhibitRedraw = 12,
    weFTransientFontMatching = 17,
};

// Put options.
constexpr UInt32 wePutDetectRTF = 1024;
// Paste options.
constexpr UInt32 wePasteUnstyled = 1;

class Engine {
public:
    using FluxProc = void (*)(SInt32 offset, SInt32 delta, void* engine);

    // Told of every change to what the text shows: [start, oldEnd) now reads [start, newEnd);
    // `relayout` is false when only the decoration layer changed.
    using ChangeListener =
        std::function<void(SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout)>;

    // What Copy puts on the clipboard and a drag of the selection carries, in that order.
    static constexpr OSType kCopyFlavors[] = {FourCC("utf8"), FourCC("utxt"), FourCC("TEXT"),
                                              FourCC("styl"), FourCC("SOUP"), FourCC("RTF ")};

    explicit Engine(UInt32 features = 0);
    void SetChangeListener(ChangeListener listener) { mChanged = std::move(listener); }
    const RunList<SInt16>& Hilites() const { return mHilite; }

    const TextModel& Model() const { return mModel; }
    SInt32 Length() const { return mModel.Length(); }
    SInt8 GetChar(SInt32 offset) const;

    void GetSelection(SInt32& start, SInt32& end) const;
    void SetSelection(SInt32 start, SInt32 end);

    SInt16 FeatureFlag(SInt16 feature, SInt16 action);
    bool Feature(SInt16 feature) const;

    OSErr GetInfo(OSType selector, void* value) const;
    OSErr SetInfo(OSType selector, const void* value);
    OSErr GetUserInfo(OSType tag, SInt32& value) const;
    void SetUserInfo(OSType tag, SInt32 value);

    // Replaces the range with the text and its extra flavours.
    OSErr Put(SInt32 start, SInt32 end, const std::string& bytes, UInt32 encoding, UInt32 options,
              const std::vector<std::pair<OSType, std::string>>& flavors);
    OSErr StreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32 options,
                      std::string& out) const;
    OSErr Delete();
    OSErr Key(char16_t unit);
    OSErr UseText(const std::string& macRoman);
    OSErr UseStyleScrap(const std::string& styl);
    OSErr InsertObject(OSType type, const std::string& data, Point size);
    // Offsets of the next object after `offset`; weNotFoundErr at the end.
    OSErr FindNextObject(SInt32 offset, SInt32& found, const EmbeddedObject*& object) const;

    OSErr GetAttribute(SInt32 offset, OSType tag, std::string& value) const;
    OSErr SetAttributes(SInt32 start, SInt32 end,
                        const std::vector<std::pair<OSType, std::string>>& attributes);
    OSErr MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                          const std::vector<std::string>& candidates, bool& present,
                          bool& continuous) const;
    // The highlight the input method and the spelling checker draw; a decoration only.
    OSErr SetTSMHilite(SInt32 start, SInt32 end, SInt16 style);
    SInt16 TSMHiliteAt(SInt32 offset) const { return mHilite.At(offset); }
    // The style the next typed unit takes.
    CharStyle NullStyle() const;

    // The word around the offset: a run of letters, digits and apostrophes, else the one
    // unit there. With `edge` set the offset stands for the unit before it.
    void FindWord(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) const;
    // The paragraph around the offset: from after the CR before it to after its own CR.
    void FindParagraph(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) const;
    OSErr Find(const std::string& key, UInt32 encoding, UInt32 options, SInt32 start, SInt32 end,
               SInt32& foundStart, SInt32& foundEnd) const;
    OSErr ChangeCase(SInt16 toCase);

    OSErr Undo();
    OSErr Redo();
    void ClearUndo() { mUndo.Clear(); }
    SInt16 GetUndoInfo(bool& redo) const;
    SInt16 GetIndUndoInfo(SInt32 index) const { return mUndo.KindAt(index); }
    bool IsTyping() const { return mUndo.IsTyping(); }
    void BeginAction() { mUndo.BeginAction(); }
    OSErr EndAction(SInt16 kind);
    UInt32 GetModCount() const { return mModCount; }
    void ResetModCount() { mModCount = 0; }

    // The clipboard is the pasteboard given, else the display's.
    void SetPasteboard(Pasteboard* pasteboard) { mPasteboard = pasteboard; }
    OSErr Copy() const;
    OSErr Cut();
    OSErr Paste(UInt32 options = 0);
    bool CanPaste() const;
    // What a drop or paste brings: the flavours of one item.
    OSErr InsertFlavors(const std::vector<std::pair<OSType, std::string>>& flavors, UInt32 options,
                        SInt16 kind);
    // What a drag brings, put at the offset and selected: moved there from the selection as
    // one undo step (a drop onto the selection itself changes nothing), or copied.
    OSErr Drop(const std::vector<std::pair<OSType, std::string>>& flavors, SInt32 offset,
               bool moveSelection);
    // The fragment a set of flavours describes; false when none of them is text or picture.
    static bool FragmentFromFlavors(const std::vector<std::pair<OSType, std::string>>& flavors,
                                    UInt32 options, bool dropped, TextFragment& fragment);

private:
    void ReplaceRange(SInt32 start, SInt32 end, const TextFragment& with, SInt16 kind,
                      bool exactRulers);
    void Flux(SInt32 offset, SInt32 delta);
    void Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout = true);
    OSErr Replay(UndoAction action, bool toRedo);
    Pasteboard* Clipboard() const;

    TextModel mModel;
    RunList<SInt16> mHilite;
    SInt32 mSelStart = 0;
    SInt32 mSelEnd = 0;
    bool mHasTypingStyle = false;
    CharStyle mTypingStyle;
    UInt32 mFeatures;
    std::map<OSType, SInt32> mUserInfo;
    std::map<OSType, const void*> mInfo;
    FluxProc mFlux = nullptr;
    UndoStack mUndo;
    UInt32 mModCount = 0;
    bool mReplaying = false;
    Pasteboard* mPasteboard = nullptr;
    ChangeListener mChanged;
};

} // namespace toolbox::text
