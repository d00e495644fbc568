#pragma once
// Sibling-format data forks laid out by hand, field by field, for the tests of the reader
// and writer; and the links and windows of the documents they write.

#include "hypertext/Hypertext.h"
#include "hypertext/WindowData.h"
#include "model/FgvLink.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Memory.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace fgvbytes {

// Big-endian bytes laid out by hand, field by field.
struct Bytes {
    std::string b;
    Bytes& U8(unsigned v) {
        b.push_back(char(v));
        return *this;
    }
    Bytes& U16(long v) { return U8(unsigned(v >> 8) & 0xFF).U8(unsigned(v) & 0xFF); }
    Bytes& U32(long long v) { return U16((v >> 16) & 0xFFFF).U16(v & 0xFFFF); }
    Bytes& Str(const std::string& s, std::size_t width) {
        std::string field(width, '\0');
        field[0] = char(s.size());
        field.replace(1, s.size(), s);
        b += field;
        return *this;
    }
    Bytes& Raw(const std::string& s) {
        b += s;
        return *this;
    }
    Bytes& Zero(std::size_t n) { return Raw(std::string(n, '\0')); }
};

struct Span {
    long offset = -1;
    long length = 0;
};

inline std::string Cell(long id, const std::string& creator, const std::string& name, Span text,
                        Span style, long x, long y, Rect window = {-1, -1, -1, -1}, long flags = 0,
                        const std::string& entryScript = "") {
    Bytes c;
    c.U32(id).Str(creator, 8).Str(name, 26).Str(entryScript, 22).Str("", 12).U32(0);
    c.U32(text.offset).U32(text.length).U32(style.offset).U32(style.length);
    c.U32(-1).U32(0).U32(-1).U32(0);
    c.U32(x).U32(y).Zero(14);
    c.U16(window.top).U16(window.left).U16(window.bottom).U16(window.right).Zero(2);
    c.U32(flags).Zero(4);
    return c.b;
}

inline std::string Pair(long parent, long child) {
    return Bytes().U32(parent).Str("qf", 8).U32(child).Str("qf", 8).b;
}

inline std::string LinkString(const std::string& s) {
    Bytes part;
    part.U8(unsigned(s.size())).Raw(s);
    if (part.b.size() % 2)
        part.U8(0);
    return part.b;
}

inline std::string LinkRec(const std::string& name, long source, long sStart, long sLength,
                           long dest, const std::string& guard = "") {
    Bytes l;
    l.Raw(LinkString(name)).Zero(12).U32(source).Str("qf", 8).U16(sStart).U16(sLength);
    l.U32(dest).Str("qf", 8).U16(-1).U16(0).Zero(4).U16(-1).U16(-1).U16(-1).U16(-1).Zero(4);
    l.Raw(LinkString(guard));
    return l.b;
}

inline std::string Keyword(const std::string& name, std::initializer_list<long> ids) {
    Bytes k;
    k.Str(name, 26).U32(long(ids.size()));
    for (long id : ids)
        k.U32(id).Str("qf", 8);
    return k.b;
}

// A data fork laid out by hand: header, zeros to offset 200, then the blocks in order.
struct Fork {
    std::string text, cells, structure, keywords, links, windows;
    long cellCount = 0, keywordCount = 0, linkCount = 0;
    long version = 70;
    std::function<void(std::string&)> patch;

    std::string Build() const {
        const long textAt = 200;
        const long cellAt = textAt + long(text.size());
        const long structureAt = cellAt + long(cells.size());
        const long keywordAt = structureAt + long(structure.size());
        const long linkAt = keywordAt + long(keywords.size());
        const long windowAt = linkAt + long(links.size());
        Bytes h;
        h.U16(version).Raw("carried!").U16(cellCount).U16(keywordCount).U16(linkCount);
        h.U16(4096).U16(4096).U16(4096).U16(4096);
        h.U32(textAt).U32(long(text.size())).U32(cellAt).U32(long(cells.size()));
        h.U32(structureAt).U32(long(structure.size())).U32(keywordAt).U32(long(keywords.size()));
        h.U32(0).U32(linkAt).U32(long(links.size())).U32(windowAt).U32(long(windows.size()));
        h.Zero(32);
        std::string fork = h.b + std::string(200 - 108, '\0') + text + cells + structure +
                           keywords + links + windows;
        if (patch)
            patch(fork);
        return fork;
    }
};

inline std::string StyleRun(long start, unsigned face) {
    return Bytes().U32(start).U16(12).U16(9).U16(3).U8(face).U8(0).U16(12).U16(0).U16(0).U16(0).b;
}

inline std::string WindowRecord(long id) {
    Bytes w;
    w.U16(40).U16(30).U16(300).U16(200).U16(1).U8(1).U8(0).U32(id).Str("qf", 8).Zero(28);
    w.U16(5).Zero(4).U16(7).U16(3).Zero(4).U16(6).U16(32).Zero(10);
    return w.b;
}

// Three notes: the root 1, "A" 2 with the text "Hello" in bold from 1 and a link from
// its "ell" to "B" 3, which carries "red"; "B" lies above "A" on the map but is stored
// after it, and centred.
inline Fork ThreeNotes() {
    Fork f;
    f.text = Bytes().Raw("Hello").Zero(1).U16(2).Raw(StyleRun(0, 0)).Raw(StyleRun(1, 1)).Zero(2).b;
    f.cells = Cell(1, "qf", "Root", {}, {}, 0, 0) +
              Cell(2, "qf", "A", {0, 5}, {6, 42}, 10 << 16, 20 << 16, {30, 40, 230, 340}) +
              Cell(3, "qf", "B", {}, {}, 10 << 16, 5 << 16, {-1, -1, -1, -1}, 0x30);
    f.cellCount = 3;
    f.structure = Pair(1, 1) + Pair(1, 2) + Pair(1, 3);
    f.keywords = Keyword("red", {3});
    f.keywordCount = 1;
    f.links = LinkRec("see", 2, 1, 3, 3, "guard");
    f.linkCount = 1;
    f.windows = WindowRecord(3);
    return f;
}

// A named, guarded link from a span of the source's text to the whole destination.
inline void MakeLink(Node* source, Node* dest, long start, long length, const std::string& name,
                     const std::string& guard) {
    LinkRecord record;
    record.mSource = source;
    record.mDest = dest;
    record.mSourceStart = start;
    record.mSourceLength = length;
    record.mName = name;
    record.mGuard = guard;
    new FgvLink(record); // the document's link list owns it
}

// The document's window list: one text window of the note.
inline void GiveTextWindow(Hypertext& h, const Node* note) {
    FablegroveWinStruct window;
    window.SetFrame(10, 20, 300, 200);
    window.SetWindowType(2);
    window.SetNodeID(UInt32(note->GetFablegroveID()));
    window.SetCreator(note->GetFablegroveCreator());
    StHandleBlock data(NewHandleFrom(window.bytes.data(), window.bytes.size()));
    h.SetWindowData(data.Get());
}

} // namespace fgvbytes
