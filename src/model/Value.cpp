#include "model/Value.h"

#include "foundation/AddressChecked.h"
#include "foundation/CharacterClass.h"
#include "foundation/DateTranslator.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/SlotPool.h"
#include "foundation/UnicodeString.h"
#include "model/ColorValue.h"
#include "model/DateValue.h"
#include "model/DoubleValue.h"
#include "model/FileValue.h"
#include "model/LongValue.h"
#include "model/RectValue.h"
#include "model/StringValue.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace {

// Slots of every multiple of eight bytes from the smallest value (a number) to the colour's.
constexpr std::size_t kPoolStep = 8;
constexpr std::size_t kSmallestPooled = 16;
constexpr std::size_t kLargestPooled = 64;
constexpr std::size_t kPools = (kLargestPooled - kSmallestPooled) / kPoolStep + 1;

// The pool for values of the size; none for a size no pool has. A slot of a size that is a
// multiple of sixteen lies on a sixteen-byte boundary, as a kind of that alignment needs.
SlotPool* PoolFor(std::size_t size) {
    if (size < kSmallestPooled || size > kLargestPooled || size % kPoolStep != 0)
        return nullptr;
    // Made once, on the first value (the shared constants are made while the program starts),
    // and never destroyed: a value of a static document may be freed while the program ends.
    static SlotPool* const* const pools = [] {
        auto** made = new SlotPool*[kPools];
        for (std::size_t i = 0; i < kPools; ++i)
            made[i] = new SlotPool(kSmallestPooled + i * kPoolStep, kPoolStep);
        return made;
    }();
    return pools[(size - kSmallestPooled) / kPoolStep];
}

const Value* MakeTrue() { return new CountedBooleanValue(true); }
const Value* MakeFalse() { return new CountedBooleanValue(false); }
const Value* MakeOne() { return new CountedLongValue(1); }
const Value* MakeZero() { return new CountedLongValue(0); }
const Value* MakeNullString() { return new CountedStringValue(""); }
const Value* MakeNever() { return new DateValue(STime(0LL)); }

// The first word as a stream reads it: leading white space skipped, then up to the next.
std::string FirstWord(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[begin])))
        ++begin;
    std::size_t end = begin;
    while (end < text.size() && !ascii::IsSpace(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(begin, end - begin);
}

std::string WithoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// What follows the tag word; the closing word after the number is ignored.
std::string AfterTag(const std::string& text) {
    const auto start = text.find_first_not_of(" \t\n\r\f\v");
    const auto end = text.find_first_of(" \t\n\r\f\v", start);
    return end == std::string::npos ? std::string() : text.substr(end);
}

} // namespace

const Value* Value::True = MakeTrue();
const Value* Value::False = MakeFalse();
const Value* Value::One = MakeOne();
const Value* Value::Zero = MakeZero();
const Value* Value::NullStringValue = MakeNullString();
const Value* Value::Never = MakeNever();

Value::~Value() = default;

// Under the address checker each value is an allocation of its own, so that a use of a
// released value is caught however long after, with where it was released, and a value never
// released is reported as a leak.
void* Value::operator new(std::size_t size) {
    SlotPool* pool = QF_ADDRESS_CHECKED ? nullptr : PoolFor(size);
    return pool ? pool->Allocate() : ::operator new(size);
}

void* Value::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Value::operator delete(void* value, std::size_t size) noexcept {
    SlotPool* pool = QF_ADDRESS_CHECKED ? nullptr : PoolFor(size);
    if (pool)
        pool->Free(value);
    else
        ::operator delete(value);
}

void Value::operator delete(void* value, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(value, alignment);
}

const Value* Value::Shared(const Value*& constant, const Value* (*make)()) {
    if (constant == nullptr)
        constant = make();
    return constant;
}

const Value* Value::Clone() const { return Create(AsString()); }

void Value::Delete() const { delete this; }

