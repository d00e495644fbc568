/*
 * Reads one item at a time from a stream, up to the separator or the end. Token handles plain
 * characters and escapes itself and passes quotes, parentheses and braces to virtual helpers,
 * through which ActionListParser changes the treatment of braces.
 */
#include "foundation/ArgListParser.h"

ArgListParser::ArgListParser(std::istream& stream, char separator)
    : Parser(stream), mSeparator(separator) {}

std::string ArgListParser::Token() {
    mStream >> std::ws;
    std::string item;
    bool atStart = true;
    char c;
    while (ReadRaw(&c)) {
        if (c == '(') {
            // Put back so that the group's parser meets the opening parenthesis itself.
            mStream.putback(c);
            item += '(' + GetParentheticalExpression() + ')';
        } else if (c == '{') {
            mStream.putback(c);
            item += GetBraceExpression();
        } else if (c == '\\') {
            char next;
            if (!ReadRaw(&next)) {
                // A backslash that ends the text is kept, as is one before an ordinary character.
                // With a comma as separator, "a\,b" gives "a,b".
                item += c;
            } else if (IsEscapable(next)) {
                item += next;
            } else {
                item += c;
                item += next;
            }
        } else if (c == '"') {
            item += '"' + GetTheQuote(c) + '"';
        } else if (c == '\'' && atStart) {
            // Single quotes count at the start of an item and are dropped, so the apostrophe in
            // "don't" stays.
            item += GetTheQuote(c);
        } else if (c == mSeparator) {
            mStream >> std::ws;
            break;
        } else {
            item += c;
        }
        atStart = false;
    }
    return Trim(item);
}

std::string ArgListParser::GetTheQuote(char quote) {
    QuoteParser quoted(mStream, quote);
    std::string text = quoted.Token();
    // The nested parser holds its own error, so it is passed on; the text is returned regardless.
    if (!quoted.OK())
        Error(quoted.GetError());
    return text;
}

std::string ArgListParser::GetParentheticalExpression() {
    ParenParser group(mStream);
    group.PreserveClosingTokenDelimiter(true);
    std::string text = group.Token();
    if (!group.OK())
        Error(group.GetError());
    return text;
}

std::string ArgListParser::GetBraceExpression() {
    // Braces are ordinary characters of an argument list.
    mStream.get();
    return "{";
}

bool ArgListParser::IsEscapable(char c) {
    return c == '"' || c == '(' || c == ')' || c == mSeparator;
}

ActionListParser::ActionListParser(std::istream& stream, char separator)
    : ArgListParser(stream, separator) {}

// Keeps "{a,b}" as one item, where the base class would cut it into "{a" and "b}".
std::string ActionListParser::GetBraceExpression() {
    BraceParser block(mStream);
    std::string text = block.Token();
    if (!block.OK())
        Error(block.GetError());
    return '{' + text + '}';
}

bool ActionListParser::IsEscapable(char c) {
    return c == '{' || c == '}' || ArgListParser::IsEscapable(c);
}
