// Fetched pages and feeds come from any server: any bytes delivered to a note must leave it
// with valid UTF-8 text, never a crash or a hang.

#include "exchange/Fetcher.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Larch.h"
#include "import_file.h"
#include "model/CNode.h"
#include "toolbox/sys/Locations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct DeliveringFetcher : Fetcher {
    void Deliver(const std::string& text, Node* note) {
        mCurrent = note;
        Fetched(text, note);
        mCurrent = nullptr;
    }
};

struct Fixture {
    Larch larch{nullptr};
    DeliveringFetcher fetcher;
    Node* note = nullptr;
    Fixture() {
        // Templates of every field kind, in the configuration folder beside a made-up program.
        const std::string folder = fuzzimport::Folder();
        std::filesystem::create_directories(folder + "/config");
        const std::string channel = "^title^\\n^xml(a 'b)')^^^\n";
        const std::string item = "* ^title^ ^link^\\n";
        fuzzimport::Write(folder + "/config/RSSChannel", channel.data(), channel.size());
        fuzzimport::Write(folder + "/config/RSSItem", item.data(), item.size());
        toolbox::Locations::SetApplicationPath(folder + "/quillfern");
        note = CNode::Create("Feed", larch.Root(), nullptr, 0, 0, true);
        note->Set("URL", std::string("http://example.org/feed"));
        note->Set("RSSItemLimit", std::string("3"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* fixture = new Fixture;
    fixture->fetcher.Deliver(std::string(reinterpret_cast<const char*>(data), size), fixture->note);
    if (!UTF8Text::IsValid(fixture->note->GetText()))
        std::abort();
    return 0;
}
