/*
 * Joins two ends, tells the document's link manager when an end changes or the link is destroyed,
 * and fills the link's file record. Each end is held together with its note, and the setters
 * update both before the manager hears of it. Hit tests and visibility are worked out from the
 * ends on each call. Editing works on a LinkRecord, and changes reach the link or the document
 * only as actions posted to a commander.
 */
#include "model/Link.h"

#include "actions/DeleteLinkAction.h"
#include "actions/LinkEditAction.h"
#include "hypertext/Hypertext.h"
#include "model/FgvPicDes.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Linked.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "platform/SRect.h"
#include "toolbox/framework/LException.h"

#include <algorithm>

const std::string Link::kPrototype = "prototype";
int Link::sCount = 0;

namespace {

Node* AsNode(Linked* end) { return end ? end->LinkedNote() : nullptr; }

// The panes and messages of the link dialog.
constexpr long kTypeField = 100;
constexpr long kGuardField = 101;
constexpr long kSourceName = 20;
constexpr long kDestName = 21;
constexpr long kDeleteButton = 3;
constexpr MessageT kDeleteMessage = 3;

std::string EndName(const Linked* end) { return end ? end->Name() : std::string(); }

} // namespace

Link::Link(Hypertext* document, const char* name, const char* guard, Linked* source, Linked* dest)
    : mDocument(document), mName(name ? name : ""), mSourceNode(AsNode(source)),
      mDestNode(AsNode(dest)), mSource(source), mDest(dest) {
    if (guard && *guard)
        Put(&Extras::guard, guard);
    ++sCount;
}

// Extras are allocated only for the first text that is not empty. Once they exist an empty text is
// stored too, which is how a field is cleared.
void Link::Put(std::string Extras::*field, const std::string& text) {
    if (!mExtras && text.empty())
        return;
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    (*mExtras).*field = text;
}

Link::~Link() {
    if (mDocument) {
        // The manager is told while the ends are still set, before the fields below are cleared.
        if (LinkManager* links = mDocument->Links())
            links->Remove(this);
    }
    mDocument = nullptr;
    mSource = mDest = nullptr;
    mSourceNode = mDestNode = nullptr;
    --sCount;
}

void Link::GetFablegroveLinkData(FgvLinkStruct& out) const {
    // Both ends are checked before anything is written, so a link that lacks one throws and leaves
    // the record untouched.
    const Linked* source = ThrowIfNil_(Source());
    const Linked* dest = ThrowIfNil_(Dest());
    out.sourceID = UInt32(source->GetFablegroveID());
    out.sourceCreator = FgvRecord::FromUTF8(source->Creator(), FgvCellStruct::kCreatorWidth);
    // An anchor beyond the 16-bit fields is held at their limit, never wrapped.
    const auto field = [](long n) { return SInt16(std::clamp<long>(n, -32768, 32767)); };
    // A start of 40000 is stored as 32767; a plain cast would have turned it into -25536.
    out.sourceStart = field(GetSourceStart());
    out.sourceLength = field(GetSourceLength());
    out.destID = UInt32(dest->GetFablegroveID());
    out.destCreator = FgvRecord::FromUTF8(dest->Creator(), FgvCellStruct::kCreatorWidth);
    out.destStart = field(GetDestStart());
    out.destLength = field(GetDestLength());
    out.graphicRect = *GetGraphicRect().GetMacRect();
}

void Link::SetSource(Linked* end) {
    // The old end is kept for the manager, which could no longer learn it from the link after the
    // assignment.
    Linked* old = mSource;
    mSource = end;
    mSourceNode = AsNode(end);
    EndChanged(old, end);
}

void Link::SetDest(Linked* end) {
    Linked* old = mDest;
    mDest = end;
    mDestNode = AsNode(end);
    EndChanged(old, end);
}

