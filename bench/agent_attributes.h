/*
 * Registers system attributes, grouped by value type, in the table passed in, which the benchmarks
 * do before they set such values on notes or agents.
 */
#pragma once
// The attributes the agent and rule benchmarks' documents need.

#include "model/Attribute.h"
#include "model/Props.h"

namespace bench {

inline void DefineAgentAttributes(Props* props) {
    // Bucket holds text even for numbers: note 1007 stores "7", which agent 7's query compares as
    // a quoted string.
    for (const char* name : {"AgentQuery", "CleanupAction", "Sort", "Bucket", "Rule"})
        props->CreateBasicAttribute(name, "System", true, Attribute::kStringType);
    for (const char* name : {"AgentPriority", "Width", "Height", "OutlineOrder"})
        props->CreateBasicAttribute(name, "System", true, Attribute::kNumberType);
    for (const char* name : {"Agent", "AgentCaseSensitive", "HTMLExportChildren"})
        props->CreateBasicAttribute(name, "System", true, Attribute::kBooleanType);
    props->CreateBasicAttribute("AgentAction", "System", true, Attribute::kActionType);
}

} // namespace bench
