/*
 * Turns a text into one stored truth value at construction and writes that value back as text.
 */
#include "language/LogicalResult.h"

const std::string LogicalResult::kTrue = "true";
const std::string LogicalResult::kFalse;

LogicalResult::LogicalResult(const std::string& text)
    : mValue(!(text.empty() || text == "false" || text == "0" || text == "never")) {}

std::string LogicalResult::ToString() const { return mValue ? kTrue : kFalse; }
