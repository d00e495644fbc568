#include "language/LogicalResult.h"

#include "language/Action.h"

LogicalResult::LogicalResult(const std::string& text)
    : mValue(!(text.empty() || text == "false" || text == "0" || text == "never")) {}

std::string LogicalResult::ToString() const { return mValue ? Action::kTrue : Action::kFalse; }
