// A tutorial is a file the user chose to open: reading any bytes as one, and laying out and
// typing what its steps hold, must end cleanly.

#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialWindow.h"
#include "foundation/UnicodeString.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The bytes as a text step's own text, too.
    (void)TutorialWindow::Paragraphs(text);
    (void)Tutorial::Keys(text);
    (void)Tutorial::RequiredVersion(text);
    XMLReader reader;
    if (!reader.Parse(text) || !reader.GetRoot())
        return 0;
    for (const XMLItem* scene = reader.GetRoot()->Son(); scene; scene = scene->Brother()) {
        if (scene->Is("requires"))
            (void)Tutorial::RequiredVersion(scene->Get("version"));
        for (const XMLItem* step = scene->Son(); step; step = step->Brother()) {
            if (step->Is("text"))
                (void)TutorialWindow::Paragraphs(step->Text());
            else if (step->Is("type"))
                (void)Tutorial::Keys(UnicodeString::MacRomanFromUTF8(step->Get("text")));
            for (const char* number : {"x", "y", "wide", "high", "width", "height"})
                (void)step->GetDouble(number);
            (void)step->GetLong("time");
        }
    }
    return 0;
}
