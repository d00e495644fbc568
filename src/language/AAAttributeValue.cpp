/*
 * Evaluates the parts of an expression that read notes, earlier matches or a shell command. Get
 * answers a value as text; the Do of references and pattern tests also stores one under the
 * assigned attribute when the target belongs to a document. Pattern tests and group references
 * share the caller's groups list: a successful search appends its captures and a later reference
 * picks one by index, so the test has to be evaluated first.
 */
#include "language/AAAttributeValue.h"

#include "foundation/DateTranslator.h"
#include "foundation/LineBreaks.h"
#include "foundation/SetList.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "language/Action.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/Shell.h"

#include <sstream>

// Attribute references

AAAttributeValue::AAAttributeValue(const std::string& reference, const std::string& path)
    : AAValue(reference), mPath(path), mName(reference.empty() ? reference : reference.substr(1)),
      mIsName(mName == "Name"), mAttribute(mName) {}

// An empty path means the note itself, a null note stays null, and a path that leads nowhere gives
// null.
Node* AAAttributeValue::Source(Node* note) const {
    if (!note || mPath.empty())
        return note;
    return HTPath(mPath, false).Get(note);
}

std::string AAAttributeValue::Get(Node* note, const std::string&, std::vector<std::string>&) {
    // Noted before note is replaced: a path that leads nowhere reads as empty text, while a
    // reference without any note shows as itself, "$Name".
    const bool hasPath = note && !mPath.empty();
    note = Source(note);
    if (!note)
        return hasPath ? std::string() : "$" + mName;
    if (!note->GetHypertext())
        return "$" + mName;
    const Attribute* a = mAttribute.For(note);
    if (!a || !a->IsValid() || a->IsAttributeCategory())
        return "$" + mName;
    // An alias shows its original's name.
    const Value* v = (mIsName ? note->Original() : note)->Get(a);
    return v ? v->AsString() : std::string();
}

STime AAAttributeValue::GetDate(Node* note, const std::string&, std::vector<std::string>&) {
    note = Source(note);
    if (!note || !note->GetHypertext() || !note->HasAttribute(mName))
        return STime(0);
    return STime(note->GetDate(mName));
}

std::string AAAttributeValue::Do(Node* target, Node* context, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    // Read from context but stored in target, which may be different notes.
    std::string value = Get(context, mName, groups);
    if (!target || !target->GetHypertext())
        return value;
    // The type tested is that of the attribute named in the reference, not of the one assigned; a
    // date is then both stored and returned in its short form.
    if (target->HasAttribute(mName) && AttributeType(target) == Attribute::kDateType) {
        DateTranslator translator(value, target);
        value = translator.GetTime().AsShortString();
    }
    target->Set(attribute, value);
    return value;
}

// An unknown attribute, or a note outside any document, answers -1, which
// AABinaryOperator::Combine takes as leaving the type to the other operand.
int AAAttributeValue::AttributeType(Node* note) {
    if (!note || !note->GetHypertext())
        return -1;
    const Attribute* a = mAttribute.For(note);
    return a && a->IsValid() ? a->GetType() : -1;
}

// Group references

AAMatchValue::AAMatchValue(const std::string& reference)
    : AAValue(reference), mIndex(int(ReadLong(reference.substr(1)))) {}

// With the groups "ab" and "a", index 1 gives "a"; index 2 is out of range and gives the token
// itself back.
std::string AAMatchValue::Get(Node*, const std::string&, std::vector<std::string>& groups) {
    if (mIndex >= 0 && std::size_t(mIndex) < groups.size())
        return groups[std::size_t(mIndex)];
    return mToken;
}