void Link::EndChanged(const Linked* old, const Linked* end) {
    // The per-end lists of a listed link's old and new ends no longer hold.
    if (mDocument && old != end) {
        if (LinkManager* links = mDocument->Links())
            links->EndChanged(this, old, end);
    }
}

bool Link::StartsAt(const Linked* end) const {
    // The source is tested separately because IsHidden answers false for a link without one. A
    // hidden link starts nowhere.
    if (!end || !Source() || IsHidden())
        return false;
    return end == Source();
}

bool Link::EndsAt(const Linked* end) const {
    if (!end || !Dest() || IsHidden())
        return false;
    return end == Dest();
}

bool Link::IsTextLinkFor(long offset) const {
    // Both bounds count as inside, so an offset equal to the source end still hits.
    return IsTextLink() && GetSourceStart() <= offset && offset <= GetSourceEnd();
}

bool Link::IsGraphicLinkFor(long offset) const {
    // The shift by one moves the hit range down: a link whose source starts at 10 is hit from
    // offset 9 on.
    return IsGraphicLink() && IsTextLinkFor(offset + 1);
}

bool Link::IsHidden() const {
    const Linked* source = Source();
    if (!source)
        return false;
    if (source->IsHidden())
        return true;
    // A web link is decided by its source alone, so this has to come before the destination test,
    // which hides any other link that lacks a destination.
    if (IsWebLink())
        return false;
    const Linked* dest = Dest();
    return !dest || dest->IsHidden();
}

std::string Link::FullName() const {
    std::string name = Name();
    return name.empty() ? "---" : name;
}

void Link::BeTextLink(long sourceStart, long sourceLength, long destStart, long destLength) {
    SetSourceStart(sourceStart);
    SetSourceLength(sourceLength);
    SetDestStart(destStart);
    SetDestLength(destLength);
}

void Link::BeGraphicLink(long sourceStart, long sourceLength, long destStart, long destLength,
                         const Rect& rect) {
    BeTextLink(sourceStart, sourceLength, destStart, destLength);
    SetGraphicRect(rect);
}

// The dialog changes only the record, and the link is altered through the posted action. With no
// commander, OK still answers true but nothing is posted.
bool Link::Edit(LCommander* commander) {
    LinkRecord record(this);
    if (!Edit(commander, record))
        return false;
    if (commander)
        commander->PostAction(
            new LinkEditAction(this, record.mName.c_str(), record.mGuard.c_str(), record.mStyle));
    return true;
}

bool Link::Edit(LCommander* commander, LinkRecord& record) {
    return DoEdit(commander, this, record);
}

bool Link::DoEdit(LCommander* commander, Link* link, LinkRecord& record) {
    PDialog dialog(kEditDialog, commander);
    // A null link is allowed and leaves Delete disabled, as does a source that is missing or
    // cannot be edited.
    dialog.Enable(kDeleteButton, link && record.mSource && record.mSource->CanEdit());
    dialog.SetUTF8EditText(kGuardField, record.mGuard);
    dialog.SetUTF8EditText(kTypeField, record.mName);
    dialog.SetUTF8StaticText(kSourceName, EndName(record.mSource));
    dialog.SetUTF8StaticText(kDestName, EndName(record.mDest));
    dialog.SelectAll(kGuardField);
    dialog.SelectAll(kTypeField);
    dialog.LatentSub(kTypeField);
    dialog.Show();

    for (;;) {
        switch (dialog.DoDialog()) {
        case msg_Cancel:
            return false;
        case kDeleteMessage:
            // Delete answers false like Cancel, so that Edit does not post an edit of a link that
            // is being deleted.
            if (link && commander)
                commander->PostAction(new DeleteLinkAction(link));
            return false;
        case msg_OK:
            // The record is written only on OK; after Cancel or Delete it holds what it held
            // before. Other messages keep the dialog running.
            record.mGuard = dialog.GetUTF8EditText(kGuardField);
            record.mName = dialog.GetUTF8EditText(kTypeField);
            return true;
        default:
            break;
        }
    }
}
