/*
 * Gathers values from a group of notes and tests where a note stands in the tree. For the
 * collecting functions, Choose turns a designator word into a list of members, and Values passes
 * each one through Included and reads a value from it; Get then joins, sums or averages the
 * result. The tests over a group run their condition on the list from Choose and stop at the first
 * member that decides. The position tests resolve a designator to a single note and compare
 * through originals and aliases, so that a note can count where an alias of it stands.
 */
#include "language/AACollectFunctions.h"

#include "foundation/Parser.h"
#include "foundation/SetList.h"
#include "language/AAToken.h"
#include "language/AgentActionExpressionParser.h"
#include "language/FunctionArguments.h"
#include "language/LogicalResult.h"
#include "model/AliasNode.h"
#include "model/Node.h"
#include "platform/SRect.h"

#include <cmath>

namespace {

// The notes below base in pre-order, walked without recursion.
void AddDescendants(Node* base, std::vector<Node*>& into) {
    for (Node* n = base->Son(); n;) {
        into.push_back(n);
        if (n->Son()) {
            n = n->Son();
            continue;
        }
        // Climbs to the nearest note that still has a brother. Arriving at base ends the walk
        // before base's own brothers are reached. With B (holding C) and D below base, the order
        // is B, C, D.
        while (n != base && !n->Brother())
            n = n->Father();
        n = n == base ? nullptr : n->Brother();
    }
}

// Whether the note lies strictly below the ancestor.
bool Below(const Node* note, const Node* ancestor) {
    // The root is compared too before the climb ends, so a note can lie below the root. The note
    // itself is not compared.
    for (const Node* n = note->Father(); n; n = n->IsRoot() ? nullptr : n->Father())
        if (n == ancestor)
            return true;
    return false;
}

// The notes that stand for the note's original in the tree: the original and its aliases.
// Asking the original for its aliases keeps a test from walking a container's whole subtree.
template <typename Keep> bool AnyStandIn(const Node* note, Keep keep) {
    const Node* original = note->Original();
    // A hidden original is passed over, but its visible aliases are still tried.
    if (!original->IsHidden() && keep(original))
        return true;
    for (const AliasNode* alias : original->Aliases())
        if (!alias->IsHidden() && keep(alias))
            return true;
    return false;
}

std::string Sum(const std::vector<std::string>& values) {
    double sum = 0;
    for (const std::string& value : values)
        sum += AAValue::ReadDouble(value);
    return AAValue::WriteNumber(sum);
}

} // namespace

bool AACondition::Passes(Node* note, std::vector<std::string>& groups) {
    if (!mParsed) {
        // Set before parsing, so a text that fails to parse is not parsed again for each member.
        mParsed = true;
        mValue.reset(AgentActionExpressionParser::Parse(mText, false));
    }
    // A condition that cannot be parsed lets no note through.
    if (!mValue || !mValue->IsValid())
        return false;
    return LogicalResult(mValue->Get(note, std::string(), groups)).IsTrue();
}

AACollect::AACollect(const ArgList& arguments, AAValue* expression)
    : mArguments(arguments), mExpression(expression) {}

// Leaves mExpression empty, and may hand over a null when there was none. Values must not run
// afterwards: it would take the missing expression to mean that an attribute is to be read.
void AACollect::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mExpression));
}

