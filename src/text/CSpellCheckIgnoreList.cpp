/*
 * Carries the user's accepted words between a file and the spell checker. Two tags split them: the
 * second holds the learned words that SaveTo writes, while the first also takes words accepted for
 * this run alone. Load fills both tags from the file, and LearnWord adds to both before saving, so
 * the file follows the second tag.
 */
#include "text/CSpellCheckIgnoreList.h"

#include "text/CSpellCheck.h"
#include "toolbox/sys/Locations.h"
#include "toolbox/sys/SafeSave.h"
#include "toolbox/text/TextUnits.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

using toolbox::text::TextUnits;

// Braced initialisers run in order, so with a backend the first tag is the lower number; without
// one both are 0.
CSpellCheckIgnoreList::CSpellCheckIgnoreList(std::string file)
    : mTags{CSpellCheck::GetUniqueSpellDocumentTag(), CSpellCheck::GetUniqueSpellDocumentTag()},
      mFile(std::move(file)) {
    std::error_code error;
    // An empty name means no file: nothing is created here, Load finds no words, and LearnWord
    // skips the save.
    if (!mFile.empty() && !std::filesystem::exists(mFile, error))
        toolbox::SafeSave::Save(mFile, {});
    Load();
}

std::string CSpellCheckIgnoreList::DefaultFile() {
    std::string folder;
    if (toolbox::Locations::FindFolder(toolbox::FolderDomain::User,
                                       toolbox::FolderKind::Preferences, true, folder) != noErr)
        return {};
    return folder + "/" + kFileName;
}

std::vector<std::string> CSpellCheckIgnoreList::ReadRecords(std::string_view bytes) {
    std::vector<std::string> words;
    std::size_t at = 0;
    // The position never passes the end, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 4) {
        // Each byte goes through UInt8 so that values above 127 are not sign-extended. Bytes 00 00
        // 01 02 give 258.
        const UInt32 length = UInt32(UInt8(bytes[at])) << 24 | UInt32(UInt8(bytes[at + 1])) << 16 |
                              UInt32(UInt8(bytes[at + 2])) << 8 | UInt32(UInt8(bytes[at + 3]));
        at += 4;
        if (length > kMaxWordBytes || length > bytes.size() - at)
            break;
        const std::string_view word = bytes.substr(at, length);
        at += length;
        if (!word.empty() && TextUnits::IsValidUTF8(word))
            words.emplace_back(word);
    }
    return words;
}

std::string CSpellCheckIgnoreList::WriteRecords(const std::vector<std::string>& words) {
    std::string bytes;
    for (const std::string& word : words) {
        const UInt32 length = UInt32(word.size());
        bytes += char(length >> 24);
        bytes += char(length >> 16);
        bytes += char(length >> 8);
        bytes += char(length);
        bytes += word;
    }
    return bytes;
}

OSErr CSpellCheckIgnoreList::Load() {
    std::ifstream in(mFile, std::ios::binary);
    std::vector<std::string> words;
    if (in) {
        // Reads no more than a damaged record could ask for past what the file holds.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // Returning here leaves the checker's words for both tags as they were.
        if (in.bad())
            return ioErr;
        words = ReadRecords(bytes);
    }
    // Each call replaces the tag's whole set, so a later Load drops words that were only ignored.
    CSpellCheck::SetIgnoredWords(words, mTags[1]);
    CSpellCheck::SetIgnoredWords(words, mTags[0]);
    return noErr;
}

OSErr CSpellCheckIgnoreList::SaveTo(const std::string& file) const {
    const std::vector<std::string> words = CSpellCheck::CopyIgnoredWords(mTags[1]);
    if (words.empty())
        return noErr;
    return toolbox::SafeSave::Save(file, WriteRecords(words));
}

void CSpellCheckIgnoreList::IgnoreWord(const std::string& word) {
    CSpellCheck::IgnoreWord(word, mTags[0]);
}

OSErr CSpellCheckIgnoreList::LearnWord(const std::string& word) {
    CSpellCheck::IgnoreWord(word, mTags[0]);
    CSpellCheck::IgnoreWord(word, mTags[1]);
    return mFile.empty() ? noErr : SaveTo(mFile);
}
