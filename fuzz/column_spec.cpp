// Column texts come from documents: each outline view stores its columns as one line of
// names and widths. Whatever it holds reads into columns that can be laid out, edited and
// written back.

#include "map/render/ColumnLayout.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LPane.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LPane pane(1, Rect{0, 0, 400, 640});
    ColumnLayout layout(text, &pane);
    const ColumnLayout again(layout.ColumnString(), &pane);
    (void)again.xWidth();
    for (int x : {-10, 0, 150, 639, 700, 32767})
        (void)(layout.WhichColumn(SPoint(x, 0)) + layout.EdgeOfColumn(SPoint(x, 0)));
    (void)layout.xWidth();
    layout.AddColumn("Added", layout.Columns() / 2);
    layout.SetWidth(1, 10);
    layout.DeleteColumn(layout.Columns());
    (void)layout.ColumnString();
    return 0;
}
