/*
 * Fills the edit fields from the list's selected link and turns their contents back into a single
 * LinkEditAction. UpdateEditFields also records which style item it displayed and whether that
 * item matched the link; ChangeSelectedLink reads that record, so the fields must have been filled
 * for the same link beforehand. Choosing a type from the pop-up only rewrites the type field, and
 * the link stays as it is until the action is posted.
 */
#include "windows/secondary/CLinkView.h"

#include "actions/LinkEditAction.h"
#include "document/HypertextDoc.h"
#include "document/LinkTypes.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Link.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontListen.h"
#include "windows/secondary/CLinkList.h"

#include <algorithm>
#include <memory>

namespace {

// Items 3 to 6 of the style pop-up, as style codes 1 to 4 read them.
constexpr unsigned long kItemStyles[] = {LinkStyle::kLinear, LinkStyle::kCurved,
                                         LinkStyle::kLinear | LinkStyle::kBold,
                                         LinkStyle::kCurved | LinkStyle::kBold};
constexpr SInt16 kFirstStyleItem = 3;

} // namespace

CLinkView::~CLinkView() = default;

void CLinkView::RegisterClass() {
    // The static lets the window and list classes register once; the base class's registration and
    // the maker below run at each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CLinkView>(r, super);
            });
        CLinkList::RegisterClass();
        return true;
    }();
    (void)registered;
    LinkView::RegisterClass();
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateLinkView(hypertext, note,
                                                     static_cast<LCommander*>(document));
                           });
}

CLinkView* CLinkView::CreateLinkView(Hypertext* hypertext, Node* note, LCommander* commander) {
    return static_cast<CLinkView*>(Make(hypertext, note, commander, class_ID, CLinkList::class_ID));
}

// The whole style value is compared, so linear with bold gives item 5, while a style with any
// further bit matches nothing. Answer 1 therefore covers both a normal style and one the table
// lacks, and the caller has to tell them apart.
SInt16 CLinkView::StyleItem(const LinkStyle& style) {
    for (SInt16 i = 0; i < SInt16(std::size(kItemStyles)); ++i)
        if (style.AsInt() == kItemStyles[i])
            return SInt16(kFirstStyleItem + i);
    return 1;
}

// Items 3 to 6 give codes 1 to 4. Items 1 and 2 both give 0, the clamp keeping item 1 from
// becoming -1.
LinkStyle CLinkView::StyleForItem(SInt32 item) { return LinkStyle(std::max<SInt32>(0, item - 2)); }

void CLinkView::FinishCreateSelf() {
    LinkView::FinishCreateSelf();
    // This window has no use for guards: links are followed whatever they say.
    ShowPane(kGuardID, false);
    ShowPane(kGuardLabelID, false);
    // With no guard field to read, ChangeSelectedLink passes on the link's own guard.
    mGuard = nullptr;
    mTypePopup = Get<LPopupButton>(kTypePopupID);
    mChange->Disable();
    if (mTypePopup)
        mTypePopup->Disable();
    ListenToControl(kTypePopupID);
}

void CLinkView::ListenToMessage(MessageT message, void* param) {
    if (message == kTypePopupID) {
        DoLinkTypeButton();
        return;
    }
    LinkView::ListenToMessage(message, param);
}

void CLinkView::DoLinkTypeButton() {
    if (mTypePopup)
        SetUTF8EditText(pathPaneID, GetUTF8PopupButtonChoice(kTypePopupID));
}

void CLinkView::UpdateEditFields() {
    const Link* link = mList->SelectedLink();
    if (!link) {
        if (mTypePopup)
            mTypePopup->Disable();
        mChange->Disable();
        FillField(pathPaneID, std::string());
        FillField(kTitleID, std::string());
        FillField(kClassID, std::string());
        return;
    }
    mChange->Enable();
    ThrowIfNil_(mType);
    if (mTypePopup)
        mTypePopup->Enable();
    Hypertext* hypertext = GetHypertext();
    if (LinkTypes* types = hypertext ? hypertext->GetLinkTypes() : nullptr) {
        // A message from the pop-up while its menu is rebuilt would reach DoLinkTypeButton and
        // overwrite the type field, so listening is off until this block ends.
        const StDontListen quiet(this);
        types->BuildMenu(mTypePopup, link->Label());
    }
    FillField(pathPaneID, link->Name());
    const bool web = link->IsWebLink();
    FillField(kURLID, web ? link->URL() : std::string());
    FillField(kTargetID, web ? link->Target() : std::string());
    if (LPane* group = GetPane(kWebGroupID))
        web ? group->Enable() : group->Disable();
    FillField(kTitleID, link->Title());
    FillField(kClassID, link->GetCSSClass());
    const LinkStyle own = link->GetStyleImmediate();
    mShownStyleItem = StyleItem(own);
    // False only when item 1 is displayed for a style that is not normal, that is, when the pop-up
    // does not tell the link's real style.
    mStyleShown = own.IsNormal() || mShownStyleItem != 1;
    {
        const StDontListen quiet(this);
        SelectPopupButtonChoice(styleID, int(mShownStyleItem));
    }
    mChange->Enable();
}

void CLinkView::ChangeSelectedLink() {
    Link* link = mList->SelectedLink();
    if (!link)
        return;
    ThrowIfNil_(mType);
    Hypertext* hypertext = GetHypertext();
    LinkTypes* types = hypertext ? hypertext->GetLinkTypes() : nullptr;
    const std::string typed = FieldText(pathPaneID);
    // The typed label is resolved to a link type, whose name goes into the action; without a type
    // table the text is used as typed.
    const std::string type = types ? types->GetForLabel(typed, true).Name() : typed;
    const bool web = link->IsWebLink();
    // For a link that is not a web link, the address and target are posted empty, whatever the
    // fields hold.
    const std::string url = web ? FieldText(kURLID) : std::string();
    const std::string target = web ? FieldText(kTargetID) : std::string();
    const SInt32 item = GetCurrentMenuItem(styleID);
    // Take a link whose style has no item, so the pop-up shows 1. Left at 1, the link's own style
    // is posted again; changed to item 4, StyleForItem gives code 2. Converting item 1 without
    // this test would reset such a style to code 0 on an edit of, say, the title alone.
    const LinkStyle style =
        !mStyleShown && item == mShownStyleItem ? link->GetStyleImmediate() : StyleForItem(item);
    PostAction(new LinkEditAction(link, type, link->Guard(), url, target, FieldText(kTitleID),
                                  FieldText(kClassID), style));
}

// The comma expression makes RegisterClass run during static initialisation, with no explicit call
// needed.
[[maybe_unused]] const bool sCLinkViewRegistered = (CLinkView::RegisterClass(), true);
