/*
 * Answers map-setting queries from three sources: the view's map pane for zoom and expansion, the
 * preferences for fonts and links, and the parent note for the background colour. The view, pane
 * and preferences may each be null, and every getter then falls back to a fixed default. Magnify
 * and Shrink go through the virtual CanMagnify, CanShrink and SetScale, so a derived policy can
 * change the limits.
 */
#include "views/MapPolicy.h"

#include "app/Prefs.h"
#include "map/pane/MapPane.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"

namespace {

constexpr int kDefaultLabelSize = 9;
constexpr int kApplicationFont = 1;

} // namespace

const Prefs* MapPolicy::GetPreferences() const { return mView ? mView->GetPreferences() : nullptr; }

MapPane* MapPolicy::GetPane() const { return mView ? mView->GetMapPane() : nullptr; }

PColor MapPolicy::MapBackgroundColor() const {
    const Node* parent = mView ? mView->GetParentNode() : nullptr;
    const Prefs* prefs = GetPreferences();
    // Without preferences the answer is white even if the parent note has a colour of its own.
    if (!prefs || !parent)
        return PColor::White();
    if (parent->HasAttribute("MapBackgroundColor"))
        return parent->GetColor("MapBackgroundColor");
    return PColor(prefs->mMapBackgroundColor);
}

int MapPolicy::GetTextSize() const {
    // Zero means no size was set, so the preference decides.
    if (mTextSize != 0)
        return mTextSize;
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->GetMapLabelSize() : kDefaultLabelSize;
}

int MapPolicy::Font() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? Prefs::GetFontNumber(prefs->mMapFont) : kApplicationFont;
}

void MapPolicy::PrepareToDraw() const {
    if (!GetQDPort())
        return;
    TextFont(SInt16(Font()));
    TextSize(SInt16(GetTextSize()));
}

int MapPolicy::GetScale() const {
    const MapPane* pane = GetPane();
    return pane ? pane->GetScaleSetting() : 1;
}

void MapPolicy::SetScale(int scale) {
    if (MapPane* pane = GetPane())
        pane->SetScale(scale, true);
    if (LPopupButton* button = mView ? mView->GetScaleButton() : nullptr) {
        // The zoom step doubles as the menu item number: step 3 shows the text of item 3. The step
        // is not range-checked here.
        if (const LMenu::Item* item =
                button->GetMenu() ? button->GetMenu()->GetItem(SInt16(scale)) : nullptr)
            button->SetUTF8Descriptor(item->text);
        button->SetCurrentMenuItem(SInt16(scale));
    }
}

bool MapPolicy::DrawingLinks() const {
    const Prefs* prefs = GetPreferences();
    return prefs && prefs->mMapShowLinks != 0;
}

void MapPolicy::Magnify() {
    if (CanMagnify())
        SetScale(GetScale() + 1);
}

void MapPolicy::Shrink() {
    if (CanShrink())
        SetScale(GetScale() - 1);
}

// The virtual getter writes straight into the member. In this class that copies the member onto
// itself; an override can fetch the live position.
void MapPolicy::UpdateScrollPosition() { GetMapScrollPosition(mScrollPosition); }

bool MapPolicy::IsExpanded(const Node* note) const {
    const MapPane* pane = GetPane();
    return pane && pane->IsExpanded(note);
}

void MapPolicy::ExpandNode(Node* note, bool expand) {
    if (MapPane* pane = GetPane())
        pane->ExpandNode(note, expand, false);
}

int MapPolicy::CollapsedNodes(NodeVector& notes) const { return Containers(notes, false); }

int MapPolicy::ExpandedNodes(NodeVector& notes) const { return Containers(notes, true); }

int MapPolicy::Containers(NodeVector& notes, bool expanded) const {
    const MapPane* pane = GetPane();
    Node* parent = mView ? mView->GetParentNode() : nullptr;
    if (!pane || !parent)
        return 0;
    // Counts only what this call appends; notes already in the vector stay. The parent itself is
    // tested too, and the walk goes on inside collapsed containers, so with a collapsed A holding
    // a collapsed container B, CollapsedNodes reports both.
    int added = 0;
    // The walk ends where the parent's descendants end: no note asks after its ancestors.
    const Node* end = parent->AfterDescendants();
    for (Node* n = parent; n && n != end; n = n->Next())
        if (n->HasChildren() && pane->IsExpanded(n) == expanded) {
            notes.push_back(n);
            ++added;
        }
    return added;
}
