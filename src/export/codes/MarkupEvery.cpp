/*
 * Tests one attribute on the notes of the chosen group in turn and stops at the first that fails.
 */
#include "export/codes/MarkupEvery.h"

#include "model/Node.h"
#include "model/NodeVector.h"

MarkupEvery::MarkupEvery(const std::string& name, const std::string& arguments)
    : MarkupGroup(name, arguments) {
    // A third item replaces the boolean test by a string comparison; it is neither unquoted nor
    // evaluated here.
    if (mItems.size() > 2) {
        mValue = mItems.at(2);
        mBooleanTest = false;
    }
}

bool MarkupEvery::Passes(const Node* note) const {
    return mBooleanTest ? note->GetBoolean(mAttribute) : note->GetString(mAttribute) == mValue;
}

std::optional<bool> MarkupEvery::OwnValue(const Node* node, const ConstNodeVector& group) const {
    // Without a note there is no own value either: Eval then loops over an empty group and answers
    // true. With a note and an empty group, the boolean value decides even when a third item was
    // given.
    if (!group.empty() || node == nullptr)
        return std::nullopt;
    return node->GetBoolean(mAttribute);
}

bool MarkupEvery::Eval(const Node* node, const ExportTemplate*) {
    const ConstNodeVector group = Choose(node);
    if (const std::optional<bool> own = OwnValue(node, group))
        return *own;
    for (int i = 0; i < group.size(); ++i)
        if (!Passes(group[i]))
            return false;
    return true;
}

std::string MarkupEvery::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return Eval(node, tmpl) ? " true " : " false ";
}
