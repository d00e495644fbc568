// A document's reading history comes back from the resource of its file, which may come
// from anywhere: reading its text form into a document with a few notes, then writing it
// out again, must take any bytes.

#include "hypertext/History.h"
#include "hypertext/Larch.h"
#include "model/Node.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Larch larch(nullptr);
    Node* first = larch.MakeNode("first", larch.Root(), nullptr, 0, 0);
    first->SetID(1, "maker");
    Node* second = larch.MakeNode("second", larch.Root(), first, 0, 0);
    second->SetID(2, "");
    History history(&larch);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    history.FromStream(in, &larch);
    std::ostringstream out;
    history.ToStream(out);
    history.HasRead(first);
    history.RecentlyRead(second, History::kRecentCount);
    Node* popped = nullptr;
    while (history.Pop(popped)) {
    }
    return 0;
}
