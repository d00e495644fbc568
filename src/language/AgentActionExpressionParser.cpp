/*
 * Reads expression text piece by piece and grows a tree of nodes from it. Token cuts off the next
 * piece, ParseItem turns the first into an operand and then takes binary operators, and Compose
 * fits each operator into the tree by priority. The tree under way is held in mRoot, which tokens
 * that parse themselves can reach through the parser passed to them.
 */
#include "language/AgentActionExpressionParser.h"

#include "language/AAStringValue.h"
#include "language/ExpressionToken.h"

#include <cstring>
#include <sstream>

namespace {

// The test for 0 is needed because strchr also finds the terminating null of its string.
bool IsOperatorCharacter(int c) {
    return c != EOF && c != 0 && std::strchr("+-*/|&~!`,<>=", c) != nullptr;
}

// True for an empty word as well. Word uses this to keep the dot in "3.14" but to stop before the
// one in "a.b".
bool IsDigitsAndDots(const std::string& word) {
    for (char c : word) {
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    }
    return true;
}

// How deeply parses are nested inside one another right now.
int sNesting = 0;

} // namespace

AgentActionExpressionParser::StNesting::StNesting(int levels) : mLevels(levels) {
    sNesting += mLevels;
}

AgentActionExpressionParser::StNesting::~StNesting() { sNesting -= mLevels; }

// With one level per parse, the 100th nested parse still runs and the 101st gives an invalid node.
bool AgentActionExpressionParser::StNesting::TooDeep() const { return sNesting > kDeepestNesting; }

AgentActionExpressionParser::AgentActionExpressionParser(std::istream& stream, bool caseSensitive)
    : Parser(stream), mCaseSensitive(caseSensitive) {}

AAValue* AgentActionExpressionParser::Parse(const std::string& text, bool caseSensitive) {
    StNesting nesting;
    if (nesting.TooDeep())
        return new AAInvalid();
    std::istringstream in(text);
    AgentActionExpressionParser parser(in, caseSensitive);
    return parser.Parse();
}

void AgentActionExpressionParser::SkipSpace() {
    while (NextCharIsSpace())
        mStream.get();
}

// The result still shows what kind of piece it was: a group keeps its parentheses and
// double-quoted text its quotes, while braces and single quotes are taken off. An empty result
// makes ParseItem stop.
std::string AgentActionExpressionParser::Token() {
    SkipSpace();
    const int next = mStream.peek();
    if (next == EOF)
        return {};
    const char c = char(next);
    if (c == '^' || c == '`') {
        mStream.get();
        return std::string(1, c);
    }
    if (c == '(') {
        ParenParser group(mStream);
        const std::string inside = group.Token();
        if (!group.OK()) {
            Error(group.GetError());
            return "()";
        }
        return "(" + inside + ")";
    }
    if (c == '{') {
        BraceParser group(mStream);
        const std::string inside = group.Token();
        if (!group.OK())
            Error(group.GetError());
        return inside;
    }
    if (c == '"' || c == '\'') {
        mStream.get();
        QuoteParser quote(mStream, c);
        const std::string text = quote.Token();
        if (!quote.OK())
            Error(quote.GetError());
        return c == '"' ? "\"" + text + "\"" : text;
    }
    if (c == '.') {
        DotParser dot(mStream);
        const std::string text = dot.Token();
        if (!dot.OK())
            Error(dot.GetError());
        return text;
    }
    if (IsOperatorCharacter(c)) {
        mStream.get();
        std::string token(1, c);
        // Joins "<=", ">=", "==" and "!=" into one token; other operator characters stand alone.
        if ((c == '<' || c == '>' || c == '=' || c == '!') && NextCharIs('='))
            token += char(mStream.get());
        return token;
    }
    return Word();
}

