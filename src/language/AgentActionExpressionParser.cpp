#include "language/AgentActionExpressionParser.h"

// The expression grammar is not built yet: until it is, no text parses.
AAValue* AgentActionExpressionParser::Parse(const std::string&, bool) { return nullptr; }
