/*
 * Reads and writes one paragraph's attributes as big-endian bytes picked by a four-character tag.
 * The plain numbers share one path through Field, while Get and Set handle the alignment and the
 * tab stops by themselves. A new numeric attribute needs a member and a case in Field, and IsTag,
 * Get and Set then follow.
 */
#include "toolbox/text/ParagraphFormat.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/text/CharStyle.h"

#include <algorithm>

namespace toolbox::text {

namespace {

SInt32* Field(ParagraphFormat& f, OSType tag) {
    switch (tag) {
    case FourCC("lein"):
        return &f.leftIndent;
    case FourCC("riin"):
        return &f.rightIndent;
    case FourCC("fidt"):
        return &f.firstIndent;
    case FourCC("ledg"):
        return &f.lineSpacing;
    case FourCC("spbe"):
        return &f.spaceBefore;
    case FourCC("spaf"):
        return &f.spaceAfter;
    default:
        return nullptr;
    }
}

} // namespace

bool ParagraphFormat::IsTag(OSType tag) {
    ParagraphFormat probe;
    return tag == FourCC("pjst") || tag == FourCC("tabs") || Field(probe, tag) != nullptr;
}

OSErr ParagraphFormat::Get(OSType tag, std::string& value) const {
    if (tag == FourCC("tabs")) {
        // The block has its full 244 bytes however few stops there are; unused slots stay zero.
        value.assign(kTabsSize, '\0');
        const std::size_t n = std::min(tabs.size(), kMaxTabs);
        PutUInt32BE(value.data(), UInt32(n));
        for (std::size_t i = 0; i < n; ++i) {
            char* p = value.data() + 4 + 12 * i;
            PutUInt32BE(p, UInt32(tabs[i].position));
            PutUInt32BE(p + 4, tabs[i].alignment);
            PutUInt32BE(p + 8, tabs[i].leader);
        }
        return noErr;
    }
    value.assign(4, '\0');
    if (tag == FourCC("pjst")) {
        PutUInt32BE(value.data(), alignment);
        return noErr;
    }
    // The member is only read through this pointer, so the cast lets Get and Set share Field
    // without changing a const object.
    SInt32* field = Field(*const_cast<ParagraphFormat*>(this), tag);
    if (field == nullptr)
        return weUndefinedSelectorErr;
    PutUInt32BE(value.data(), UInt32(*field));
    return noErr;
}

OSErr ParagraphFormat::Set(OSType tag, const std::string& v, bool& changed) {
    const ParagraphFormat before = *this;
    if (tag == FourCC("tabs")) {
        if (v.size() < 4)
            return paramErr;
        std::size_t n = std::min<std::size_t>(GetUInt32BE(v.data()), kMaxTabs);
        // The count is also held to the whole stops that the bytes contain: a count of 5 in 30
        // bytes gives (30 - 4) / 12 = 2.
        n = std::min(n, (v.size() - 4) / 12);
        tabs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const char* p = v.data() + 4 + 12 * i;
            tabs.push_back({GetSInt32BE(p), GetUInt32BE(p + 4), GetUInt32BE(p + 8)});
        }
    } else {
        if (v.size() < 4)
            return paramErr;
        if (tag == FourCC("pjst")) {
            alignment = GetUInt32BE(v.data());
        } else if (SInt32* field = Field(*this, tag)) {
            *field = GetSInt32BE(v.data());
        } else {
            return weUndefinedSelectorErr;
        }
    }
    // Setting the value already held succeeds with `changed` false. The error returns above leave
    // `changed` unwritten.
    changed = !(*this == before);
    return noErr;
}

} // namespace toolbox::text
