/*
 * Supplies what the inspector's panels share: access to the document and its selection, colour
 * bindings, and helpers for filling, enabling and hearing controls. The palette calls Install,
 * which passes on the document, joins the panel to the broadcaster and ends in the panel's own
 * Build. Changes go the other way, from a control or binding to the panel's ListenToMessage and
 * out through Post.
 */
#include "windows/secondary/InspectorViewPanel.h"

#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/ColorMenus.h"

InspectorViewPanel::InspectorViewPanel(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : LView(resource.paneID, resource.frame), EPane(this), LCommander(superCommander) {}

// The bindings stop hearing the panel's controls while those still stand.
InspectorViewPanel::~InspectorViewPanel() { mBindings.clear(); }

void InspectorViewPanel::ForHypertext(Hypertext* hypertext) {
    mHypertext = hypertext;
    for (const auto& binding : mBindings)
        binding->ForHypertext(hypertext);
}

void InspectorViewPanel::Install(LBroadcaster* broadcaster, Hypertext* hypertext) {
    // A null document leaves the panel with the one it already has; ForHypertext itself would
    // accept the null and pass it on to the bindings.
    if (hypertext != nullptr)
        ForHypertext(hypertext);
    if (broadcaster != nullptr && !broadcaster->HasListener(this))
        broadcaster->AddListener(this);
    // Last, because Build reads the selection through the document set above.
    Build();
}

void InspectorViewPanel::ListenToMessage(MessageT message, void*) {
    if (message == msg_Typeahead)
        DoTypeahead();
    else if (message == msg_NextRow)
        ScrollDown();
}

NodeVector InspectorViewPanel::Selection() const {
    const SelectionPolicy* selection = mHypertext ? mHypertext->Selection() : nullptr;
    return selection ? selection->GetSelectedCells() : NodeVector();
}

// A shared "red" shows as "normal" when the first note takes it from the default. An empty shared
// value is passed on as it is, without asking about the default.
void InspectorViewPanel::SetColorMenu(const std::string& attribute, ColorMenus* binding) {
    if (binding == nullptr)
        return;
    const NodeVector selection = Selection();
    std::string value = selection.SharedValue(attribute);
    if (!value.empty() && !selection.empty() && selection[0] &&
        selection[0]->UsesDefault(attribute))
        value = "normal";
    binding->Set(value);
}

void InspectorViewPanel::ListenTo(long paneID) {
    if (auto* control = Get<LBroadcaster>(paneID))
        if (!control->HasListener(this))
            control->AddListener(this);
}

void InspectorViewPanel::Show() {
    // Panels that share a slot keep their own frames, as stretching each to the full size would
    // lay one over the other.
    if (const LView* enclosing = GetSuperView(); enclosing && enclosing->GetSubPanes().size() == 1) {
        const Rect frame = enclosing->GetFrame();
        ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top));
    }
    LView::Show();
}

ColorMenus* InspectorViewPanel::MakeColorBinding(long colourPane, long modifierPane,
                                                 long swatchPane) {
    // The document may still be null when a panel makes its binding; ForHypertext supplies it
    // later.
    auto binding = std::make_unique<ColorMenus>(*this, mHypertext, colourPane, modifierPane,
                                                swatchPane);
    binding->AddListener(this);
    mBindings.push_back(std::move(binding));
    // The pointer stays valid as more bindings are added, because the vector moves its unique_ptrs
    // and not the objects they own.
    return mBindings.back().get();
}

void InspectorViewPanel::EnableAll(std::initializer_list<long> panes, bool on) {
    for (const long id : panes) {
        LPane* pane = GetPane(id);
        // An id with no pane in the layout is skipped.
        if (pane == nullptr)
            continue;
        if (on)
            pane->Enable();
        else
            pane->Disable();
    }
}

void InspectorViewPanel::ListenToAll(std::initializer_list<long> panes) {
    for (const long id : panes)
        ListenTo(id);
}

void InspectorViewPanel::SelectItemOrFirst(long popup, const std::string& value) {
    if (value.empty())
        SelectPopupButtonChoice(popup, 1);
    else
        SelectUTF8PopupButtonChoice(popup, value);
}

bool InspectorViewPanel::ChosenColor(ColorMenus* binding, std::string& value) {
    if (binding == nullptr)
        return false;
    value = binding->Get();
    if (value != "custom")
        return true;
    // Puts the selection's own colour back in the menus in place of "custom". The caller must
    // ignore value here, as it still holds that word.
    Build();
    return false;
}

void InspectorViewPanel::Post(LAction* action) { PostAction(action); }
