/*
 * Evaluates nodes that hold one operand, and gives function nodes their shared storing and
 * freeing. Do calls the virtual Get, so a derived class usually needs only its own Get to be
 * assignable as well. Negation and not choose their result by type code, and read the operand
 * through the overload that takes one.
 */
#include "language/AAUnaryOperator.h"

#include "language/LogicalResult.h"
#include "model/HTPath.h"
#include "model/Node.h"

AAUnaryOperator::AAUnaryOperator(AAValue* operand) : mValue(operand) {}
// Handing the operand to Free keeps deep nesting off the call stack. The operand is already gone
// when Free itself is destroying this node.
AAUnaryOperator::~AAUnaryOperator() {
    if (!mValue)
        return;
    std::vector<std::unique_ptr<AAValue>> pending;
    pending.push_back(std::move(mValue));
    Free(pending);
}

void AAUnaryOperator::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mValue));
}

std::string AAUnaryOperator::Do(Node* target, Node* context, const std::string& attribute,
                                std::vector<std::string>& groups) {
    const std::string value = Get(context, attribute, groups);
    // Without an operand nothing is stored, though the value is still returned. The value is a
    // local, so the answer holds even if Set destroys this node.
    if (mValue && target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

std::string AAUnaryOperator::Get(Node* note, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    return mValue ? mValue->Get(note, attribute, groups) : std::string();
}

Node* AAUnaryOperator::TargetNode(const std::string& path, Node* note) {
    if (path.empty())
        return note;
    return HTPath(path, false).Get(note);
}

AAParenthetical::AAParenthetical(AAValue* inside) : AAUnaryOperator(inside) {}

int AAParenthetical::AttributeType(Node* note) { return mValue ? mValue->AttributeType(note) : -1; }

AANegate::AANegate(AAValue* operand) : AAUnaryOperator(operand) {}

std::string AANegate::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    // The inherited type is -1, so the operand's type decides: -(2.50) finds type 2 through the
    // parentheses and gives "-2.5".
    int kind = AttributeType(note);
    if (kind == -1 && mValue)
        kind = mValue->AttributeType(note);
    return Get(note, kind, groups);
}

std::string AANegate::Get(Node* note, int type, std::vector<std::string>& groups) {
    if (!mValue)
        return {};
    switch (type) {
    case 4:
        return mValue->Get(note, type, groups).empty() ? kTrue : kFalse;
    case 0:
    case 2:
    case 6:
        return WriteNumber(-ReadDouble(mValue->Get(note, type, groups)));
    default:
        return {};
    }
}

AANot::AANot(AAValue* operand) : AAUnaryOperator(operand) {}

std::string AANot::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    return Get(note, 4, groups);
}

std::string AANot::Get(Node* note, int type, std::vector<std::string>& groups) {
    // With no operand, not answers true; for a type other than 4 it answers false.
    if (type != 4 || !mValue)
        return type == 4 ? kTrue : kFalse;
    const std::string value = mValue->Get(note, type, groups);
    if (LogicalResult(value).IsFalse())
        return kTrue;
    // Catches zeros however they are written: "0.00" reads as 0, so not gives true, while "12"
    // gives false. Indexing an empty text is defined and yields the terminator, which is no digit.
    if (value[0] >= '0' && value[0] <= '9')
        return ReadDouble(value) == 0 ? kTrue : kFalse;
    return kFalse;
}
