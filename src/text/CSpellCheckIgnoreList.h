#pragma once
// The user's learned words: a file of records, each a 32-bit big-endian byte length and that
// many bytes of UTF-8, handed to the spell checker at start and written again whenever a
// word is learned. Ignored words last only while the program runs.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <string_view>
#include <vector>

class CSpellCheckIgnoreList {
public:
    // The longest word a record may hold; a longer length marks a damaged file.
    static constexpr UInt32 kMaxWordBytes = 1024;
    static constexpr const char* kFileName = "Quillfern user dictionary";

    // Takes two document tags and loads the file, making it empty when missing.
    explicit CSpellCheckIgnoreList(std::string file);

    // The file in the user's Preferences folder; empty when there is no such folder.
    static std::string DefaultFile();

    // Reads the file and hands its words to the checker for both tags (second tag first);
    // a missing file is no words. The status of the read.
    OSErr Load();
    // Writes the checker's words of the second tag to the file, safely; none leave it as it
    // was. The file system's status.
    OSErr SaveTo(const std::string& file) const;
    // Accepted for the first tag only, and not saved.
    void IgnoreWord(const std::string& word);
    // Accepted for both tags, then saved to the list's own file.
    OSErr LearnWord(const std::string& word);

    // The words of the records: reading ends at a length above kMaxWordBytes or past the
    // end, keeping the words before; a record that is not UTF-8 is skipped, as is an empty
    // one.
    static std::vector<std::string> ReadRecords(std::string_view bytes);
    static std::string WriteRecords(const std::vector<std::string>& words);

    const std::string& File() const { return mFile; }
    SInt32 FirstTag() const { return mTags[0]; }
    SInt32 SecondTag() const { return mTags[1]; }

private:
    SInt32 mTags[2];
    std::string mFile;
};