std::string AgentActionExpressionParser::Word() {
    std::string word;
    char c;
    while (Read(&c)) {
        if (IsOperatorCharacter(c) || c == '(' || c == '{' ||
            (c == '.' && !IsDigitsAndDots(word))) {
            // Put back so that the next call of Token starts with this character.
            mStream.putback(c);
            break;
        }
        // A backslash takes the next character literally, so a\+b is the single word "a+b".
        if (c == '\\') {
            if (ReadRaw(&c))
                word += c;
            continue;
        }
        word += c;
    }
    // Running into the end of the input while reading a word is normal, so the failure flag is
    // cleared and only the end-of-file flag stays.
    if (mStream.eof())
        mStream.clear(mStream.rdstate() & ~std::ios::failbit);
    return Trim(word);
}

// Links the items of a list through SetNext and returns the first, from which the others are
// reached.
AAValue* AgentActionExpressionParser::Parse() {
    AAValue* first = ParseItem();
    AAValue* last = first;
    while (mNextItem) {
        mNextItem = false;
        // Each later item reads as it would on its own: without the earlier items' errors, and
        // case-insensitive.
        mError.clear();
        mCaseSensitive = false;
        AAValue* item = ParseItem();
        last->SetNext(item);
        last = item;
    }
    return first;
}

AAValue* AgentActionExpressionParser::ParseItem() {
    ExpressionToken token(Token());
    if (token.empty())
        return new AADefaultValue();
    if (token.CanBeParsed())
        mRoot = token.Parse(this);
    // An operator that opens the item and gives no node of its own is joined to the next token, so
    // "-" and "5" can become one operand.
    if (!mRoot && token.IsOperator())
        token = token + ExpressionToken(Token());
    if (!mRoot)
        mRoot = Create(token);
    while (good()) {
        SkipSpace();
        const ExpressionToken next(Token());
        if (next.empty())
            break;
        // The error is recorded, but the tree built so far is still returned.
        if (!next.IsBinaryOperator()) {
            Error("Unexpected operator " + next.AsString());
            break;
        }
        AAValue* node = next.Parse2(this, mRoot);
        if (!node) {
            Error("Unexpected operator " + next.AsString());
            break;
        }
        mRoot = Compose(node);
        if (mNextItem)
            break;
    }
    // Cleared before returning, so that the next item starts without a root and
    // AtStartOfExpression holds again.
    AAValue* root = mRoot;
    mRoot = nullptr;
    return root;
}

AAValue* AgentActionExpressionParser::Create(const std::string& token) {
    return Create(ExpressionToken(token));
}

// Once an error is recorded, further operands become invalid nodes. Plain text is the last resort,
// after the tests for number and boolean.
AAValue* AgentActionExpressionParser::Create(const ExpressionToken& token) {
    if (!OK() || token.empty())
        return new AAInvalid();
    if (token.CanBeParsed())
        return token.Parse(this);
    if (token.IsNumber())
        return new AANumber(token.AsString());
    if (token.IsBoolean())
        return new AABoolean(token.AsString());
    return new AAStringValue(token.AsString(), 0);
}

// A node of equal or lower priority takes the whole tree as its left side, so 8-3-2 groups as
// (8-3)-2. One of higher priority takes over only the root's right operand: in 1+2*3, if * ranks
// above +, it gets the 2 and becomes the right side of +. A node that is already the root is left
// alone, since placing it under itself would make a loop.
AAValue* AgentActionExpressionParser::Compose(AAValue* node) {
    if (!node || node == mRoot)
        return mRoot;
    if (mRoot->Priority() >= node->Priority()) {
        node->SetLeft(mRoot);
        return node;
    }
    node->SetLeft(mRoot->Right());
    mRoot->SetRight(node);
    return mRoot;
}

std::string AgentActionExpressionParser::GetArguments() {
    if (!good())
        return {};
    SkipSpace();
    if (!NextCharIs('('))
        return {};
    const std::string group = Token();
    // Token returns the group with its parentheses, so a second pass over that copy strips them:
    // "(a,b)" gives "a,b".
    std::istringstream in(group);
    ParenParser again(in);
    const std::string inside = again.Token();
    if (!again.OK())
        Error("unterminated argument list");
    return inside;
}
