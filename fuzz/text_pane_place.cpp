// Reads a stored text pane place (the view and destination rectangles and the origin) and a
// native-form clipboard block from arbitrary bytes, then lays the text out and saves the place
// again.

#include "text/WTextView.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    LHandleStream stream;
    stream << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
           << SInt16(0) << UInt32(0) << UInt16(0xFFFF) << UInt16(0xFFFF) << UInt16(0xFFFF);
    stream.SetMarker(0);
    WTextView pane(1, Rect{0, 0, 100, 200}, nullptr, stream);
    pane.FinishCreate();
    pane.Put(0, 0, "some text\rhere", 14, toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);

    LHandleStream place(NewHandleFrom(in));
    pane.RestorePlace(place);
    pane.CalText();
    LongPt p;
    SInt16 height = 0;
    pane.GetPoint(pane.GetTextLength(), 50, p, height);
    LHandleStream saved;
    pane.SavePlace(saved);

    StHandleBlock native(NewHandleFrom(in));
    try {
        WTextView::ReadNativeForm(native.Get());
    } catch (const LException&) {
    }
    return 0;
}
