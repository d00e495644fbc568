/*
 * Implements a link that keeps little of its own and asks its document's link types for the rest.
 * Label, colour, style and visibility go through GetType on every call, so a changed type shows at
 * once, and each has a fallback for a link without document or types. The editor works on a
 * LinkRecord and not on the link: its caller applies the record when DoEdit answers true.
 */
#include "document/CLink.h"

#include "actions/DeleteLinkAction.h"
#include "document/LinkTypes.h"
#include "hypertext/Hypertext.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Linked.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "platform/SRect.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"

#include <algorithm>

namespace {

std::string EndName(const Linked* end) { return end ? end->Name() : std::string(); }

// Items of the style popup: 1 the type's style, 2 a separator, then LinkStyle(item - 2).
constexpr int kTypeStyleItem = 1;
constexpr int kFirstStyleItem = 3;
constexpr int kLastStyleItem = 6;

// Items 3 to 6 stand for LinkStyle 1 to 4. The result is 0 for a style that matches none of them,
// which DoEdit uses to tell that the popup cannot show it.
int StyleItemFor(const LinkStyle& style) {
    if (style.IsNormal())
        return kTypeStyleItem;
    for (int item = kFirstStyleItem; item <= kLastStyleItem; ++item)
        if (LinkStyle(item - 2) == style)
            return item;
    return 0;
}

} // namespace

void CLink::SetCSSClass(const std::string& cssClass) {
    if (cssClass.empty())
        mCSSClass.reset();
    else
        mCSSClass = std::make_unique<std::string>(cssClass);
}

CLink::CLink(const LinkRecord& record) : AnchoredLink(record), mStyle(StyleBits(record.mStyle)) {
    // Named with its class because a constructor does not dispatch to overrides of later classes.
    // It raises for a null source, before anything is listed with the link manager.
    CLink::SetSource(record.mSource);
    SetDest(record.mDest);
    // Target and title are taken over only along with a URL; a record without one loses them here.
    if (!record.mURL.empty()) {
        SetURL(record.mURL);
        SetTarget(record.mTarget);
        SetTitle(record.mTitle);
    }
    if (!record.mCSSClass.empty())
        mCSSClass = std::make_unique<std::string>(record.mCSSClass);
    // Listing comes last, so the link manager receives a link whose ends, URL and class are
    // already set. Without a document or manager the link stays unlisted.
    if (Hypertext* document = GetHypertext()) {
        if (LinkManager* links = document->Links())
            links->Add(this);
    }
}

// The copy goes through the record constructor, so it needs a source and lists itself with the
// link manager like a new link.
Link* CLink::Clone() const { return new CLink(LinkRecord(this)); }

void CLink::SetSource(Linked* end) {
    ThrowIfNil_(end);
    Link::SetSource(end);
    if (IsPrototype())
        end->Set("IsPrototype", "true");
}

// On false the output is left untouched, so callers must use their fallback and not the type they
// passed in.
bool CLink::GetType(LinkType& out) const {
    Hypertext* document = GetHypertext();
    LinkTypes* types = document ? document->GetLinkTypes() : nullptr;
    if (types == nullptr)
        return false;
    out = types->Get(Name(), false);
    return true;
}

std::string CLink::Label() const {
    LinkType type;
    return GetType(type) ? type.Label() : Name();
}

PColor CLink::GetColor() const {
    LinkType type;
    return GetType(type) ? type.Color() : Link::GetColor();
}

std::string CLink::GetColorString() const {
    LinkType type;
    return GetType(type) ? type.ColorString() : Link::GetColorString();
}

const SRect& CLink::GetGraphicRect() const {
    // Static, because the method returns a reference that must outlive the call.
    static const SRect empty;
    return empty;
}

LinkStyle CLink::GetStyle() const {
    // Zero flags mean no own style, so a link cannot override its type's style with the plain one.
    if (mStyle != 0)
        return GetStyleImmediate();
    LinkType type;
    return GetType(type) ? type.Style() : LinkStyle(0);
}

