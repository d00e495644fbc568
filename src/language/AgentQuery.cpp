/*
 * Parses a query's text on first use and runs the resulting expression against notes. Search hands
 * each candidate note to Eval, Eval parses when no expression is held yet, and the text that the
 * expression yields is turned into a yes or no.
 */
#include "language/AgentQuery.h"

#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

AgentQuery::AgentQuery(Hypertext* document, Node* owner, const std::string& text,
                       bool caseSensitive)
    : mText(text), mDocument(document), mOwner(owner), mCaseSensitive(caseSensitive) {}

AgentQuery::~AgentQuery() = default;

AAValue* AgentQuery::Parse() {
    if (!mOwner && mDocument)
        mOwner = mDocument->Root();
    mExpression.reset(AgentActionExpressionParser::Parse(mText, mCaseSensitive));
    if (!mExpression)
        mValid = false;
    return mExpression.get();
}

AAValue* AgentQuery::Reparse() {
    mExpression.reset();
    return Parse();
}

bool AgentQuery::IsValid() {
    if (!mExpression)
        Parse();
    return mValid;
}

bool AgentQuery::Eval(const Node* note, std::vector<std::string>& groups) {
    ThrowIf_(note == nullptr);
    if (note == mOwner)
        return false;
    if (!mExpression)
        Parse();
    if (!IsValid() || !mExpression)
        return false;
    const StEvaluation evaluation;
    std::string result;
    try {
        result =
            Parser::TrimQuotes(mExpression->Get(const_cast<Node*>(note), std::string(), groups));
    } catch (const CommandRefusedException&) {
        // An evaluation nested in another passes the refusal up, so the outermost one answers for
        // the whole; there it counts as no match.
        if (!evaluation.Outermost())
            throw;
        return false;
    }
    // The comparison is by text, not by value: 0 fails, but 0.0 and False both match.
    return !(result.empty() || result == "0" || result == "false");
}

int AgentQuery::Search(NodeVector& found) {
    ThrowIf_(mDocument == nullptr);
    // Taken as a copy: evaluating may register notes of its own.
    const NodeVector all = mDocument->GetAllNodes();
    const Node* root = mDocument->Root();
    std::vector<std::string> groups;
    for (Node* note : all) {
        if (!note || note->IsAlias() || note == root)
            continue;
        // Groups that one note captured must not reach the next note's evaluation.
        groups.clear();
        if (Eval(note, groups))
            found.Add(note);
    }
    return found.GetCount();
}
