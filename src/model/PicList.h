#pragma once
// The pictures and movies embedded in a note's text: their data end to end in one block,
// with a descriptor for each (where its bytes lie in the block, its text position, its
// frame) and a flag for each that says whether its data is already compressed.

#include "platform/SRect.h"
#include "toolbox/framework/LComparator.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Memory.h"

#include <string>
#include <vector>

class FgvPicDes;
struct WESoup;

class PicDes {
public:
    PicDes() = default;
    // The position sign-extended from the record's 16 bits.
    explicit PicDes(const FgvPicDes& record);
    PicDes(const PicDes&) = default;
    PicDes& operator=(const PicDes&) = default;
    virtual ~PicDes() = default;

    SInt32 length = 0;   // bytes of the picture's data in the block
    SInt32 offset = 0;   // where they begin in the block
    SInt32 position = 0; // character position in the text
    // Where the picture is shown. A movie's top edge holds a non-zero value from its data.
    SRect frame;
};

class PicList {
public:
    PicList() = default;
    explicit PicList(const PicList* other);
    PicList(const PicList& other) : PicList(&other) {}
    PicList& operator=(const PicList& other);
    virtual ~PicList();

    // From a sibling-format picture block and descriptor block: the block copied, one
    // descriptor per whole 18-byte record.
    virtual void Set(Handle pictures, Handle descriptors);
    virtual void Set(Handle pictures, const std::vector<PicDes>& descriptors);
    // Rebuilds the list from the text engine's embedded objects, sorted by position; a null
    // soup empties it. A record that runs past the soup ends the reading; one too short for
    // what is read of it gives no picture.
    virtual void FromSoup(Handle soup, double scale);
    // The list holds only the picture, at position 0 in its own frame.
    virtual void ForPicture(Handle picture);
    virtual void AddPicture(long position, const Rect& frame, Handle picture, bool compressed);
    virtual void Clear();
    virtual UInt16 Count() const;
    // A copy of the picture's data that the caller owns; null for an index out of range or
    // a descriptor that does not lie inside the block. Bitmap file data, which cannot be
    // drawn as a picture, comes back as the application's own picture 130.
    virtual Handle GetPicture(int i) const;
    // Writes the new data over the old when it fits, else appends it to the block.
    virtual void ReplacePicture(int i, Handle picture);
    // These need an index from 0 to Count() - 1.
    virtual bool GetPictureFrame(int i, Rect& frame) const;
    virtual bool SetPictureFrame(int i, const Rect& frame);
    virtual long GetPicturePosition(int i) const;
    virtual SInt16 IndexOfPictureAt(unsigned long position) const;
    virtual SInt16 CountPicturesBefore(unsigned long position) const;
    virtual bool IsCompressed(int i) const;
    // A copy of the block that the caller owns; null when there is none.
    virtual Handle GetPictures() const;
    // The block itself, still owned by the list.
    virtual Handle GetPictureHandle() const;
    // The descriptors as sibling-format records, a new handle the caller owns; null when
    // there are none.
    virtual Handle GetDescriptors() const;
    // Zeroed descriptors added, or the last ones removed, until there are n; n of 0 or less
    // clears the list.
    virtual void SetCount(int n);
    // By position; pictures at one position may change places.
    virtual void SortDescriptors();

protected:
    // Each prepares a descriptor and the data it will store from one record of the soup;
    // false when the data is too short for what is read of it.
    virtual bool PictureFromSoup(PicDes& d, const WESoup& record, std::string& data, double scale);
    virtual bool MovieFromSoup(PicDes& d, const WESoup& record, std::string& data, double scale);

private:
    // Whether the descriptor's bytes lie inside the block.
    bool InBlock(const PicDes& d) const;
    // Appends the bytes to the block, made when there is none; answers where they begin.
    SInt32 AppendToBlock(const char* bytes, std::size_t size);

    StHandleBlock mPictures;
    std::vector<PicDes> mDescriptors;
    std::vector<SInt32> mCompressed;
};

class PicturePositionComparator : public LComparator {
public:
    // The items each point to a pointer to a descriptor.
    SInt32 Compare(const void* item1, const void* item2, UInt32 size1, UInt32 size2) const override;
    bool operator()(const PicDes& a, const PicDes& b) const { return a.position < b.position; }
};
