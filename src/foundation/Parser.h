#pragma once
// The base of the hand-written tokenizers: reads from a stream it does not own, with small
// look-ahead and escape-aware reads, and records an error message instead of throwing.
// Also the small tokenizers of quoted, parenthesised, braced, dotted and entity text.

#include <istream>
#include <string>

class Parser {
public:
    // Switches off the stream's skipping of white space; the setting outlives the tokenizer.
    explicit Parser(std::istream& stream);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    virtual ~Parser();

    virtual bool good();
    virtual bool OK() const;
    // One character; a doubled backslash comes back as one.
    virtual std::istream& Read(char* c);
    virtual std::istream& ReadRaw(char* c);
    // Reads up to and including c; false, with an error, when the stream ends first.
    virtual bool Munch(char c);
    // The quoted text after an opening quote, escapes applied; its errors are not kept.
    virtual std::string GetQuote(char quote);
    // The last error recorded wins.
    virtual void Error(const std::string& message);
    virtual std::string GetError() const;
    virtual std::string Rest();
    virtual bool NextCharIs(char c);
    virtual bool NextCharIsSpace();
    // A digit or ".".
    virtual bool NextCharIsNumeric();

    static std::string Trim(const std::string& s);
    // The text between matching outer quotes (double or single), else s.
    static std::string TrimQuotes(const std::string& s);
    // The inside of the parenthesised group that s begins with; empty when it begins with none.
    static std::string TrimParens(const std::string& s);
    static std::string Strip(const std::string& s, char c);
    // Drops line feeds, so CR LF line ends become CR.
    static std::string CRLF(const std::string& s);
    // Backslash-n becomes a line feed, backslash-t a tab.
    static std::string EscapeCharacters(const std::string& s);
    // The whole number at the start of s, after any spaces and tabs; false when there is none.
    static bool LeadingWholeNumber(const std::string& s, long& value);

protected:
    void AppendQuoted(std::string& out);
    // Reads a nested group from its opening character up to the matching closing one, which
    // is consumed and left out; quoted text and escaped characters do not count. False when
    // the stream ends first.
    bool ReadGroup(char open, char close, bool keepEscapes, std::string& inside);

    std::istream& mStream;
    std::string mError;
};

// Text up to a closing quote, the opening one already read.
class QuoteParser : public Parser {
public:
    QuoteParser(std::istream& stream, char quote);
    virtual std::string Token();

private:
    char mQuote;
};

// A parenthesised group with nesting, the stream standing at its "(". The token is the
// inside; a "^" just after the group (the end of a template code) is consumed with it.
class ParenParser : public Parser {
public:
    explicit ParenParser(std::istream& stream);
    virtual std::string Token();
    // Leaves a "^" after the group in the stream.
    virtual void PreserveClosingTokenDelimiter(bool preserve);
    virtual std::string CloseParentheticalExpression(const std::string& text);

private:
    bool mPreserveClosingDelimiter = false;
};

// A braced group with nesting, the stream standing at its "{"; the token is the trimmed inside.
class BraceParser : public Parser {
public:
    explicit BraceParser(std::istream& stream);
    virtual std::string Token();
};

// A dotted word up to white space, keeping quoted text and parenthesised groups whole.
class DotParser : public Parser {
public:
    explicit DotParser(std::istream& stream);
    virtual std::string Token();
};

// The rest of the stream with numeric character references replaced by their characters,
// written as UTF-8. Named references are left as they are.
class EntityParser : public Parser {
public:
    explicit EntityParser(std::istream& stream);
    virtual std::string Token();
    // What the reference after a "&" stands for.
    virtual std::string EntityToken();
};
