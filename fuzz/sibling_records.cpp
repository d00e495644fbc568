// Reads the sibling format's note, pair, link and picture records from arbitrary bytes.
#include "model/FgvPicDes.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// Each fixed-size record is read from the start of the same bytes, only when they hold a whole
// one, because Read is given no length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= FgvCellStruct::kSize) {
        FgvCellStruct cell;
        cell.Read(data);
        UInt8 out[FgvCellStruct::kSize];
        cell.Write(out);
        FgvRecord::ToUTF8(cell.name);
    }
    if (size >= FgvPair::kSize) {
        FgvPair pair;
        pair.Read(data);
    }
    if (size >= FgvLinkStruct::kSize) {
        FgvLinkStruct link;
        link.Read(data);
        UInt8 out[FgvLinkStruct::kSize];
        link.Write(out);
    }
    StHandleBlock block(NewHandleFrom(data, size));
    // Indexes run past both ends of the whole records that fit: empty input still tries -1, 0 and
    // 1.
    for (int i = -1; i <= int(size / FgvPicDes::kSize) + 1; ++i)
        FgvPicDes::FromFablegroveHandle(i, block.Get());
    return 0;
}
