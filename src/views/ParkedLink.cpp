/*
 * Holds one link record along with its source note and that note's document, and listens to the
 * document for as long as the link is held. A note's departure is noticed only on the next call to
 * Source or Get, while the document's end arrives as a message and clears the link at once.
 */
#include "views/ParkedLink.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Linkable.h"

ParkedLink::ParkedLink(std::function<void()> lost) : mLost(std::move(lost)) {}

void ParkedLink::Set(const LinkRecord& record) {
    Node* source = record.SourceNode();
    Hypertext* document = source ? source->GetHypertext() : nullptr;
    // Swapping listeners only on a change of document keeps the link registered once, however many
    // links from the same document are parked in turn.
    if (document != mDocument) {
        if (mDocument)
            mDocument->RemoveListener(this);
        if (document)
            document->AddListener(this);
        mDocument = document;
    }
    mRecord = record;
    mSource = document ? source : nullptr;
    // A source that belongs to no document cannot be watched, so the stored record loses it too.
    if (!mSource)
        mRecord.mSource = nullptr;
}

Node* ParkedLink::Source() const {
    // Only the document's own index is asked: a note that has gone is never looked at.
    if (mSource && !(mDocument && mDocument->HasNode(mSource)))
        Forget();
    return mSource;
}

const LinkRecord& ParkedLink::Get() const {
    Source();
    return mRecord;
}

void ParkedLink::Forget() const {
    if (mDocument)
        mDocument->RemoveListener(const_cast<ParkedLink*>(this));
    mDocument = nullptr;
    mSource = nullptr;
    mRecord = LinkRecord();
}

void ParkedLink::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_BroadcasterDied || ioParam != static_cast<LBroadcaster*>(mDocument))
        return;
    // The broadcaster has already let go of this listener.
    mDocument = nullptr;
    Forget();
    // Called last, when the link is already empty, so the callback may park a new one. Clearing
    // the link or losing just the note does not call it.
    if (mLost)
        mLost();
}

void ParkedLink::DragOutOf(LPane& button, const LinkRecord& record) {
    if (!record.mSource)
        return;
    LinkRecord copy = record;
    Rect frame;
    button.CalcPortFrameRect(frame);
    Point centre{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
    button.PortToGlobalPoint(centre);
    Linkable::Track(centre, copy);
}

void ParkedLink::DrawHighlight(LPane& button, bool on, const PColor& colour) {
    if (!on) {
        button.Refresh();
        if (LWindow* window = button.GetHostWindow())
            window->UpdatePort();
        return;
    }
    StGrafPortSaver savePort;
    if (!button.FocusDraw())
        return;
    PenState pen;
    GetPenState(&pen);
    RGBColor fore;
    GetForeColor(&fore);
    button.ApplyForeAndBackColors();
    Rect frame;
    button.CalcPortFrameRect(frame);
    InsetRect(&frame, 2, 2);
    // With the inset, the two-pixel pen covers the third and fourth pixels from each edge.
    PenSize(2, 2);
    PenMode(patCopy);
    const RGBColor rgb = colour.GetRGBColor();
    RGBForeColor(&rgb);
    FrameRect(&frame);
    RGBForeColor(&fore);
    SetPenState(&pen);
}

PColor ParkedLink::HighlightColor() { return PColor(toolbox::Display::Get().SelectionColor()); }
