// Pages come from any server: any answer delivered to the name fetch of a dropped address
// must leave its note with a valid UTF-8 name, never a crash or a hang.

#include "exchange/NameFetcher.h"
#include "foundation/UTF8Text.h"
#include "import_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto* document = new fuzzimport::SmallDocument;
    Node* note = document->target;
    note->SetName("http://example.org/");
    NameFetcher fetcher(note);
    fetcher.Fetched(std::string(reinterpret_cast<const char*>(data), size), note);
    if (!UTF8Text::IsValid(note->Name()))
        std::abort();
    return 0;
}
