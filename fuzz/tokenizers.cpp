// Text from documents reaches the tokenizers and list readers: none may crash, hang or read
// out of bounds. The first byte picks the separator; the rest is the text.

#include "foundation/ArgList.h"
#include "foundation/Parser.h"
#include "foundation/SetList.h"
#include "foundation/Version.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

template <typename P, typename... Args> void Tokens(const std::string& text, Args... args) {
    std::istringstream in(text);
    P parser(in, args...);
    parser.Token();
    parser.Rest();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = char(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    ArgList list(text, separator, true);
    list.ToString(std::string(1, separator));
    ActionList actions(text, separator, false);
    actions.ToString(";");
    SetList set(text, separator);
    set.Toggle(text, separator);
    SetList(set.ToString(std::string(1, separator)), separator);
    set.Remove(text, separator);
    Version version(text);

    Tokens<QuoteParser>(text, separator);
    Tokens<ParenParser>(text);
    Tokens<BraceParser>(text);
    Tokens<DotParser>(text);
    Tokens<EntityParser>(text);

    Parser::Trim(text);
    Parser::TrimQuotes(text);
    Parser::TrimParens(text);
    Parser::EscapeCharacters(text);

    std::istringstream in(text);
    Parser parser(in);
    parser.Munch(separator);
    parser.NextCharIsNumeric();
    return 0;
}
