// News items and sources come from another program's drags and clipboard: any bytes read as
// the property list must fill a note of a small document through either flavour, or leave
// it, with valid UTF-8, and never reach a server.

#include "document/DocumentTrust.h"
#include "exchange/NetNewsWireReader.h"
#include "foundation/UTF8Text.h"
#include "import_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto* document = new fuzzimport::SmallDocument;
    const DocumentTrust::StCommandsRefused refused;
    NetNewsWireReader reader(std::string(reinterpret_cast<const char*>(data), size));
    for (const OSType flavor : {NetNewsWireReader::kItemFlavor, NetNewsWireReader::kSourceFlavor}) {
        reader.SetNode(flavor, document->target);
        if (!UTF8Text::IsValid(document->target->Name()) ||
            !UTF8Text::IsValid(document->target->GetText()))
            std::abort();
    }
    volatile long sink = document->Visit();
    (void)sink;
    return 0;
}
