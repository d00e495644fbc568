/*
 * Turns the text of one statement into an object that can be run repeatedly, and runs it on a
 * note. Create cuts the text with the token parsers and picks the kind of statement; expressions
 * and the branches of a conditional are parsed at construction, while target notes and stamps are
 * looked up at each run. An assignment can overwrite the action that contains it, so Apply keeps
 * what it needs afterwards in locals and reports its own destruction by an exception.
 */
#include "language/AAToken.h"

#include "document/Stamp.h"
#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"

#include <sstream>

AAToken::~AAToken() = default;

void AAToken::Apply(Node*, std::vector<std::string>&) {}

// The order of the tests decides the meaning: "if" first, then an operator after the first word,
// then any "(" for an expression, and last a stamp name. Thus "$Width |= 5" gives the word
// "$Width", the operator "|=" and the rest "5", and makes an AAOrAssign.
std::unique_ptr<AAToken> AAToken::Create(Hypertext* h, const std::string& statement) {
    std::istringstream in(statement);
    AgentActionParser parser(in);
    const std::string first = parser.Token();
    if (first == "if") {
        const std::string condition = parser.Token();
        const std::string then = parser.Token();
        const std::string next = parser.Token();
        std::string otherwise;
        // Text after the first branch must begin with "else"; anything else there makes the whole
        // statement fail.
        if (next == "else")
            otherwise = parser.Token();
        else if (!next.empty())
            return nullptr;
        return std::make_unique<AAIf>(h, condition, then, otherwise);
    }
    const std::string op = parser.Token();
    if (!op.empty()) {
        const std::string right = Parser::Trim(parser.Rest());
        switch (op[0]) {
        case '=':
            return std::make_unique<AAAssign>(first, right);
        case '|':
            return std::make_unique<AAOrAssign>(first, right);
        case '&':
            return std::make_unique<AAAndAssign>(first, right);
        default:
            return nullptr;
        }
    }
    if (statement.find('(') != std::string::npos) {
        // The new token takes ownership of the parsed tree. When parsing gives none, the statement
        // falls through and is taken as a stamp name.
        if (AAValue* tree = AgentActionExpressionParser::Parse(statement, false))
            return std::make_unique<AAExpressionToken>(tree);
    }
    return std::make_unique<AAStamp>(statement);
}

// The left side of an assignment

AttributeToken::AttributeToken(const std::string& text) {
    // "$Color(/a/b)" loses its "$", then splits at positions 5 and 10 into the name "Color" and
    // the path "/a/b". Searching for the last ")" keeps parentheses inside the path. Without a
    // matching pair the whole text is the name.
    std::string s = !text.empty() && text[0] == '$' ? text.substr(1) : text;
    const std::size_t open = s.find('(');
    const std::size_t close = s.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        mName = s.substr(0, open);
        mPath = s.substr(open + 1, close - open - 1);
    } else {
        mName = s;
    }
}

AttributeToken::~AttributeToken() = default;

const Node* AttributeToken::TargetFor(const Node* note) const {
    if (mPath.empty())
        return note;
    return HTPath(mPath, false).Get(note);
}

Node* AttributeToken::TargetFor(Node* note) const {
    if (mPath.empty())
        return note;
    return HTPath(mPath, false).Get(note);
}

// Statements

AAAssign::AAAssign(const std::string& left, const std::string& right)
    : mLeft(left), mRight(right), mValue(AgentActionExpressionParser::Parse(right, false)),
      mAlive(std::make_shared<bool>(true)) {}

// Writes through the shared flag, which outlives this object as long as a running Apply holds its
// copy.
AAAssign::~AAAssign() { *mAlive = false; }

void AAAssign::Apply(Node* note, std::vector<std::string>& groups) {
    if (!note)
        return;
    const AttributeToken left(mLeft);
    Node* target = left.TargetFor(note);
    if (!target || !target->GetHypertext())
        return;
    const std::string name = left.Name();
    const Attribute* a = target->GetAttribute(name);
    // An unknown or read-only attribute makes the statement do nothing, before any change is
    // announced.
    if (!a || !a->IsValid() || !a->IsEditable())
        return;
    target->ChangedAttribute(name);
    // The attribute may hold the very action being run: once stored, touch nothing of it.
    const std::shared_ptr<bool> alive = mAlive;
    // When the right side gave no expression, its raw text is stored instead. IsValid still
    // reports such a statement as invalid.
    if (mValue)
        mValue->Do(target, note, name, groups);
    else
        target->Set(name, mRight);
    // Only the local flag may be read here, since this object may be gone. The exception keeps the
    // caller from going on with a destroyed statement.
    if (!*alive)
        throw ActionDeletedException();
}