bool CLink::Visible() const {
    LinkType type;
    return GetType(type) ? type.Visible() : true;
}

bool CLink::ShowLabel() const {
    LinkType type;
    return GetType(type) ? type.ShowLabel() : true;
}

bool CLink::Edit(LCommander* commander, LinkRecord& record) {
    return DoEdit(commander, this, record);
}

bool CLink::DoEdit(LCommander* commander, Link* link, LinkRecord& record) {
    // The document is found through the record's source, since there may be no link yet. Without
    // link types the popup is not filled and the typed text becomes the name as it is.
    Hypertext* document = record.mSource ? record.mSource->GetHypertext() : nullptr;
    LinkTypes* types = document ? document->GetLinkTypes() : nullptr;

    PDialog dialog(kEditDialog, commander);
    // Guards of these links always pass, so there is nothing to edit.
    dialog.ShowPane(kGuardField, false);
    dialog.ShowPane(kGuardLabel, false);
    dialog.Enable(kDeleteButton, link && record.mSource && record.mSource->CanEdit());
    if (types)
        types->BuildMenu(dialog.GetPopupButton(kTypePopup), record.mName);
    dialog.SetUTF8EditText(kTypeField, record.mName);
    dialog.SetUTF8StaticText(kSourceName, EndName(record.mSource));
    dialog.SetUTF8StaticText(kDestName, EndName(record.mDest));

    // A style the popup cannot show stays as it is unless the user picks another.
    const int startItem = StyleItemFor(record.mStyle);
    dialog.SelectPopupButtonChoice(kStylePopup, startItem != 0 ? startItem : kTypeStyleItem);

    dialog.SetUTF8EditText(kTargetField, record.mTarget);
    dialog.SetUTF8EditText(kTitleField, record.mTitle);
    dialog.SetUTF8EditText(kCSSClassField, record.mCSSClass);
    // Decided once, before the dialog opens: a link that was no web link keeps an empty URL
    // whatever the field holds.
    const bool web = record.IsWebLink();
    dialog.SetUTF8EditText(kURLField, web ? record.mURL : std::string());
    for (const PaneIDT id : {kURLField, kURLLabel})
        if (LPane* pane = dialog.GetPane(id))
            web ? pane->Enable() : pane->Disable();
    dialog.SelectAll(kTypeField);
    dialog.SelectAll(kURLField);
    dialog.LatentSub(web ? kURLField : kTypeField);
    dialog.Show();

    for (;;) {
        switch (dialog.DoDialog()) {
        case kTypePopup:
            if (types) {
                const std::string chosen = dialog.GetUTF8PopupButtonChoice(kTypePopup);
                // The choice is only copied into the text field, which is the one place OK reads
                // the type from.
                dialog.SetUTF8EditText(kTypeField, types->GetLabel(chosen));
            }
            break;
        case kDeleteButton:
            // The action is posted, not carried out here, and false tells the caller to leave the
            // record unused.
            if (link && commander)
                commander->PostAction(new DeleteLinkAction(link));
            return false;
        case msg_Cancel:
            return false;
        case msg_OK: {
            const std::string typed = dialog.GetUTF8EditText(kTypeField);
            if (types && !typed.empty())
                record.mName = types->GetForLabel(typed, true).Name();
            else
                record.mName = typed;
            record.mURL = web ? dialog.GetUTF8EditText(kURLField) : std::string();
            record.mTarget = dialog.GetUTF8EditText(kTargetField);
            record.mTitle = dialog.GetUTF8EditText(kTitleField);
            record.mCSSClass = dialog.GetUTF8EditText(kCSSClassField);
            const int item = dialog.GetCurrentMenuItem(kStylePopup);
            // Item 4 gives LinkStyle 2, and item 1 gives max(-1, 0) = 0, the type's style. When
            // the popup could not show the old style it started at item 1, so finding it still
            // there means no choice was made and the record keeps its style.
            if (startItem != 0 || item != kTypeStyleItem)
                record.mStyle = LinkStyle(std::max(item - 2, 0));
            return true;
        }
        default:
            break;
        }
    }
}
