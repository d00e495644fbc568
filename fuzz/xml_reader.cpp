// Reads arbitrary bytes as XML, as a text in memory and as a stream, and walks the tree.

#include "foundation/XMLReader.h"
#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

long Walk(const XMLItem* item) {
    if (item == nullptr)
        return 0;
    long sum = item->Descendants() + long(item->Text().size());
    for (const auto& [name, value] : item->Attributes())
        sum += item->GetLong(name) + long(item->GetBoolean(name)) + long(value.size());
    for (const XMLItem* child = item->Son(); child != nullptr; child = child->Brother())
        sum += long(child->Kind().size());
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        XMLReader reader;
        reader.Parse(text);
        volatile long sink = Walk(reader.GetRoot());
        (void)sink;
    }
    {
        XMLReader reader;
        std::istringstream in(text);
        try {
            reader.Parse(in, long(size));
        } catch (const LException&) {
            // The warning alert is not among this program's resources.
        }
        volatile long sink = Walk(reader.GetRoot());
        (void)sink;
    }
    return 0;
}