std::string AAMatchValue::Do(Node* target, Node* context, const std::string& attribute,
                             std::vector<std::string>& groups) {
    const std::string value = groups.empty() ? mToken : Get(context, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

// Pattern tests

AARegexValue::AARegexValue(const std::string& name, const std::string& pattern, bool caseSensitive)
    : AAStringValue(name, 0), mPattern(pattern), mAttribute(name) {
    const boost::regex::flag_type flags =
        caseSensitive ? boost::regex::perl : boost::regex::perl | boost::regex::icase;
    // Boost throws on a malformed pattern; the flag then makes Search fail without using the
    // expression.
    try {
        mRegex.assign(pattern, flags);
        mCompiled = true;
    } catch (const std::exception&) {
        mCompiled = false;
    }
    if (mCompiled)
        mLiteral = LiteralPattern::Of(pattern, caseSensitive);
}

bool AARegexValue::Search(const std::string& subject, std::vector<std::string>& groups) const {
    if (!mCompiled)
        return false;
    if (mLiteral) {
        const std::size_t at = mLiteral->Find(subject);
        if (at == std::string::npos)
            return false;
        // A literal has no groups, so the match alone is appended, as the expression would have
        // done.
        groups.push_back(subject.substr(at, mLiteral->size()));
        return true;
    }
    boost::smatch match;
    try {
        if (!boost::regex_search(subject, match, mRegex))
            return false;
    } catch (const std::exception&) {
        // Too complex to finish: counts as no match.
        return false;
    }
    // A group that took no part still gets an entry, so the numbering holds: (a)|(b) on "b"
    // appends "b", an empty text and "b".
    for (std::size_t i = 0; i < match.size(); ++i)
        groups.push_back(match[i].matched ? match[i].str() : std::string());
    return true;
}

std::string AARegexValue::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || !note->GetHypertext())
        return {};
    // The attribute is resolved for the note itself, but the value comes from the original when
    // the note is an alias.
    const Node* original = note->Original();
    const Attribute* a = mAttribute.For(note);
    const bool valid = a && a->IsValid();
    // The note's text is searched where it lies; other values are written out first.
    if (const std::string* text = valid ? a->TextOf(original) : nullptr)
        return Search(*text, groups) ? kTrue : kFalse;
    const Value* v = original->Get(a);
    const std::string subject = v ? v->AsString() : std::string();
    // A set is asked for the pattern as plain text, so nothing is captured for later group
    // references.
    if (valid && a->IsSet())
        return SetList(subject, ';').Has(mPattern) ? kTrue : kFalse;
    return Search(subject, groups) ? kTrue : kFalse;
}

// Tries three readings in order: a name that is no attribute is stored as a plain word; an
// argument that designates a note copies that note's value; otherwise the pattern is tested on the
// target and the outcome stored. The second answers the argument, not the value it stored.
std::string AARegexValue::Do(Node* target, Node*, const std::string& attribute,
                             std::vector<std::string>& groups) {
    if (!target || !target->GetHypertext())
        return mText;
    // Storing may replace the action this node belongs to: answer from copies.
    if (!target->HasAttribute(mText)) {
        std::string word = mText;
        target->Set(attribute, word);
        return word;
    }
    // «$Color = Color(parent)»: the designated note's value, stored where the other forms
    // store, under the assigned attribute.
    if (Node* source = HTPath(mPattern, false).Get(target)) {
        std::string argument = mPattern;
        target->Set(attribute, source->GetString(mText));
        return argument;
    }
    std::string value = Get(target, mText, groups);
    if (ResultType(target, mText) == Attribute::kDateType) {
        DateTranslator translator(value, target);
        value = translator.GetTime().AsShortString();
    }
    target->Set(attribute, value);
    return value;
}

// Export snippets

AATemplateValue::AATemplateValue(const std::string& snippet)
    : AAValue(snippet), mSnippet(snippet) {}

std::string AATemplateValue::Get(Node*, const std::string&, std::vector<std::string>&) {
    return {};
}

std::string AATemplateValue::Do(Node*, Node*, const std::string&, std::vector<std::string>&) {
    return {};
}

std::string AATemplateValue::EscapeQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\'')
            out += '\\';
        out += c;
    }
    return out;
}

// Shell commands

AAShellValue::AAShellValue(AAValue* command) : AAUnaryOperator(command) {}

AAShellValue::AAShellValue(AAValue* command, AAValue* input)
    : AAUnaryOperator(command), mInput(input) {}

std::string AAShellValue::Get(Node* note, const std::string& attribute,
                              std::vector<std::string>& groups) {
    if (!mValue)
        return {};
    // The command text is worked out before permission is asked, so an empty command is never
    // refused.
    const std::string command = mValue->Get(note, attribute, groups);
    if (command.empty())
        return {};
    // A document from elsewhere runs nothing until its user agrees.
    if (Hypertext* h = note ? note->GetHypertext() : nullptr; h && !h->MayRunCommands()) {
        // Inside an evaluation the exception abandons the whole of it; elsewhere the refusal just
        // reads as empty output.
        if (StEvaluation::Active())
            throw CommandRefusedException();
        return {};
    }
    std::ostringstream out;
    Shell shell;
    if (mInput) {
        const std::string input = HandleSpecialCharacters(mInput->Get(note, attribute, groups));
        shell.Run(command, UnicodeString::MacRomanFromUTF8(input), out);
    } else {
        shell.Run(command, out);
    }
    return LineBreaks::ToReturns(out.str());
}

// Scans once, so what an escape yields is not converted again: a bare carriage return becomes a
// line feed, while a backslash and r give a real carriage return. Before other characters the
// backslash is dropped; at the very end it stays.
std::string AAShellValue::HandleSpecialCharacters(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'r' ? '\r' : next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += c;
        }
    }
    return out;
}
