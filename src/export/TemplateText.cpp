/*
 * Chooses the encoding from the bytes alone; plain ASCII is valid UTF-8 and passes unchanged.
 */
#include "export/TemplateText.h"

#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"

namespace TemplateText {

std::string FromFileBytes(const std::string& bytes) {
    return UTF8Text::IsValid(bytes) ? bytes : UnicodeString::UTF8FromMacRoman(bytes);
}

} // namespace TemplateText
