#include "model/StringValue.h"

#include "foundation/Transformer.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"

#include <vector>

const Value* StringValue::CreateFor(const std::string& text) {
    if (text.empty())
        return Shared(NullStringValue, []() -> const Value* { return new CountedStringValue(""); })
            ->Clone();
    return new StringValue(text);
}

StringValue::~StringValue() {
    delete mAction;
    delete mExpression;
}

bool StringValue::AsBoolean() const { return !(mText.empty() || mText == "false" || mText == "0"); }

Action* StringValue::AsAgentAction(Hypertext* hypertext) const {
    if (mAction == nullptr) {
        try {
            mAction = Action::Create(hypertext, mText).release();
        } catch (...) {
            mAction = nullptr;
        }
    }
    return mAction;
}

std::string StringValue::EvaluateFor(const Node* note) const {
    if (mExpression == nullptr) {
        try {
            mExpression = AgentActionExpressionParser::Parse(mText, false);
        } catch (...) {
            mExpression = nullptr;
        }
    }
    if (mExpression == nullptr)
        return {};
    std::vector<std::string> noArguments;
    const StEvaluation evaluation;
    try {
        return mExpression->Get(const_cast<Node*>(note), "Name", noArguments);
    } catch (const CommandRefusedException&) {
        if (!evaluation.Outermost())
            throw;
        return {};
    }
}

int StringValue::compare(const Value* other, Transformer* transform) const {
    if (transform == nullptr)
        return compare(other);
    const std::string mine = AsXML(), theirs = other->AsXML();
    const int transformed = (*transform)(mine).compare((*transform)(theirs));
    return transformed != 0 ? transformed : mine.compare(theirs);
}

const Value* CountedStringValue::Clone() const {
    mCount.Retain();
    return this;
}

void CountedStringValue::Delete() const {
    if (mCount.Release())
        delete this;
}
