#pragma once
// A piece of styled text apart from any engine: its units, style runs, paragraph formats and
// objects, all positioned relative to its start. The paragraph formats are those of every
// paragraph the piece touches: the one holding its start (at 0), then one for each paragraph
// start inside it or at its end.

#include "toolbox/text/CharStyle.h"
#include "toolbox/text/EmbeddedObject.h"
#include "toolbox/text/ParagraphFormat.h"
#include "toolbox/text/RunList.h"

#include <string>
#include <vector>

namespace toolbox::text {

struct TextFragment {
    std::u16string text;
    std::vector<Run<CharStyle>> styles;
    std::vector<Run<ParagraphFormat>> rulers;
    std::vector<PlacedObject> objects;

    SInt32 Length() const { return SInt32(text.size()); }
    // Keeps only objects that stand on a U+FFFC unit, once each, in order.
    void DropStrayObjects();
};

} // namespace toolbox::text
