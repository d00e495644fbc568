#include "language/AAAttributeValue.h"

#include "foundation/UnicodeString.h"
#include "platform/Shell.h"

#include <sstream>

// Attribute references

AAAttributeValue::AAAttributeValue(const std::string& reference, const std::string& path)
    : AAValue(reference), mPath(path), mName(reference.empty() ? reference : reference.substr(1)) {}

std::string AAAttributeValue::Get(Node*, const std::string&, std::vector<std::string>&) {
    return "$" + mName;
}

std::string AAAttributeValue::Do(Node* target, Node* context, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    (void)target;
    return Get(context, attribute, groups);
}

int AAAttributeValue::AttributeType(Node*) { return -1; }

// Group references

AAMatchValue::AAMatchValue(const std::string& reference)
    : AAValue(reference), mIndex(int(ReadLong(reference.substr(1)))) {}

std::string AAMatchValue::Get(Node*, const std::string&, std::vector<std::string>& groups) {
    if (mIndex >= 0 && std::size_t(mIndex) < groups.size())
        return groups[std::size_t(mIndex)];
    return mToken;
}

std::string AAMatchValue::Do(Node* target, Node* context, const std::string& attribute,
                             std::vector<std::string>& groups) {
    (void)target;
    return groups.empty() ? mToken : Get(context, attribute, groups);
}

// Pattern tests

AARegexValue::AARegexValue(const std::string& name, const std::string& pattern, bool caseSensitive)
    : AAStringValue(name, 0), mPattern(pattern) {
    const boost::regex::flag_type flags =
        caseSensitive ? boost::regex::perl : boost::regex::perl | boost::regex::icase;
    try {
        mRegex.assign(pattern, flags);
        mCompiled = true;
    } catch (const std::exception&) {
        mCompiled = false;
    }
}

bool AARegexValue::Search(const std::string& subject, std::vector<std::string>& groups) const {
    if (!mCompiled)
        return false;
    boost::smatch match;
    try {
        if (!boost::regex_search(subject, match, mRegex))
            return false;
    } catch (const std::exception&) {
        // Too complex to finish: counts as no match.
        return false;
    }
    for (std::size_t i = 0; i < match.size(); ++i)
        groups.push_back(match[i].matched ? match[i].str() : std::string());
    return true;
}

std::string AARegexValue::Get(Node* note, const std::string&, std::vector<std::string>&) {
    if (!note)
        return {};
    return {};
}

std::string AARegexValue::Do(Node* target, Node*, const std::string&, std::vector<std::string>&) {
    (void)target;
    return mText;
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
    const std::string command = mValue->Get(note, attribute, groups);
    if (command.empty())
        return {};
    std::ostringstream out;
    Shell shell;
    if (mInput) {
        const std::string input = HandleSpecialCharacters(mInput->Get(note, attribute, groups));
        shell.Run(command, UnicodeString(input, true).MacRoman(), out);
    } else {
        shell.Run(command, out);
    }
    std::string text = out.str();
    for (char& c : text) {
        if (c == '\n')
            c = '\r';
    }
    return text;
}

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
