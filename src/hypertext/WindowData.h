#pragma once
// A document's list of open windows as the sibling format's 80-byte window records, kept in
// one memory block that its reader and writer store unchanged.

#include "toolbox/framework/MacTypes.h"

#include <array>
#include <string>

class Hypertext;
class HypertextView;
class Node;
class StHandleBlock;

// One window record: 80 bytes, numbers big-endian; the accessors read and write its bytes.
struct FablegroveWinStruct {
    static constexpr std::size_t kSize = 80;
    static constexpr SInt16 kStructureWindow = 1;
    static constexpr SInt16 kTextWindow = 2;
    static constexpr std::size_t kCreatorLength = 7;

    std::array<UInt8, kSize> bytes{};

    SInt16 Top() const { return SInt16(Word(0)); }
    SInt16 Left() const { return SInt16(Word(2)); }
    SInt16 Width() const { return SInt16(Word(4)); }
    SInt16 Height() const { return SInt16(Word(6)); }
    SInt16 WindowType() const { return SInt16(Word(8)); }
    bool Active() const { return bytes[10] != 0; }
    UInt32 NodeID() const { return UInt32(Word(12)) << 16 | Word(14); }
    // The creator name stored at byte 16, at most seven characters.
    std::string Creator() const;
    SInt16 ScrollV() const { return SInt16(Word(52)); }
    SInt16 ScrollH() const { return SInt16(Word(58)); }
    SInt16 ViewKind() const { return SInt16(Word(60)); }

    void SetFrame(SInt16 top, SInt16 left, SInt16 width, SInt16 height);
    void SetWindowType(SInt16 type) { SetWord(8, UInt16(type)); }
    void SetActive(bool active) { bytes[10] = active ? 1 : 0; }
    void SetNodeID(UInt32 id);
    // Cut to seven characters.
    void SetCreator(const std::string& creator);
    void SetScroll(SInt16 v, SInt16 h);
    void SetViewKind(SInt16 kind) { SetWord(60, UInt16(kind)); }
    // The two fields that every record carries with the same values.
    void SetConstants();

private:
    UInt16 Word(std::size_t at) const { return UInt16(bytes[at] << 8 | bytes[at + 1]); }
    void SetWord(std::size_t at, UInt16 w);
};

class WindowData {
public:
    WindowData() = default;
    WindowData(const WindowData&) = delete;
    WindowData& operator=(const WindowData&) = delete;
    virtual ~WindowData();

    // The block becomes a copy of h; the caller keeps h.
    virtual void FromHandle(Handle h);
    // A copy of the block for the caller; null when there is none.
    virtual void GetData(StHandleBlock& out) const;
    virtual int Count() const;
    // 0 without record i; a structure window's view kind; 5 for any other window.
    virtual int WindowKind(int i) const;
    virtual Node* ForNode(int i, const Hypertext* hypertext) const;
    virtual void ScrollPosition(int i, SPoint32& p) const;
    virtual void Frame(int i, Rect& r) const;
    virtual bool IsActive(int i) const;
    virtual void Clear();
    // Appends the record of a map, chart, outline, treemap or note text window; views of
    // other kinds add nothing.
    virtual void Add(const HypertextView* view);
    virtual bool Get(int i, FablegroveWinStruct* record) const;
    virtual bool Set(int i, FablegroveWinStruct* record);

private:
    Handle mData = nullptr;
};
