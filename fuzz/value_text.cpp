// Attribute values are read from documents and pasted text: the first byte picks the reading
// (a type code, or the tagged reading), the rest is the text.

#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "model/Value.h"
#include "platform/PColor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int type = int(data[0] % 13) - 1; // -1: the tagged reading
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Value* value = type < 0 ? Value::Create(text) : Value::Create(type, text);
    (void)value->AsString();
    (void)value->AsXML();
    (void)value->AsShortString();
    (void)value->AsExportString("y-M0-D h:mm:s p w W l L t * =", nullptr);
    (void)value->AsLong();
    (void)value->AsUnsignedLong();
    (void)value->AsDouble();
    (void)value->AsBoolean();
    (void)value->AsRect();
    (void)value->AsColor();
    const Value* copy = value->Clone();
    (void)value->compare(copy);
    (void)copy->equal(value);
    const Value* again = Value::Create(type < 0 ? 0 : type, value->AsXML());
    (void)again->compare(value);
    again->Delete();
    copy->Delete();
    value->Delete();
    return 0;
}
