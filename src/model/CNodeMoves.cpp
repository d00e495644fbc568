// A concrete note on the map: where it lands in a new container, the "OnAdd" actions of the
// containers and adornments it arrives in, and the smart adornments that gather notes.

#include "model/CNode.h"

#include "actions/BundleAliasAction.h"
#include "actions/BundleDuplicateAction.h"
#include "actions/BundleMoveAction.h"
#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "model/MapInterior.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <memory>
#include <vector>

void CNode::CalculateMapPosition(Node* parent, Node* after, Node* next, double& x, double& y) {
    GetPosition(x, y);
    const bool arriving = parent && parent != Father();
    if (!after && !next) {
        x = y = 0.0;
    } else if (arriving) {
        FindAPlaceNear(after, next, x, y);
        AvoidCollision(parent, x, y);
    }
    // A note arriving in a container stands where the container's frame shows it. Asked
    // about itself, a container speaks for a new child of a size it does not know.
    if (arriving && parent != this)
        MapInterior(parent).Fit(this, GetWidth(), GetHeight(), x, y);
}

Node* CNode::PreceedsInMap(const Node* moving, double x, double y) const {
    if (!moving)
        return nullptr;
    // A child keeps its place in the order.
    if (moving->Father() == this)
        return moving->ElderBrother();
    return Node::PreceedsInMap(moving, x, y);
}

void CNode::MoveTo(Node* parent, double x, double y, bool duplicate, bool alias,
                   const NodeVector& selection) {
    ThrowIfNil_(parent);
    if (!CanEdit())
        return;
    if (alias)
        PostAction(new BundleAliasAction(this, selection, parent, x, y));
    else if (duplicate)
        PostAction(new BundleDuplicateAction(this, selection, parent, x, y));
    else
        PostAction(new BundleMoveAction(this, selection, parent, ElderBrother(), x, y));
}

void CNode::MoveTo(Node* parent, Node* after, bool duplicate, bool alias,
                   const NodeVector& selection) {
    ThrowIfNil_(parent);
    if (!CanEdit())
        return;
    if (alias)
        PostAction(new BundleAliasAction(this, selection, parent, after));
    else if (duplicate)
        PostAction(new BundleDuplicateAction(this, selection, parent, after));
    else
        PostAction(new BundleMoveAction(this, selection, parent, after));
}

bool CNode::JustMoved(bool reparented) {
    if (reparented)
        OnAddAction(Father());
    AdornmentActions();
    return true;
}

void CNode::OnAddAction(Node* container) {
    if (!container)
        return;
    const std::string text = container->GetString("OnAdd");
    if (text.empty())
        return;
    std::vector<std::string> none;
    Action::Create(GetHypertext(), text)->Apply(this, none);
}

void CNode::PutOnAdornment(Node* adornment) {
    if (!adornment || OnAdornment(adornment))
        return;
    double x, y;
    adornment->GetPosition(x, y);
    SetPosition(x, y);
    OnAddAction(adornment);
}

void CNode::MoveOffAdornment(Node* adornment, int index) {
    // Each step lands right of the adornment left; the set of those left keeps adornments
    // of odd sizes from sending the note round in a circle.
    std::vector<const Node*> left;
    while (adornment && OnAdornment(adornment) &&
           std::find(left.begin(), left.end(), adornment) == left.end()) {
        left.push_back(adornment);
        double ax, ay;
        adornment->GetPosition(ax, ay);
        const double x = ax + (adornment->GetDouble("Width") + 0.5) + index * 0.1;
        const double y = ay + index * 0.1;
        if (index == 0) {
            SetPosition(x, y);
        } else {
            SetDouble("Xpos", x);
            SetDouble("Ypos", y);
        }
        const NodeVector others = OnAdornments();
        adornment = others.empty() ? nullptr : others.at(0);
        index = 0;
    }
}

namespace {

// The adornment that the "adornment" designator names while its action runs.
class StCurrentAdornment {
public:
    StCurrentAdornment(Hypertext* h, Node* adornment) : mHypertext(h) {
        mHypertext->CurrentAdornment(adornment);
    }
    ~StCurrentAdornment() { mHypertext->CurrentAdornment(nullptr); }
    StCurrentAdornment(const StCurrentAdornment&) = delete;
    StCurrentAdornment& operator=(const StCurrentAdornment&) = delete;

private:
    Hypertext* mHypertext;
};

// A query that does not parse gathers nothing: it would otherwise answer its syntax error,
// which reads as true, and pull every note onto the adornment.
bool QueryParses(const std::string& query, bool caseSensitive) {
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(query, caseSensitive));
    return tree && tree->IsValid();
}

} // namespace

void CNode::AdornmentActions() {
    Hypertext* h = GetHypertext();
    if (IsAdornment() || !Father() || !h)
        return;
    const NodeVector on = OnAdornments();
    for (int i = 0; i < on.size(); ++i) {
        StCurrentAdornment current(h, on.at(i));
        OnAddAction(on.at(i));
    }
}

int CNode::Do(NodeVector&, bool) {
    if (!HasChildren())
        return 0;
    const NodeVector adornments = SmartAdornments();
    if (adornments.empty())
        return 0;
    std::vector<Node*> candidates;
    for (Node* child = Son(); child; child = child->Brother()) {
        if (!child->IsAdornment() && !child->IsSeparator() && !child->IsLocked())
            candidates.push_back(child);
    }
    if (candidates.empty())
        return 0;
    struct Smart {
        Node* adornment;
        std::string query;
        bool caseSensitive;
    };
    std::vector<Smart> smart;
    for (int i = 0; i < adornments.size(); ++i) {
        Node* a = adornments.at(i);
        const bool caseSensitive = a->GetBoolean("AgentCaseSensitive");
        std::string query = a->GetString("AgentQuery");
        if (!query.empty() && !QueryParses(query, caseSensitive))
            query.clear();
        smart.push_back({a, query, caseSensitive});
    }
    int counter = 0;
    // A refused command line abandons the gathering where it stands, as it abandons an
    // agent's pass: a refused query must not read as false and move notes off.
    const StEvaluation evaluation;
    try {
        for (Node* candidate : candidates) {
            for (const Smart& s : smart) {
                if (s.query.empty())
                    continue;
                const std::string result = Action::Evaluate(candidate, s.query, s.caseSensitive);
                if (!LogicalResult(result).IsFalse()) {
                    candidate->PutOnAdornment(s.adornment);
                    break;
                }
                candidate->MoveOffAdornment(s.adornment, counter++);
            }
        }
    } catch (const CommandRefusedException&) {
        if (!evaluation.Outermost())
            throw;
        return 0;
    }
    for (const Smart& s : smart)
        s.adornment->Cleanup();
    return 0;
}
