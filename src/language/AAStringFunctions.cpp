/*
 * Evaluates the text functions. Most share AATextFunction::Get, which obtains the operand's text
 * and passes it to the subclass's Transform; substring and the word test need more than the text
 * and have their own Get.
 */
#include "language/AAStringFunctions.h"

#include "export/markup/HTMLMarkup.h"
#include "foundation/ByteEncoder.h"
#include "foundation/Transformer.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "language/FunctionArguments.h"
#include "language/Lynx.h"
#include "model/Node.h"

#include <algorithm>

std::string AATextFunction::Get(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    const std::string text = mValue->Get(note, attribute, groups);
    // Empty text is answered here, so a Transform called from this method has at least one byte to
    // work on.
    return text.empty() ? std::string() : Transform(text);
}

std::string AAUppercase::Transform(const std::string& text) const {
    return TransformerUpperCase()(text);
}

std::string AALowercase::Transform(const std::string& text) const {
    return TransformerLowerCase()(text);
}

std::string AACapitalize::Transform(const std::string& text) const {
    return TransformerCapitalize()(text);
}

std::string AAFirstWord::Transform(const std::string& text) const {
    return TransformerFirstWord()(text);
}

std::string AALastWord::Transform(const std::string& text) const {
    return TransformerLastWord()(text);
}

std::string AAURLEncode::Transform(const std::string& text) const { return ByteEncoder::URL(text); }

std::string AAAttributeEncode::Transform(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Each byte is replaced by itself, so a carriage return followed by a line feed gives two
        // references.
        if (c == '\r' || c == '\n')
            out += "&#10;";
        else
            out += c;
    }
    return out;
}

std::string AAEscapeHTML::Transform(const std::string& text) const {
    // Quotes are encoded last, so the entity filter never sees what that step puts in.
    return HTMLMarkup::EncodeQuotes(HTMLMarkup::EntityFilter(text, false, true));
}

// Text from outside may still be Mac Roman; the model's own text is UTF-8 already.
std::string AAUTF8::Transform(const std::string& text) const {
    // The test matters because converting valid UTF-8 again would read each byte of a multi-byte
    // character as a character of its own.
    return UTF8Text::IsValid(text) ? text : UnicodeString::UTF8FromMacRoman(text);
}

std::string AAIDEncode::Transform(const std::string& text) const {
    return ByteEncoder::Identifier(text);
}

std::string AASubstring::Get(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    const std::string text = mValue->Get(note, attribute, groups);
    AAValue* startArgument = functionarguments::At(mValue.get(), 1);
    AAValue* lengthArgument = functionarguments::At(mValue.get(), 2);
    // Negative numbers are raised to 0 before the cast to an unsigned size, where they would
    // become enormous; the length below is treated alike.
    const long start =
        std::max(0L, startArgument ? startArgument->GetNum(note, std::string(), groups) : 0L);
    // The prefix serves only to turn the start into a byte offset. For "planet" with 2 and 3, the
    // prefix "pl" leaves "anet", whose own prefix is "ane".
    const std::string rest = text.substr(UTF8Text::Prefix(text, std::size_t(start)).size());
    if (!lengthArgument)
        return rest;
    const long length = std::max(0L, lengthArgument->GetNum(note, std::string(), groups));
    return UTF8Text::Prefix(rest, std::size_t(length));
}

std::string AAWord::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    // Aliases are refused before any profile is requested, and the operand is evaluated only once
    // a profile exists.
    if (!note || note->IsAlias() || !mValue)
        return kFalse;
    const Lynx* profile = note->GetLynx();
    if (!profile)
        return kFalse;
    return profile->Get(mValue->Get(note, attribute, groups)) != 0 ? kTrue : kFalse;
}