std::string AACollect::Do(Node* target, Node*, const std::string& attribute,
                          std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    // The value is returned even when it is not stored.
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

// A null note, a designator without a target and an unknown word all give an empty list, so
// callers need to handle having no members.
std::vector<Node*> AACollect::Choose(const std::string& designator, Node* note) {
    std::vector<Node*> members;
    const AttributeToken token(designator);
    Node* base = note ? token.TargetFor(note) : nullptr;
    if (!base)
        return members;
    const std::string word = token.Name();
    if (word == "child") {
        for (Node* n = base->Son(); n; n = n->Brother())
            members.push_back(n);
    } else if (word == "descendant" || word == "descendent") {
        AddDescendants(base, members);
    } else if (word == "ancestor") {
        // Stops short of the root: for a note B in A directly under the root, the list holds A
        // alone.
        for (Node* n = base->Father(); n && !n->IsRoot(); n = n->Father())
            members.push_back(n);
    } else if (word == "sibling") {
        // The list includes base itself. The root has no siblings.
        if (Node* parent = base->IsRoot() ? nullptr : base->Father())
            for (Node* n = parent->Son(); n; n = n->Brother())
                members.push_back(n);
    } else if (word == "all") {
        Node* top = base;
        while (!top->IsRoot())
            top = top->Father();
        AddDescendants(top, members);
    }
    return members;
}

bool AACollect::Included(Node*, std::vector<std::string>&) { return true; }

// Keeps member order and repeated values, which sums and averages depend on. Condition and
// expression run in turn for each member with the same groups, so what the condition leaves there
// is in place for that member's expression.
std::vector<std::string> AACollect::Values(Node* note, std::vector<std::string>& groups) {
    std::vector<std::string> values;
    for (Node* member : Choose(mArguments.at(0), note)) {
        if (!Included(member, groups))
            continue;
        if (mExpression)
            values.push_back(mExpression->Get(member, std::string(), groups));
        else
            values.push_back(member->GetString(mArguments.at(mValueItem)));
    }
    return values;
}

std::string AACollect::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    SetList set;
    for (const std::string& value : Values(note, groups))
        set.Add(value, ';');
    return set.ToString(";");
}

std::string AASum::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    return Sum(Values(note, groups));
}

AASumIf::AASumIf(const ArgList& arguments, const std::string& condition, AAValue* expression)
    : AASum(arguments, expression), mCondition(condition) {
    // Used only without an expression: Values then takes the attribute's name from item 2. Item 0
    // is the designator.
    mValueItem = 2;
}

bool AASumIf::Included(Node* member, std::vector<std::string>& groups) {
    return mCondition.Passes(member, groups);
}

// Divides by the number of values kept, not by the number of members chosen: if 2, 4 and 6 pass
// and 100 does not, the result is 12 / 3 = 4. With no values the answer is 0, which avoids
// dividing by zero.
std::string AAAvgIf::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    const std::vector<std::string> values = Values(note, groups);
    if (values.empty())
        return WriteNumber(0);
    return WriteNumber(ReadDouble(Sum(values)) / double(values.size()));
}

AACollectIf::AACollectIf(const ArgList& arguments, const std::string& condition,
                         AAValue* expression)
    : AACollect(arguments, expression), mCondition(condition) {
    mValueItem = 2;
}

bool AACollectIf::Included(Node* member, std::vector<std::string>& groups) {
    return mCondition.Passes(member, groups);
}

AAEvery::AAEvery(const ArgList& arguments, const std::string& condition)
    : AACollect(arguments, nullptr), mCondition(Parser::TrimQuotes(condition)) {}

bool AAEvery::Test(Node* member, std::vector<std::string>& groups) {
    return mCondition.Passes(member, groups);
}

// True when there are no members at all, whereas the test for any member is then false.
std::string AAEvery::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    for (Node* member : Choose(mArguments.at(0), note))
        if (!Test(member, groups))
            return kFalse;
    return kTrue;
}

std::string AAAny::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    for (Node* member : Choose(mArguments.at(0), note))
        if (Test(member, groups))
            return kTrue;
    return kFalse;
}

std::string AAFirst::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || !functionarguments::Given(mValue.get()))
        return kFalse;
    // Without a count argument, mCount stays as it is.
    if (AAValue* count = mValue->GetNextValue())
        mCount = int(count->GetNum(note, std::string(), groups));
    const Node* container = TargetNode(functionarguments::Text(mValue.get(), note, groups), note);
    return container && Test(note, container, mCount) ? kTrue : kFalse;
}

// Looks at no more than count children, starting from the eldest: among A, B and C with a count of
// 2, C is not found. A count of zero or less finds nothing. Comparing originals lets an alias
// match its original.
bool AAFirst::Test(const Node* note, const Node* container, int count) const {
    const Node* original = note->Original();
    const Node* child = container->Son();
    for (int visited = 0; child && visited < count; ++visited, child = child->Brother())
        if (child->Original() == original)
            return true;
    return false;
}

