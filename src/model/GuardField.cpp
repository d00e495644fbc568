/*
 * Evaluates a link's guard from left to right while the inherited lexer is still reading it.
 * Satisfied rewinds the text and calls satisfied, which takes a term and the operator after it,
 * then either answers or goes on to the next term. Term sends a quoted name to the reading
 * history, a chance group to a random draw and a plain word to the comparison with the caller's
 * word. Each evaluation moves the lexer's position, so two evaluations of one object must not
 * overlap.
 */
#include "model/GuardField.h"

#include "foundation/CharacterClass.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "toolbox/sys/Random.h"

#include <cstdlib>

GuardField::GuardField(const std::string& text, Hypertext* document, unsigned char flag)
    : Lexer(text.c_str(), "&|"), mDocument(document), mFlag(flag), mText(text) {
    // "~" is a token but not a separator, so it negates only at the start of a term: "a~b" is read
    // as one word.
    AddToken("~", kNot);
    AddToken("&", kAnd);
    AddToken("|", kOr);
    AddBrace("\"", '"', kReadTest);
    AddBrace("?(", ')', kChance);
}

bool GuardField::Satisfied(const char* word) {
    Reset();
    return satisfied(word);
}

bool GuardField::Term(int kind, const std::string& text, const std::string& word) const {
    switch (kind) {
    case kReadTest:
        return HasRead(text);
    case kChance:
        return random_guard(text);
    default:
        return eval(text, word);
    }
}

// With the guard "a&b|c" and the word "c", "a" does not match, so "&" answers false at once and
// "c" is never reached.
bool GuardField::satisfied(const char* wordText) {
    const std::string word = wordText ? wordText : "";
    // Iterative, so a long chain cannot exhaust the stack.
    for (;;) {
        std::string text;
        const int kind = find_operator(text);
        bool value = false;
        int op = kEnd;
        std::string next;
        if (kind == kWord || kind == kReadTest || kind == kChance) {
            value = Term(kind, text, word);
            op = find_operator(next);
        } else if (kind == kNot) {
            const int negated = find_operator(next);
            if (negated == kWord || negated == kReadTest || negated == kChance) {
                value = !Term(negated, next, word);
                op = find_operator(next);
            } else {
                // A "~" with nothing to negate: the negation of that token's own text,
                // which goes on to serve as the operator.
                value = !eval(next, word);
                op = negated;
            }
        } else {
            value = eval(text, word);
            op = kind;
        }
        if (op == kAnd) {
            if (!value)
                return false;
        } else if (op == kOr) {
            if (value)
                return true;
        } else {
            return value;
        }
    }
}

bool GuardField::eval(const std::string& guardWord, const std::string& word) {
    // An empty guard gives an empty first token and so holds for every word.
    if (guardWord.empty() || word == "*" || guardWord == "Textlink")
        return true;
    return guard_match(guardWord, word);
}

namespace {

// The length of a no-break space at i: the byte 0xA0, or its two-byte UTF-8 form.
std::size_t NoBreakSpaceAt(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xA0)
        return 1;
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0)
        return 2;
    return 0;
}

} // namespace

bool GuardField::guard_match(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // The two indexes may advance by different amounts, since one blank can stand against a
        // two-byte no-break space.
        if (a[i] == ' ' && NoBreakSpaceAt(b, j)) {
            ++i;
            j += NoBreakSpaceAt(b, j);
            continue;
        }
        if (b[j] == ' ' && NoBreakSpaceAt(a, i)) {
            i += NoBreakSpaceAt(a, i);
            ++j;
            continue;
        }
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (x != y && ascii::ToLower(x) != ascii::ToLower(y))
            return false;
        ++i;
        ++j;
    }
    return i == a.size() && j == b.size();
}

bool GuardField::random_guard(const std::string& text) {
    long n = std::atoi(text.c_str());
    // A missing, unreadable or too small number counts as 2, an even chance.
    if (n <= 1)
        n = 2;
    // Random() gives -32767 to 32767, so r runs from 0 to 65534. For "?(4)" the guard holds while
    // r is below 16384, about a quarter of the draws. The product is taken in long long so that a
    // large n cannot overflow it.
    const long long r = static_cast<long long>(Random()) + 32767;
    return r * n < 65536;
}

bool GuardField::HasRead(const std::string& name) const {
    // Without a document or a history the note counts as unread, so a negated reading test holds.
    History* history = mDocument ? mDocument->GetHistory() : nullptr;
    return history && history->HasRead(name);
}
