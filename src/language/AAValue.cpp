/*
 * Supplies the defaults that expression nodes inherit, the conversions between text and numbers,
 * and the freeing of whole trees. A node usually overrides Get with an attribute name; the typed
 * Get, GetNum and GetDate all go through it and then convert the text. Ownership runs through the
 * operands and the argument chain, which TakeOperands hands over so that Free can work in a loop.
 */
#include "language/AAValue.h"

#include "foundation/DateTranslator.h"
#include "model/Attribute.h"
#include "model/Node.h"

#include <charconv>
#include <cstring>
#include <sstream>
#include <string_view>

const std::string AAValue::kTrue = "true";
const std::string AAValue::kFalse;

AAValue::AAValue() = default;
AAValue::AAValue(const std::string& token) : mToken(token) {}

AAValue::~AAValue() {
    if (!mNext)
        return;
    std::vector<std::unique_ptr<AAValue>> pending;
    pending.push_back(std::move(mNext));
    Free(pending);
}

// An override must call this one and add each node its own class owns; a child left out is freed
// by nested destructors instead. Null entries are allowed, as Free skips them.
void AAValue::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    into.push_back(std::move(mNext));
}

void AAValue::Free(std::vector<std::unique_ptr<AAValue>>& pending) {
    // For a chain a, b, c, destroying a puts b in the list; b is popped and hands over c before it
    // dies, so its own destructor finds nothing left to free. The call depth stays the same for
    // any length.
    while (!pending.empty()) {
        std::unique_ptr<AAValue> value = std::move(pending.back());
        pending.pop_back();
        if (value)
            value->TakeOperands(pending);
    }
}

std::string AAValue::Get(Node*, const std::string&, std::vector<std::string>&) { return {}; }

// The type is dropped here; a node whose result depends on it overrides this overload, as AANegate
// and AANot do.
std::string AAValue::Get(Node* note, int, std::vector<std::string>& groups) {
    return Get(note, std::string(), groups);
}

int AAValue::Priority() const { return 9999; }
AAValue* AAValue::Left() const { return nullptr; }
AAValue* AAValue::Right() const { return nullptr; }
// A node without operand slots still takes ownership, so the value is deleted and the caller must
// not use it afterwards.
void AAValue::SetLeft(AAValue* value) { delete value; }
void AAValue::SetRight(AAValue* value) { delete value; }
// Replacing the next item frees the former one with the rest of its chain.
void AAValue::SetNext(AAValue* value) { mNext.reset(value); }
bool AAValue::IsValid() const { return true; }
std::string AAValue::Token() const { return mToken; }

long AAValue::GetNum(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    return ReadLong(Get(note, attribute, groups));
}

AAValue* AAValue::GetValue() const { return nullptr; }
AAValue* AAValue::GetNextValue() const { return mNext.get(); }
int AAValue::AttributeType(Node*) { return -1; }

STime AAValue::GetDate(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    DateTranslator translator(Get(note, attribute, groups));
    return translator.GetTime();
}

int AAValue::ResultType(const Node* note, const std::string& attribute) const {
    // A query or a display expression computes no attribute: no name to look up.
    if (attribute.empty() || !note || !note->GetHypertext())
        return -1;
    const Attribute* a = note->GetAttribute(attribute);
    return a && a->IsValid() ? a->GetType() : -1;
}

void AAValue::DateCache::Set(const STime& t) {
    mValid = true;
    mExpires = STime(STime::CurrentTime()).Add("5 minutes");
    mTime = t;
}

bool AAValue::DateCache::IsCached() {
    if (!mValid)
        return false;
    // The date still counts at the exact moment of expiry. Get makes no such check, so IsCached
    // must be asked first.
    if (STime(STime::CurrentTime()) > mExpires) {
        mValid = false;
        return false;
    }
    return true;
}

bool AAValue::Quoted() const { return false; }

bool AAValue::SingleArgument() const {
    const AAValue* operand = GetValue();
    return operand && !operand->GetNextValue();
}

long AAValue::ReadLong(const std::string& text) {
    std::istringstream in(text);
    long value = 0;
    // "42abc" gives 42 and "abc" gives 0. A number too large for a long also gives 0, because the
    // extraction fails.
    if (!(in >> value))
        return 0;
    return value;
}

namespace {

// The length of a plain decimal number at the start of text ("-12", "3.5e+2"), or 0 when
// the text holds anything a stream would read otherwise.
std::size_t PlainNumberLength(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    // A leading "+" is not accepted, since from_chars rejects it; such text is left to the stream.
    if (i < text.size() && text[i] == '-')
        ++i;
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass, while "-" and "." do
    // not.
    if (count == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return 0;
    }
    // What follows must end the number for the stream too.
    if (i < text.size() && std::strchr("0123456789.eE+-,xXpP", text[i]) != nullptr)
        return 0;
    return i;
}

} // namespace

// Reads as a classic-locale stream does; plain numbers, which are nearly all that reach
// here, are read without building one.
double AAValue::ReadDouble(const std::string& text) {
    std::string_view view(text);
    // Leading blanks are skipped by hand because from_chars, unlike a stream, does not skip them.
    const std::size_t start = view.find_first_not_of(" \t\n\r\f\v");
    if (start != std::string_view::npos) {
        view.remove_prefix(start);
        if (const std::size_t length = PlainNumberLength(view)) {
            double value = 0;
            const auto [end, error] = std::from_chars(view.data(), view.data() + length, value);
            // The fast result counts only if the whole measured length was used without error.
            // "1e999" is out of range, so it goes on to the stream, which fails as well and gives
            // 0.
            if (error == std::errc() && end == view.data() + length)
                return value;
        }
    }
    std::istringstream in(text);
    double value = 0;
    if (!(in >> value))
        return 0;
    return value;
}

// As a classic-locale stream writes it: six significant digits, "%g".
std::string AAValue::WriteNumber(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (error == std::errc())
        return std::string(buffer, end);
    std::ostringstream out;
    out << value;
    return out.str();
}
