// Creating notes, agents and adornments in the application's documents: a property sheet,
// then an undoable action, at a free place beside the container's children.

#include "hypertext/Larch.h"

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/MakeNoteAction.h"
#include "actions/NodeSpec.h"
#include "document/Warnings.h"
#include "hypertext/SelectionPolicy.h"
#include "model/MapInterior.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "windows/secondary/CTextFind.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kGap = 0.5;
constexpr double kStepX = 3.0;
constexpr double kStepY = 1.0;
constexpr double kAdornmentSize = 5.0;

// Right of the note, else of the container's youngest child, which becomes `after`.
void BesideLastChild(Node* container, Node*& after, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    if (!after)
        after = container->YoungestSon();
    if (after) {
        after->GetPosition(x, y);
        x += after->GetWidth() + kGap;
    }
}

// The first of the places (x + 3k, y + k), k = 0, 1, 2 ..., that no visible child other than
// a separator covers, the near edges of the place counting 3 across and 1 down. Each child
// covers one run of consecutive steps, so the first free step follows from the runs in order,
// however large the children are or however many the steps; a child whose place or size is
// no finite number covers none.
void FirstFreePlace(const Node* container, double& x, double& y) {
    std::vector<std::pair<double, double>> runs;
    for (const Node* child = container->Son(); child; child = child->Brother()) {
        if (child->IsSeparator() || child->IsHidden())
            continue;
        const double left = child->GetDouble("Xpos");
        const double top = child->GetDouble("Ypos");
        const double width = child->GetDouble("Width");
        const double height = child->GetDouble("Height");
        if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
            !std::isfinite(height))
            continue;
        // Covered while top <= y + 1 + k, y + k < top + height, left <= x + 3 + 3k and
        // x + 3k < left + width.
        const double first =
            std::max(0.0, std::ceil(std::max(top - y - kStepY, (left - x - kStepX) / kStepX)));
        const double end = std::ceil(std::min(top + height - y, (left + width - x) / kStepX));
        if (end > first)
            runs.emplace_back(first, end);
    }
    std::sort(runs.begin(), runs.end());
    double steps = 0.0;
    for (const auto& [first, end] : runs) {
        if (first > steps)
            break;
        steps = std::max(steps, end);
    }
    x += kStepX * steps;
    y += kStepY * steps;
}

} // namespace

void Larch::CreateAt(int kind, Node* container, double x, double y, bool separator,
                     bool separatorChoice) {
    ThrowIfNil_(container);
    if (!CanEdit())
        return;
    switch (kind) {
    case 0:
        CreateNote(container, x, y, separator, separatorChoice);
        break;
    case 1:
        CreateAgent(container, x, y);
        break;
    case 2:
        CreateAdornment(container, x, y);
        break;
    case 3:
        CreateNote(container, x, y, true, true);
        break;
    default:
        break;
    }
}

void Larch::CreateAt(int kind, Node* container, Node* after, bool separator, bool separatorChoice) {
    ThrowIfNil_(container);
    if (!CanEdit())
        return;
    if (after == container)
        after = nullptr;
    switch (kind) {
    case 0:
        CreateNote(container, after, separator, separatorChoice);
        break;
    case 1:
        CreateAgent(container, after);
        break;
    case 2:
        CreateAdornment(container, after);
        break;
    case 3:
        CreateNote(container, after, true, true);
        break;
    default:
        break;
    }
}

void Larch::CreateNote(Node* container, Node* after, double x, double y, bool separator,
                       bool separatorChoice) {
    // Agents hold only the aliases that their query gathers.
    if (!container || container->IsAgent() || !CanEdit())
        return;
    NodeSpec sheet(this);
    if (separator)
        sheet.SetSeparator(true);
    sheet.AllowSeparator(separatorChoice);
    if (!sheet.Ask(this))
        return;
    // A name another note has, declined, is edited once more.
    if (!sheet.IsSeparator() && !Warnings::AskAboutDuplicateName(sheet.Name(), this) &&
        !sheet.Ask(this))
        return;
    SetDefaultPrototype(sheet.GetPrototype());
    if (SelectionPolicy* selection = Selection())
        selection->SetSelection(nullptr, false);
    PostAction(new MakeNoteAction(sheet, container, after, x, y));
}

void Larch::CreateNote(Node* container, Node* after, bool separator, bool separatorChoice) {
    if (!container)
        return;
    double x = 0.0;
    double y = 0.0;
    BesideLastChild(container, after, x, y);
    if (!after)
        x = container->IsRoot() ? 0.0 : -kGap * container->GetWidth();
    FirstFreePlace(container, x, y);
    // Where the container's frame shows a note of the size new notes have.
    MapInterior(container).Fit(nullptr, kStepX, kStepY, x, y);
    CreateNote(container, after, x, y, separator, separatorChoice);
}

void Larch::CreateNote(Node* container, double x, double y, bool separator, bool separatorChoice) {
    CreateNote(container, container ? container->YoungestSon() : nullptr, x, y, separator,
               separatorChoice);
}

void Larch::CreateAgent(Node* container, Node* after, double x, double y) {
    if (!container || container->IsAgent() || !CanEdit())
        return;
    AgentSpec sheet;
    sheet.SetName("agent");
    // The search last run in the find window, while that window is open.
    sheet.SetQuery(CTextFind::QueryString());
    if (!sheet.Ask(this))
        return;
    if (SelectionPolicy* selection = Selection())
        selection->SetSelection(nullptr, false);
    PostAction(new MakeAgentAction(sheet, container, after, x, y));
}

void Larch::CreateAgent(Node* container, Node* after) {
    if (!container)
        return;
    double x = 0.0;
    double y = 0.0;
    BesideLastChild(container, after, x, y);
    CreateAgent(container, after, x, y);
}

void Larch::CreateAgent(Node* container, double x, double y) {
    CreateAgent(container, container ? container->YoungestSon() : nullptr, x, y);
}

void Larch::CreateAdornment(Node* container, Node* after, double x, double y) {
    if (!container || container->IsAgent() || !CanEdit())
        return;
    AdornmentSpec sheet;
    if (!sheet.Ask(this))
        return;
    if (SelectionPolicy* selection = Selection())
        selection->SetSelection(nullptr, false);
    PostAction(
        new MakeAdornmentAction(sheet, container, after, x, y, kAdornmentSize, kAdornmentSize));
}

void Larch::CreateAdornment(Node* container, Node* after) {
    if (!container)
        return;
    double x = 0.0;
    double y = 0.0;
    BesideLastChild(container, after, x, y);
    CreateAdornment(container, after, x, y);
}

void Larch::CreateAdornment(Node* container, double x, double y) {
    CreateAdornment(container, container ? container->YoungestSon() : nullptr, x, y);
}

void Larch::DoCreate(Node* container, Node* after, HypertextView*) {
    CreateNote(container, after, false, false);
}

void Larch::DoCreate(Node* container, double x, double y, HypertextView*) {
    CreateNote(container, x, y, false, false);
}
