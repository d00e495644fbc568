#pragma once
// A movie placed in a note's text: the 108-byte record the text engine keeps as the object
// data of a "MOov" object, rebuilt from that data to act on the movie. Loaded, it plays
// through the media framework and draws its current frame with a controller bar (play or
// pause, and the position); a movie that is not loaded (no framework, or a file that does not
// open or decode) draws as a framed placeholder and keeps its record as it was.

#include "toolbox/framework/MacTypes.h"

#include <array>
#include <memory>
#include <string>

typedef struct _cairo cairo_t;
class LFile;
class LPane;
struct FSSpec;
namespace toolbox {
class MoviePlayer;
}

class MovieMedia {
public:
    static constexpr std::size_t kRecordSize = 108;
    static constexpr std::size_t kFileFieldSize = 70;
    static constexpr OSType kKind = FourCC("MOov");
    // The controller actions and flags the record's movie takes.
    static constexpr SInt16 kActionDraw = 2;
    static constexpr SInt16 kActionActivate = 3;
    static constexpr SInt16 kActionDeactivate = 4;
    static constexpr UInt32 kControllerFlags = 3;
    // The controller bar under the movie, and its play button at its left.
    static constexpr SInt16 kBarHeight = 16;

    // A movie of a file: zero bounds, not loaded, valid. The file field holds the file's
    // name in its name part (at most 63 bytes, Mac Roman) and zeros elsewhere.
    MovieMedia(LPane* view, LFile* file, SInt16 resourceID);
    MovieMedia(LPane* view, const FSSpec& file, SInt16 resourceID);
    // Rebuilt from a stored record: exactly 108 bytes beginning with "MOov", otherwise an
    // empty, invalid object. The run-time fields are never read.
    explicit MovieMedia(Handle record);
    // Also from the record's bytes.
    explicit MovieMedia(const std::string& record);
    MovieMedia(const MovieMedia&) = delete;
    MovieMedia& operator=(const MovieMedia&) = delete;
    // Clears the valid flag only; the owner disposes a loaded movie first.
    virtual ~MovieMedia();

    virtual bool HasQuickTime() const;
    // Into a handle of exactly 108 bytes; another size raises 'asrt'.
    virtual void CopyTo(Handle handle) const;
    // A new handle of the record, the object data of the "MOov" kind; the caller owns it.
    virtual Handle MakeDataHandle() const;
    virtual bool IsValid() const { return mValid; }
    virtual void Load();
    // The bounds' width (h) and height (v).
    virtual Point GetSize() const;
    virtual void Dispose();
    virtual void Click(Point where, UInt16 modifiers, UInt32 when, bool flag);
    virtual void DrawSelf(const Rect& frame);
    virtual void SetBounds(const Rect& bounds);
    virtual void DoAction(SInt16 action, void* parameter);
    virtual void Activate(bool on);

    // The record's bytes, big-endian, the run-time fields written as 0.
    std::string Encode() const;
    const Rect& Bounds() const { return mBounds; }
    SInt16 ResourceID() const { return mResourceID; }
    bool IsLoaded() const { return mLoaded; }
    bool IsActive() const { return mActive; }
    bool IsFromFile() const { return mFromFile; }
    const std::array<UInt8, kFileFieldSize>& FileField() const { return mFile; }
    // The name part of the file field (Mac Roman).
    std::string FileName() const;
    // The folder the file's name is looked up in (the note's document's).
    void SetFolder(const std::string& folder) { mFolder = folder; }
    // The pane the movie shows in, not owned.
    void SetView(LPane* view) { mView = view; }
    // Draws the loaded movie in the frame of a cairo context, as DrawSelf does on the current
    // port; false, drawing nothing, when it is not loaded.
    bool DrawIn(cairo_t* cr, const Rect& frame);
    // The movie's player while loaded, else null.
    toolbox::MoviePlayer* Player() const { return mPlayer.get(); }

private:
    void Decode(const std::string& record);
    void SetFileName(const std::string& utf8);
    // The file the record names in the folder; empty when it names none.
    std::string FilePath() const;
    void DrawMovie(cairo_t* cr, const Rect& frame);

    Rect mBounds{0, 0, 0, 0};
    bool mActive = false;
    bool mFromFile = false;
    bool mLoaded = false;
    bool mValid = false;
    std::array<UInt8, kFileFieldSize> mFile{};
    SInt16 mResourceID = 0;
    LPane* mView = nullptr; // not owned
    std::string mFolder;
    std::unique_ptr<toolbox::MoviePlayer> mPlayer;
};
