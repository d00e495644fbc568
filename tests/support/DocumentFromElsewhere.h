#pragma once
// A document as one read from a file the trust record does not know, whose user has already
// refused its code: only what a test does next asks the trust question.

#include "document/HypertextDoc.h"
#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <string>

namespace testsupport {

// The file is written at path, and its name is what the document's question shows. The
// display's record of dialogs starts afresh.
inline bool FromElsewhere(HypertextDoc& doc, const std::string& path) {
    WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    doc.CheckTrust(file);
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    const bool refused = !doc.MayRunCommands();
    toolbox::HeadlessDisplay::Get().Reset();
    return refused;
}

} // namespace testsupport
