#include "app/assistant/WizardTask.h"

#include "foundation/CharacterClass.h"
#include "toolbox/sys/UTF8Characters.h"

#include <cstddef>

namespace {

constexpr std::size_t kLongestFileName = 25; // characters

} // namespace

std::string WizardTask::AsFile(const std::string& text) {
    std::string name;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters < kLongestFileName;) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            ++at;
            if (ascii::IsSpace(c))
                continue;
            // Separators of either path form and control characters would make another
            // name than the one shown, or one the system refuses.
            name += c == '/' || c == ':' || c < 32 || c == 0x7F ? ' ' : char(c);
            ++characters;
            continue;
        }
        ++characters;
        char32_t code = 0;
        const std::size_t length = toolbox::UTF8SequenceAt(text, at, code);
        if (length == 0 || code < 0xA0) {
            // A byte that is no character, or one of the second row of control characters.
            name += ' ';
            at += length == 0 ? 1 : length;
            continue;
        }
        name.append(text, at, length);
        at += length;
    }
    return name;
}
