// Expressions arrive in documents: parsing and evaluating any text must end cleanly.
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(text, size % 2 == 0));
    (void)tree->IsValid();
    // Commands are not run from here.
    if (text.find('`') != std::string::npos || text.find("runCommand") != std::string::npos)
        return 0;
    std::vector<std::string> groups;
    (void)tree->Get(nullptr, std::string(), groups);
    (void)tree->Get(nullptr, std::string("Width"), groups);
    std::vector<std::string> captures;
    AgentAction(nullptr, text).Apply(nullptr, captures);
    return 0;
}