Rect Value::AsRect() const { return Rect{}; }
SInt32 Value::AsLong() const { return 0; }
UInt32 Value::AsUnsignedLong() const { return 0; }
bool Value::AsBoolean() const { return AsDouble() != 0.0; }
PColor Value::AsColor() const { return PColor::Black(); }
double Value::AsDouble() const { return 0.0; }
SInt64 Value::AsDate() const { return 0; }
STime Value::AsTime() const { return STime(0LL); }
std::string Value::AsXML() const { return AsString(); }
std::string Value::AsShortString() const { return AsXML(); }
std::string Value::AsExportString(const std::string&, Hypertext*) const { return AsXML(); }
bool Value::AsFile(SFile&) const { return false; }
SFile Value::AsFile() const { return SFile::NoFile(); }
Action* Value::AsAgentAction(Hypertext*) const { return nullptr; }
std::string Value::EvaluateFor(const Node*) const { return {}; }
int Value::compare(const Value* other) const { return AsXML().compare(other->AsXML()); }
int Value::compare(const Value* other, Transformer*) const { return compare(other); }
bool Value::equal(const Value* other) const { return compare(other) == 0; }

SInt32 Value::ReadLong(const std::string& text) {
    // As a standard stream reads it, without making one (values are read in great numbers):
    // blanks skipped, a sign, decimal digits; a number out of range is held at the nearer
    // end, and no number reads as 0.
    std::size_t i = 0;
    while (i < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[i])))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size() || !ascii::IsDigit(static_cast<unsigned char>(text[i])))
        return 0;
    constexpr SInt64 kBeyond = SInt64(std::numeric_limits<SInt32>::max()) + 2;
    SInt64 n = 0;
    for (; i < text.size() && ascii::IsDigit(static_cast<unsigned char>(text[i])); ++i)
        n = std::min(n * 10 + (text[i] - '0'), kBeyond);
    if (negative)
        n = -n;
    return SInt32(std::clamp<SInt64>(n, std::numeric_limits<SInt32>::min(),
                                     std::numeric_limits<SInt32>::max()));
}

UInt32 Value::ReadUnsigned(const std::string& text) {
    std::istringstream in(text);
    UInt32 n = 0;
    in >> n;
    return n;
}

double Value::ReadDouble(const std::string& text) {
    // The longest prefix that is a number: "3.5e" reads as 3.5, where a stream would fail.
    std::size_t i = 0;
    auto digits = [&](std::size_t& at) {
        const std::size_t from = at;
        while (at < text.size() && ascii::IsDigit(static_cast<unsigned char>(text[at])))
            ++at;
        return at > from;
    };
    while (i < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[i])))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits(i) || any;
    }
    if (!any)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (digits(exponent))
            i = exponent;
    }
    const char* first = text.data() + start + (text[start] == '+' ? 1 : 0);
    double d = 0.0;
    const auto result = std::from_chars(first, text.data() + i, d);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small becomes 0, too large the largest number of its sign.
        const std::string number(first, text.data() + i);
        if (number.find("e-") != std::string::npos || number.find("E-") != std::string::npos)
            return 0.0;
        return number.front() == '-' ? -std::numeric_limits<double>::max()
                                     : std::numeric_limits<double>::max();
    }
    return d;
}

const Value* Value::Create(const std::string& text) {
    const std::string tag = FirstWord(text);
    if (tag == "Rect[") {
        std::istringstream in(text);
        std::string word;
        SInt16 left = 0, top = 0, right = 0, bottom = 0;
        in >> word >> left >> top >> right >> bottom;
        return ForRectangle(Rect{top, left, bottom, right});
    }
    if (tag == "Date[")
        return ForDate(text);
    if (tag == "Color[")
        return ForColor(text);
    if (tag == "Double[")
        return ForDouble(ReadDouble(AfterTag(text)));
    if (tag == "Long[")
        return new LongValue(ReadLong(AfterTag(text)));
    return StringValue::CreateFor(text);
}

