#pragma once
// A movie placed in a note's text: the 108-byte record the text engine keeps as the object
// data of a "MOov" object, rebuilt from that data to act on the movie. No movie framework is
// present, so a movie is never loaded or played: its record, frame and copies are kept, and
// it draws as a framed placeholder.

#include "toolbox/framework/MacTypes.h"

#include <array>
#include <string>

class LFile;
class LPane;
struct FSSpec;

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

private:
    void Decode(const std::string& record);
    void SetFileName(const std::string& utf8);

    Rect mBounds{0, 0, 0, 0};
    bool mActive = false;
    bool mFromFile = false;
    bool mLoaded = false;
    bool mValid = false;
    std::array<UInt8, kFileFieldSize> mFile{};
    SInt16 mResourceID = 0;
    LPane* mView = nullptr; // not owned
};
