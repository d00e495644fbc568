#pragma once
// Byte images of pictures, movies and the text engine's embedded-object lists for tests.

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/text/WESoup.h"

#include <ostream>
#include <string>

namespace testsupport {

// A picture: its two-byte size, its frame, then `body`.
inline std::string Picture(Rect frame, const std::string& body = "draw") {
    std::string p(10, '\0');
    toolbox::PutUInt16BE(p.data(), UInt16(10 + body.size()));
    toolbox::PutRectBE(p.data() + 2, frame);
    return p + body;
}

// Movie data of 108 bytes: its frame at byte 16, the engine's value at byte 106.
inline std::string Movie(Rect frame, SInt16 value) {
    std::string m(108, 'm');
    toolbox::PutRectBE(m.data() + 16, frame);
    toolbox::PutUInt16BE(m.data() + 106, UInt16(value));
    return m;
}

inline Rect FrameIn(const std::string& picture) { return toolbox::GetRectBE(picture.data() + 2); }

class Soup {
public:
    Soup& Add(SInt32 position, const char (&type)[5], const std::string& data) {
        WESoup record;
        record.position = position;
        record.type = FourCC(type);
        record.AppendTo(mBytes, data);
        return *this;
    }
    std::string& Bytes() { return mBytes; }

private:
    std::string mBytes;
};

} // namespace testsupport

inline bool operator==(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << ")";
}
