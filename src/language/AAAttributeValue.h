#pragma once
// The nodes through which an expression reaches outside itself: attribute references, group
// references, pattern tests, export snippets and shell commands.

#include "language/AAStringValue.h"
#include "language/AAUnaryOperator.h"
#include "language/LiteralPattern.h"
#include "language/ResolvedAttribute.h"

#include <boost/regex.hpp>

#include <optional>

class Attribute;
class Props;

// "$Name" or "$Name(path)".
class AAAttributeValue : public AAValue {
public:
    AAAttributeValue(const std::string& reference, const std::string& path);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    STime GetDate(Node* note, const std::string& attribute,
                  std::vector<std::string>& groups) override;
    // The named attribute's type for note; the path is not followed.
    int AttributeType(Node* note) override;

    const std::string& Name() const { return mName; }
    const std::string& Path() const { return mPath; }

private:
    // Note, or the note the path designates from it; none when it designates none.
    Node* Source(Node* note) const;

    std::string mPath;
    std::string mName;
    bool mIsName;
    ResolvedAttribute mAttribute;
};

// "$1": a text captured by an earlier pattern test.
class AAMatchValue : public AAValue {
public:
    explicit AAMatchValue(const std::string& reference);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;

private:
    int mIndex;
};

// "Name(pattern)": whether an attribute's text matches; a set attribute is tested for the
// pattern as a member instead.
class AARegexValue : public AAStringValue {
public:
    AARegexValue(const std::string& name, const std::string& pattern, bool caseSensitive);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;

    const std::string& Pattern() const { return mPattern; }
    // Searches subject, appending the whole match and each group to groups. A pattern that
    // does not compile matches nothing.
    bool Search(const std::string& subject, std::vector<std::string>& groups) const;

private:
    std::string mPattern;
    bool mCompiled = false;
    boost::regex mRegex;
    // The same search without the expression, when the pattern means nothing but itself.
    std::optional<LiteralPattern> mLiteral;
    ResolvedAttribute mAttribute;
};

// "^code(arguments)^": a piece of export template rendered for the note.
class AATemplateValue : public AAValue {
public:
    explicit AATemplateValue(const std::string& snippet);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    // Every double and single quote preceded by a backslash.
    static std::string EscapeQuotes(const std::string& text);

    const std::string& Snippet() const { return mSnippet; }

private:
    std::string mSnippet;
};

// A back-quoted command line, or "runCommand": the command's output, line feeds turned into
// carriage returns. A document its user has not trusted runs none: the evaluation is
// abandoned (CommandRefusedException).
class AAShellValue : public AAUnaryOperator {
public:
    explicit AAShellValue(AAValue* command);
    AAShellValue(AAValue* command, AAValue* input);
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    // Carriage returns become line feeds; backslash escapes of r, t and n are undone.
    static std::string HandleSpecialCharacters(const std::string& text);

    AAValue* Input() const { return mInput.get(); }

private:
    std::unique_ptr<AAValue> mInput;
};