// The same search from the youngest child backwards.
bool AALast::Test(const Node* note, const Node* container, int count) const {
    const Node* original = note->Original();
    const Node* child = container->YoungestSon();
    for (int visited = 0; child && visited < count; ++visited, child = child->ElderBrother())
        if (child->Original() == original)
            return true;
    return false;
}

std::string AATreeTest::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || !functionarguments::Given(mValue.get()))
        return kFalse;
    Node* designated = TargetNode(functionarguments::Text(mValue.get(), note, groups), note);
    // A note is not tested against itself.
    return designated && designated != note && Test(note, designated) ? kTrue : kFalse;
}

bool AAInside::Test(Node* note, Node* container) const {
    // An adornment holds notes by overlapping them, not as their parent.
    if (container->IsAdornment())
        return OnAdornment(note, container);
    // Compared directly, a hidden original still counts here; AnyStandIn leaves it out.
    if (note->Father() == container || note->Original()->Father() == container)
        return true;
    return AnyStandIn(note, [container](const Node* n) { return n->Father() == container; });
}

bool AAInside::OnAdornment(const Node* note, const Node* adornment) const {
    // Only notes with the same parent as the adornment are compared by position.
    if (note->Father() != adornment->Father() || note->IsAdornment())
        return false;
    const auto rectangle = [](const Node* n) {
        double x = 0, y = 0;
        n->GetPosition(x, y);
        // SRect is given whole numbers, so positions are scaled by 100 to keep two decimals: x =
        // 1.25 with width 2 runs from 125 to 325.
        const double w = n->GetDouble("Width"), h = n->GetDouble("Height");
        return SRect(int(x * 100), int(y * 100), int((x + w) * 100), int((y + h) * 100));
    };
    return rectangle(note).Overlaps(rectangle(adornment));
}

bool AAContains::Test(Node* note, Node* designated) const {
    // The reverse of AAInside: the designated note or an alias of it must be a direct child of
    // this note.
    return AnyStandIn(designated, [note](const Node* n) { return n->Father() == note; });
}

bool AADescendedFrom::Test(Node* note, Node* ancestor) const {
    Node* parent = note->Father();
    if (!parent || parent->IsRoot())
        return false;
    // Comparing originals as well means that lying below an alias of the ancestor counts.
    for (const Node* n = parent; n && !n->IsRoot(); n = n->Father())
        if (n == ancestor || n->Original() == ancestor)
            return true;
    for (const AliasNode* alias : note->Aliases())
        if (!alias->IsHidden() && alias->Father() == ancestor)
            return true;
    return CheckDescent(note, ancestor);
}

// Climbs from the original and each visible alias, so an alias at any depth below the ancestor is
// enough.
bool AADescendedFrom::CheckDescent(Node* note, Node* ancestor) const {
    return AnyStandIn(note, [ancestor](const Node* n) { return Below(n, ancestor); });
}

std::string AAIndented::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || note->IsRoot() || !functionarguments::Given(mValue.get()))
        return kFalse;
    long remaining = mValue->GetNum(note, std::string(), groups);
    // Without a reference note the walk looks for the root of the tree.
    const Node* reference = nullptr;
    if (AAValue* designator = mValue->GetNextValue()) {
        reference = TargetNode(functionarguments::Text(designator, note, groups), note);
        // Makes the number count steps up to the reference: in A > B > C, C is 2 from A. Without a
        // reference, a note directly under the root is at 0 and its child at 1.
        if (reference)
            --remaining;
    }
    for (const Node* n = note->Father(); n; n = n->Father()) {
        if (reference ? n == reference : n->IsRoot())
            return remaining == 0 ? kTrue : kFalse;
        // Ends the climb at the root when the reference was not met, or once more levels have been
        // passed than were asked for.
        if (n->IsRoot() || --remaining < 0)
            return kFalse;
    }
    return kFalse;
}
