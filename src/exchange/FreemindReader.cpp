#include "exchange/FreemindReader.h"

#include "app/Prefs.h"
#include "exchange/ImportWalk.h"
#include "foundation/Change.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest label size that font sizes are taken relative to.
constexpr int kSmallestBase = 9;

} // namespace

FreemindReader::FreemindReader(Node* parent) : mParent(parent) {}

void FreemindReader::HandleErrors(bool show) { XMLReader::HandleErrors(show && mShowErrors); }

bool FreemindReader::Finish() {
    const XMLItem* map = GetRoot();
    if (map == nullptr)
        return false;
    StChanges batch(mParent);
    DoMap(map);
    return true;
}

void FreemindReader::DoMap(const XMLItem* map) {
    const XMLItem* top = map->First("node");
    if (top == nullptr)
        Throw_(err_NilPointer);
    DoOutline(top, mParent, nullptr);
    ImportWalk::Arrange(mParent);
}

Node* FreemindReader::DoOutline(const XMLItem* node, Node* parent, Node* after) {
    if (node == nullptr)
        Throw_(err_NilPointer);
    const ImportWalk walk(
        [this](const XMLItem* element, Node* into, Node* previous) -> Node* {
            if (element->Is("node"))
                return MakeNote(element, into, previous);
            if (element->Is("font"))
                DoFont(element, into);
            return nullptr;
        },
        [](const XMLItem*, Node* note) {
            ImportWalk::Arrange(note);
            if (note->HasChildren()) {
                note->SetDouble("Width", kContainerSize);
                note->SetDouble("Height", kContainerSize);
            }
        });
    return walk.Walk(node, parent, after);
}

Node* FreemindReader::MakeNote(const XMLItem* node, Node* parent, Node* after) {
    Node* note = ImportWalk::NewNote(parent, after);

    note->SetName(MakeName(node->Get("TEXT")));
    if (const std::string& background = node->Get("BACKGROUND_COLOR"); !background.empty())
        note->SetColor(background);
    if (const std::string& colour = node->Get("COLOR"); !colour.empty())
        note->Set("NameColor", colour);
    return note;
}

void FreemindReader::DoFont(const XMLItem* font, Node* note) {
    if (note == nullptr)
        return;
    if (const std::string& face = font->Get("FONT"); !face.empty())
        note->Set("NameFont", face);
    if (!font->Get("BOLD").empty())
        note->SetBoolean("NameBold", true);
    // A font without a size leaves the sizes as they are.
    if (!font->Has("SIZE"))
        return;
    const Hypertext* hypertext = note->GetHypertext();
    const Prefs* prefs = hypertext ? hypertext->GetPreferences() : Prefs::Get();
    const int base = std::max(prefs->GetMapLabelSize(), kSmallestBase);
    const double percent = std::round(font->GetDouble("SIZE") * 100.0 / base);
    note->SetDouble("MapTextSize", percent);
    note->SetDouble("OutlineTextSize", percent);
}