const Value* Value::Create(int type, const std::string& text) {
    switch (type) {
    case kColor:
        return ForColor(text);
    case kNumber:
        if (text.find('.') == std::string::npos && text.find('e') == std::string::npos)
            return ForInt(ReadLong(WithoutCommas(text)));
        return ForDouble(ReadDouble(WithoutCommas(text)));
    case kFile:
        return ForFile(text);
    case kBoolean:
        return ForBoolean(!(text.empty() || text == "false" || text == "0"));
    case kDate:
        return ForDate(text);
    case kUnsigned:
        return ForUnsigned(ReadUnsigned(text));
    case kAction:
        return StringValue::CreateFor(text);
    default:
        return Create(text);
    }
}

const Value* Value::Create(int type, const UnicodeString& text) {
    if (type == kFile)
        return ForFile(text);
    return Create(type, text.MacRoman());
}

const Value* Value::ForInt(SInt32 n) {
    if (n == 0)
        return Shared(Zero, MakeZero)->Clone();
    if (n == 1)
        return Shared(One, MakeOne)->Clone();
    return new LongValue(n);
}

const Value* Value::ForBoolean(bool b) {
    return b ? Shared(True, MakeTrue)->Clone() : Shared(False, MakeFalse)->Clone();
}

const Value* Value::ForUnsigned(UInt32 n) { return new UnsignedValue(n); }

const Value* Value::ForDouble(double d) { return new DoubleValue(d); }

const Value* Value::ForDate(const STime& time) { return new DateValue(time); }

const Value* Value::ForDate(SInt64 seconds) {
    if (seconds == 0)
        return Shared(Never, MakeNever)->Clone();
    return new DateValue(STime(static_cast<long long>(seconds)));
}

const Value* Value::ForDate(const std::string& text) {
    if (text.empty() || text == STime::never)
        return Shared(Never, MakeNever)->Clone();
    const auto firstQuote = text.find('"');
    if (firstQuote != std::string::npos) {
        const auto lastQuote = text.rfind('"');
        return DateValue::Deferred(text.substr(firstQuote + 1, lastQuote - firstQuote - 1));
    }
    if (text.front() == '(' && text.back() == ')' && text.size() >= 2)
        return DateValue::Deferred(text.substr(1, text.size() - 2));
    // Saved dates take one form: read it without the recognisers.
    STime stamp(0LL);
    if (DateTranslator::ReadStamp(text, stamp))
        return ForDate(stamp);
    DateTranslator translator(text);
    if (translator.Translate())
        return ForDate(translator.GetTime());
    return Shared(Never, MakeNever)->Clone();
}

const Value* Value::ForToday() { return ForDate(STime(STime::CurrentTime())); }

const Value* Value::ForColor(const std::string& text) {
    RGBColor colour{0, 0, 0};
    if (!text.empty() && !PColor::FromString(text, colour))
        colour = RGBColor{0, 0, 0};
    return new ColorValue(text, PColor(colour));
}

const Value* Value::ForColor(const PColor& colour) {
    return new ColorValue(PColor::ToString(colour.GetRGBColor()), colour);
}

const Value* Value::ForFile(const std::string& path) {
    return new FileValue(path, path.empty() ? SFile::NoFile() : SFile(path));
}

const Value* Value::ForFile(const UnicodeString& path) { return ForFile(path.MacRoman()); }

const Value* Value::ForFile(const SFile& file) { return new FileValue(file.FullPath(), file); }

const Value* Value::ForRectangle(const Rect& rect) { return new RectValue(rect); }

StValue::~StValue() {
    if (mValue)
        mValue->Delete();
}

int StValue::compare(const Value* other) const { return mValue ? mValue->compare(other) : 0; }

int StValue::compare(const Value* other, Transformer* transform) const {
    return mValue ? mValue->compare(other, transform) : 0;
}