void AAOrAssign::Apply(Node* note, std::vector<std::string>& groups) {
    // The test comes before AAAssign::Apply, so a skipped assignment neither evaluates the right
    // side nor calls ChangedAttribute.
    if (!note || !note->GetHypertext() || note->GetBoolean(mLeft))
        return;
    AAAssign::Apply(note, groups);
}

void AAAndAssign::Apply(Node* note, std::vector<std::string>& groups) {
    if (!note || !note->GetHypertext() || !note->HasImmediate(mLeft))
        return;
    AAAssign::Apply(note, groups);
}

bool AAAssign::IsValid() const { return mValue && mValue->IsValid(); }

// Both branches are built here, not when run. A missing "else" arrives as an empty text and still
// gets its Action, so Apply needs no separate case for it.
AAIf::AAIf(Hypertext* h, const std::string& condition, const std::string& then,
           const std::string& otherwise)
    : mCondition(condition), mThen(then), mElse(otherwise),
      mConditionValue(AgentActionExpressionParser::Parse(condition, false)),
      mThenAction(Action::Create(h, then)), mElseAction(Action::Create(h, otherwise)) {}

AAIf::~AAIf() = default;

void AAIf::Apply(Node* note, std::vector<std::string>& groups) {
    // The empty attribute name says that no attribute is being computed, so a lookup of its type
    // answers -1. Nothing of this object is touched after the chosen branch returns, because a
    // nested assignment may have destroyed it.
    const std::string condition = mConditionValue->Get(note, std::string(), groups);
    if (LogicalResult(condition).IsTrue())
        mThenAction->Apply(note, groups);
    else
        mElseAction->Apply(note, groups);
}

AAExpressionToken::AAExpressionToken(AAValue* value) : mValue(value) {}
AAExpressionToken::~AAExpressionToken() = default;

void AAExpressionToken::Apply(Node* note, std::vector<std::string>& groups) {
    mValue->Get(note, std::string(), groups);
}

// A stamp that names itself nests no deeper than any other action does.
void AAStamp::Apply(Node* note, std::vector<std::string>&) {
    if (note == nullptr)
        return;
    // The stamp is found by name at each run, so no reference to one is kept between runs.
    if (Hypertext* document = note->GetHypertext())
        document->GetStamp(mName).DoApply(note);
}

// Statement tokens

std::string AgentActionParser::Token() {
    while (NextCharIsSpace())
        mStream.get();
    const int next = mStream.peek();
    if (next == EOF)
        return {};
    const char c = char(next);
    if (c == '=' || c == '|' || c == '&')
        return AgentActionOperatorParser(mStream).Token();
    if (c == '"') {
        mStream.get();
        return GetQuote('"');
    }
    if (c == '{')
        return BraceParser(mStream).Token();
    // The parentheses are put back around the group, so a condition reaches the expression parser
    // as it was written.
    if (c == '(')
        return "(" + ParenParser(mStream).Token() + ")";
    std::string word;
    char ch;
    // A word does not end at "(", so stopping as soon as it reads "if" is what splits "if($A)"
    // into the keyword and its condition. A lone "|" or "&" stays in the word; followed by "=", it
    // is put back for the operator parser.
    while (word != "if" && Read(&ch)) {
        if (ch == '{' || ch == '=' || ((ch == '|' || ch == '&') && NextCharIs('='))) {
            mStream.putback(ch);
            break;
        }
        // The escaped character is added without being tested, so "a\=b" yields the word "a=b"
        // instead of ending at the operator.
        if (ch == '\\') {
            if (ReadRaw(&ch))
                word += ch;
            continue;
        }
        word += ch;
    }
    // Running out of text is a normal end of a word: the failure flag goes, the end flag stays,
    // and the next call returns an empty token.
    if (mStream.eof())
        mStream.clear(mStream.rdstate() & ~std::ios::failbit);
    return Trim(word);
}

std::string AgentActionOperatorParser::Token() {
    char c;
    if (!ReadRaw(&c))
        return {};
    if (c == '=')
        return "=";
    if (c == '|' || c == '&') {
        if (NextCharIs('=')) {
            mStream.get();
            return std::string(1, c) + "=";
        }
        // The empty answer looks to Create like a statement with no operator.
        Error("Incomplete operator:" + std::string(1, c));
        return {};
    }
    Error("Illegal operator");
    return {};
}
