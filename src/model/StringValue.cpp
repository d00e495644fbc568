/*
 * Gives a text its boolean, action and expression readings and its ordering under a transformer.
 * Parsed forms live in one table for the whole program, keyed by the value's address, so a value
 * that is never parsed pays nothing for them. ParsedForms makes an entry on first use, and the
 * destructor must take it out before the address can be used again.
 */
#include "model/StringValue.h"

#include "foundation/Transformer.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

struct StringValue::Parsed {
    std::unique_ptr<Action> action;
    std::unique_ptr<AAValue> expression;
};

// The parsed forms of the values that were asked for them, by value; a value's go with it.
struct StringValue::ParsedTable {
    std::mutex lock;
    std::unordered_map<const StringValue*, std::unique_ptr<Parsed>> forms;

    // Never destroyed, so values deleted while the program ends still find the table.
    static ParsedTable& Get() {
        static ParsedTable* table = new ParsedTable;
        return *table;
    }
};

const Value* StringValue::CreateFor(const std::string& text) {
    // Shared makes the constant if it is still null, and the clone adds the count that the
    // caller's Delete gives back.
    if (text.empty())
        return Shared(NullStringValue, []() -> const Value* { return new CountedStringValue(""); })
            ->Clone();
    return new StringValue(text);
}

StringValue::~StringValue() {
    ParsedTable& table = ParsedTable::Get();
    // Declared before the locked block so that it dies after the lock is released; the mutex is
    // not recursive, and a value held by the action would come back through this destructor.
    std::unique_ptr<Parsed> parsed;
    {
        const std::lock_guard<std::mutex> hold(table.lock);
        if (table.forms.empty())
            return;
        const auto it = table.forms.find(this);
        if (it == table.forms.end())
            return;
        parsed = std::move(it->second);
        table.forms.erase(it);
    }
    // Deleted outside the lock: an action may hold values of its own.
}

StringValue::Parsed& StringValue::ParsedForms() const {
    ParsedTable& table = ParsedTable::Get();
    const std::lock_guard<std::mutex> hold(table.lock);
    // The entry is a pointer, so the reference returned stays good when the map grows and moves
    // its slots.
    auto& parsed = table.forms[this];
    if (!parsed)
        parsed = std::make_unique<Parsed>();
    return *parsed;
}

// Only these exact texts are false: "0.0" and "False" are true.
bool StringValue::AsBoolean() const { return !(mText.empty() || mText == "false" || mText == "0"); }

Action* StringValue::AsAgentAction(Hypertext* hypertext) const {
    Parsed& parsed = ParsedForms();
    // Once an action is kept, later calls return it whatever hypertext they pass. It belongs to
    // the table and goes when this value does.
    if (!parsed.action) {
        try {
            parsed.action = Action::Create(hypertext, mText);
        } catch (...) {
            parsed.action.reset();
        }
    }
    return parsed.action.get();
}

std::string StringValue::EvaluateFor(const Node* note) const {
    Parsed& parsed = ParsedForms();
    if (!parsed.expression) {
        try {
            parsed.expression.reset(AgentActionExpressionParser::Parse(mText, false));
        } catch (...) {
            parsed.expression.reset();
        }
    }
    AAValue* expression = parsed.expression.get();
    if (expression == nullptr)
        return {};
    std::vector<std::string> noArguments;
    const StEvaluation evaluation;
    try {
        return expression->Get(const_cast<Node*>(note), "Name", noArguments);
    } catch (const CommandRefusedException&) {
        // A refused command ends the whole evaluation: nested ones pass the exception up, and the
        // outermost answers with an empty text.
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
    // Under a transformer that folds case, "Ab" and "ab" tie, and the plain texts then settle the
    // order.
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
