/*
 * Keeps a document's window list as consecutive 80-byte records in one memory block and translates
 * between those bytes and live views. Add describes a view in a zeroed record and appends it
 * through Set; the queries copy a record out through Get and decode its fields. The number of
 * records comes from the block's size, so no separate count has to be kept in step. The block is
 * null until FromHandle or Set makes one, and this class disposes of it.
 */
#include "hypertext/WindowData.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/SRect.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTextViewKind = 5;
constexpr SInt16 kFirstConstant = 6;
constexpr SInt16 kSecondConstant = 32;

} // namespace

// The length byte is capped at 7, so a record that holds 200 there still yields bytes 17 to 23 and
// no more.
std::string FablegroveWinStruct::Creator() const {
    const std::size_t length = std::min<std::size_t>(bytes[16], kCreatorLength);
    return std::string(reinterpret_cast<const char*>(&bytes[17]), length);
}

void FablegroveWinStruct::SetFrame(SInt16 top, SInt16 left, SInt16 width, SInt16 height) {
    SetWord(0, UInt16(top));
    SetWord(2, UInt16(left));
    SetWord(4, UInt16(width));
    SetWord(6, UInt16(height));
}

void FablegroveWinStruct::SetNodeID(UInt32 id) {
    SetWord(12, UInt16(id >> 16));
    SetWord(14, UInt16(id));
}

void FablegroveWinStruct::SetCreator(const std::string& creator) {
    const std::size_t length = std::min(creator.size(), kCreatorLength);
    // All eight bytes are zeroed first, so a shorter name leaves no tail of a longer one behind
    // it.
    std::fill(&bytes[16], &bytes[24], 0);
    bytes[16] = UInt8(length);
    std::memcpy(&bytes[17], creator.data(), length);
}

void FablegroveWinStruct::SetScroll(SInt16 v, SInt16 h) {
    SetWord(52, UInt16(v));
    SetWord(58, UInt16(h));
}

void FablegroveWinStruct::SetConstants() {
    SetWord(66, UInt16(kFirstConstant));
    SetWord(68, UInt16(kSecondConstant));
}

void FablegroveWinStruct::SetWord(std::size_t at, UInt16 w) {
    bytes[at] = UInt8(w >> 8);
    bytes[at + 1] = UInt8(w);
}

WindowData::~WindowData() { DisposeHandle(mData); }

void WindowData::FromHandle(Handle h) {
    // The copy is taken before the old block goes, so h may even be this object's own block.
    Handle copy = h ? NewHandleFrom(HandleToString(h)) : nullptr;
    DisposeHandle(mData);
    mData = copy;
}

void WindowData::GetData(StHandleBlock& out) const {
    out.Adopt(mData ? NewHandleFrom(HandleToString(mData)) : nullptr);
}

int WindowData::Count() const {
    // Whole records only: a block of 200 bytes counts as 2, and the last 40 are ignored.
    return mData ? int(GetHandleSize(mData) / FablegroveWinStruct::kSize) : 0;
}

int WindowData::WindowKind(int i) const {
    FablegroveWinStruct record;
    if (!Get(i, &record))
        return 0;
    if (record.WindowType() == FablegroveWinStruct::kStructureWindow)
        return record.ViewKind();
    return kTextViewKind;
}

Node* WindowData::ForNode(int i, const Hypertext* hypertext) const {
    FablegroveWinStruct record;
    if (!hypertext || !Get(i, &record))
        return nullptr;
    return hypertext->FindNode(record.NodeID(), record.Creator());
}

// Without record i, p keeps what the caller put there, whereas Frame clears its rectangle.
void WindowData::ScrollPosition(int i, SPoint32& p) const {
    FablegroveWinStruct record;
    if (!Get(i, &record))
        return;
    p.h = record.ScrollH();
    p.v = record.ScrollV();
}

void WindowData::Frame(int i, Rect& r) const {
    FablegroveWinStruct record;
    if (!Get(i, &record)) {
        r = Rect{};
        return;
    }
    r.top = record.Top();
    r.left = record.Left();
    // Records store a size, the rectangle wants edges: top 40 and height 300 give bottom 340.
    r.bottom = SInt16(record.Top() + record.Height());
    r.right = SInt16(record.Left() + record.Width());
}

bool WindowData::IsActive(int i) const {
    FablegroveWinStruct record;
    return Get(i, &record) && record.Active();
}

void WindowData::Clear() {
    if (mData)
        SetHandleSize(mData, 0);
}

void WindowData::Add(const HypertextView* view) {
    if (!view)
        return;
    const int kind = view->GetType();
    if (kind < 1 || kind > kTextViewKind)
        return;
    FablegroveWinStruct record;
    if (kind == kTextViewKind) {
        record.SetWindowType(FablegroveWinStruct::kTextWindow);
    } else {
        record.SetWindowType(FablegroveWinStruct::kStructureWindow);
        record.SetViewKind(SInt16(kind));
    }
    // A view without a window keeps the zero frame and inactive flag the record started with.
    if (const Window* w = view->GetWindow()) {
        SRect bounds;
        w->GetGlobalBounds(bounds);
        record.SetFrame(SInt16(bounds.Top()), SInt16(bounds.Left()), bounds.Width(),
                        bounds.Height());
        record.SetActive(w->IsActive());
    }
    if (const Node* note = view->Viewing()) {
        record.SetNodeID(UInt32(note->GetFablegroveID()));
        record.SetCreator(note->Creator());
    }
    record.SetConstants();
    SPoint32 scroll{};
    // Asking for the map policy may make it; the view itself is left as it was.
    if (const MapPolicy* map = const_cast<HypertextView*>(view)->GetMapPolicy())
        map->GetMapScrollPosition(scroll);
    record.SetScroll(SInt16(scroll.v), SInt16(scroll.h));
    // Count() is the index just past the last record, so with 2 records this writes record 2 and
    // the block grows from 160 to 240 bytes.
    Set(Count(), &record);
}

bool WindowData::Get(int i, FablegroveWinStruct* record) const {
    if (!record || i < 0 || i >= Count())
        return false;
    std::memcpy(record->bytes.data(), *mData + std::size_t(i) * FablegroveWinStruct::kSize,
                FablegroveWinStruct::kSize);
    return true;
}

// Writing past the end extends the block: record 3 into a block of one makes it 320 bytes, zeroes
// bytes 80 to 319 and fills the last 80.
bool WindowData::Set(int i, FablegroveWinStruct* record) {
    if (!record || i < 0)
        return false;
    if (!mData)
        mData = NewHandleClear(FablegroveWinStruct::kSize);
    const std::size_t oldSize = GetHandleSize(mData);
    const std::size_t needed = (std::size_t(i) + 1) * FablegroveWinStruct::kSize;
    if (needed > oldSize) {
        ThrowIfOSErr_(SetHandleSize(mData, needed));
        // Records no caller has written are empty, not whatever the memory held.
        std::memset(*mData + oldSize, 0, needed - oldSize);
    }
    // The pointer is taken from the handle again, because resizing may have moved the memory.
    std::memcpy(*mData + std::size_t(i) * FablegroveWinStruct::kSize, record->bytes.data(),
                FablegroveWinStruct::kSize);
    return true;
}
