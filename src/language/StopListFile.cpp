/*
 * Keeps the parsed words with the path, size and modification time they were read under, and
 * copies them out while these match.
 */
#include "language/StopListFile.h"

#include "foundation/SFile.h"

#include <filesystem>

StopListFile::Stamp StopListFile::sStamp;
WordList StopListFile::sWords;
bool StopListFile::sRead = false;
int StopListFile::sReads = 0;

bool StopListFile::Read(WordList& list) {
    SFile file = SFile::ConfigFile(kFileName);
    if (!file.Exists())
        return false;
    namespace fs = std::filesystem;
    std::error_code error;
    Stamp stamp;
    stamp.path = file.UnixPath();
    stamp.size = fs::file_size(stamp.path, error);
    if (error)
        stamp.size = 0;
    const fs::file_time_type modified = fs::last_write_time(stamp.path, error);
    stamp.modified = error ? 0 : std::int64_t(modified.time_since_epoch().count());
    // The error tested is that of the modification time query: when it fails, the file is read now
    // and sRead stays false, so the next call reads again.
    if (!sRead || !(stamp == sStamp) || error) {
        sWords.FromFile(file);
        sStamp = stamp;
        sRead = !error;
        ++sReads;
    }
    list = sWords;
    return true;
}
