#pragma once
// The language's classes, declared.

class AAValue;
class Action;
class AgentActionExpressionParser;
class LogicalResult;
class NoAction;
