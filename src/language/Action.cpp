/*
 * Builds actions from their text and evaluates single expressions for a note. An AgentAction
 * splits its text into statements once, when constructed, and Apply runs them in order; Evaluate
 * parses its expression afresh at each call. Both add to one depth counter, so actions and
 * expressions that start one another share a single limit.
 */
#include "language/Action.h"

#include "language/AAToken.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"

namespace {

// How deeply evaluations and actions are nested inside one another right now.
int sDepth = 0;

} // namespace

Action::Nesting::Nesting() { ++sDepth; }
Action::Nesting::~Nesting() { --sDepth; }
// The constructor has already counted this level, so with a limit of 64 the 64th nested level
// still runs and the 65th is refused.
bool Action::Nesting::TooDeep() const { return sDepth > kDeepestEvaluation; }

const std::string Action::kTrue = "true";
const std::string Action::kFalse;

Action::~Action() = default;

std::unique_ptr<Action> Action::Create(Hypertext* h, const std::string& text) {
    if (text.empty())
        return std::make_unique<NoAction>(h);
    return std::make_unique<AgentAction>(h, text);
}

std::string Action::Evaluate(Node* note, const std::string& expression) {
    return Evaluate(note, expression, false);
}

std::string Action::Evaluate(Node* note, const std::string& expression, bool caseSensitive) {
    const Nesting depth;
    if (depth.TooDeep())
        return {};
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(expression, caseSensitive));
    if (!tree)
        return "syntax error: " + expression;
    std::vector<std::string> groups;
    return tree->Get(note, std::string(), groups);
}

void Action::Apply(Node*, std::vector<std::string>&) {}

AgentAction::AgentAction(Hypertext* h, const std::string& text)
    : mText(text), mHypertext(h), mAlive(std::make_shared<bool>(true)) {
    // Parse is virtual, but a call from the constructor runs this class's version even when a
    // derived object is being built.
    Parse();
}

AgentAction::~AgentAction() { *mAlive = false; }

void AgentAction::Parse() {
    mStatements.clear();
    const ActionList statements(mText, ';');
    for (const auto& text : statements.GetList()) {
        // A piece that yields no statement is dropped, so it neither makes IsValid false nor
        // counts in DoesNothing.
        if (auto statement = AAToken::Create(mHypertext, text))
            mStatements.push_back(std::move(statement));
    }
}

bool AgentAction::IsValid() const {
    if (mStatements.empty())
        return false;
    for (const auto& statement : mStatements) {
        if (!statement->IsValid())
            return false;
    }
    return true;
}

void AgentAction::Apply(Node* note, std::vector<std::string>& groups) {
    const Nesting depth;
    if (depth.TooDeep())
        return;
    // A statement may replace the attribute holding this very action, destroying it.
    const std::shared_ptr<bool> alive = mAlive;
    try {
        // The flag is tested before mStatements: once a statement has destroyed this action, only
        // the local copy of the flag may still be read.
        for (std::size_t i = 0; *alive && i < mStatements.size(); ++i)
            mStatements[i]->Apply(note, groups);
    } catch (const ActionDeletedException&) {
    }
}

ActionArgList::ActionArgList(const std::string& text, char separator) : ArgList(text, separator) {}

double ActionArgList::GetFor(const Node* note, int index) const {
    if (index < 0 || index >= size())
        return 0;
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(at(index), false));
    std::vector<std::string> groups;
    return AAValue::ReadDouble(tree->Get(const_cast<Node*>(note), "Width", groups));
}
