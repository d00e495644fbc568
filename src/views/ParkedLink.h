#pragma once
// A link parked on a palette between windows: kept across documents until it is replaced or
// cleared, and let go of as soon as its source note leaves its document or the document
// itself goes, so that it never hands out a destroyed note.

#include "model/LinkRecord.h"
#include "toolbox/framework/LBroadcaster.h"

#include <functional>

class Hypertext;
class LPane;
class Node;
class PColor;

class ParkedLink : public LListener {
public:
    // Told when the kept link is let go of because its document went.
    explicit ParkedLink(std::function<void()> lost = {});
    ~ParkedLink() override = default;

    void Set(const LinkRecord& record);
    void Clear() { Set(LinkRecord()); }
    // The kept link; an empty record once its source note or document is gone.
    const LinkRecord& Get() const;
    // The kept link's source note while it is still in its document; null otherwise.
    Node* Source() const;
    bool IsEmpty() const { return Source() == nullptr; }

    void ListenToMessage(MessageT message, void* ioParam) override;

    // Drags a copy of the link out from the centre of the button, in global coordinates, as
    // if it were being dragged out of its source note.
    static void DragOutOf(LPane& button, const LinkRecord& record);
    // Frames the inside of the button, 2 pixels in, in the colour; off redraws the button.
    static void DrawHighlight(LPane& button, bool on, const PColor& colour);
    // The theme's colour for a drop highlight.
    static PColor HighlightColor();

private:
    void Forget() const;

    // Let go of on first use after the note left; otherwise what was set.
    mutable LinkRecord mRecord;
    mutable Node* mSource = nullptr;
    mutable Hypertext* mDocument = nullptr; // heard until it goes
    std::function<void()> mLost;
};
