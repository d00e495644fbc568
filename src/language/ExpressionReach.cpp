/*
 * Keeps the listeners as a linked stack behind one static pointer: the constructor pushes, the
 * destructor pops, so they must end in the reverse order of their creation.
 */
#include "language/ExpressionReach.h"

#include "foundation/Parser.h"

ExpressionReach::ExpressionReach() : mOuter(sInnermost) { sInnermost = this; }

ExpressionReach::~ExpressionReach() { sInnermost = mOuter; }

void ExpressionReach::Hear(const std::string& what) {
    if (sInnermost != nullptr)
        sInnermost->mHeard.push_back(what);
}

bool ExpressionReach::NamesAnotherNote(const std::string& designator) {
    const std::string trimmed = Parser::Trim(designator);
    return !trimmed.empty() && trimmed != "this" && trimmed != ".";
}
