/*
 * Lets a header name these classes by pointer or reference without their definitions; code that
 * creates, deletes or calls into one needs the class's own header.
 */
#pragma once
// The language's classes, declared.

class AAAttributeValue;
class AABinaryOperator;
class AABoolean;
class AADefaultValue;
class AAInvalid;
class AAMatchValue;
class AANegate;
class AANot;
class AANumber;
class AAParenthetical;
class AARegexValue;
class AAShellValue;
class AAStringValue;
class AATemplateValue;
class AAUnaryOperator;
class AAValue;
class AgentActionExpressionParser;
class ExpressionElement;
class ExpressionToken;
class LogicalResult;
class Lynx;
class LynxRecord;
class UnaryFunction;
class WordList;
class WordRecord;
