/*
 * Gives the text tests an engine instance per Pane, created with the struct and disposed with it.
 * Helpers pack attribute values into the big-endian byte strings that SetAttributes is given, and
 * Set and Style put the pinned font back after a change, so measured widths and heights do not
 * hang on a default font. The reading methods wrap calls with out parameters and return the
 * values.
 */
#pragma once
// An engine instance in a view rectangle, its text in pinned DejaVu Sans 12.

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <gtest/gtest.h>

#include <string>

namespace text_fixture {

using namespace toolbox;

// Takes a value already in 16.16 form: Fixed(12 << 16) gives 00 0C 00 00, twelve points.
inline std::string Fixed(SInt32 v) {
    std::string b(4, '\0');
    PutUInt32BE(b.data(), UInt32(v));
    return b;
}

inline std::string Word16(SInt16 v) {
    std::string b(2, '\0');
    PutUInt16BE(b.data(), UInt16(v));
    return b;
}

inline SInt16 DejaVu() {
    const auto n = toolbox::FontCatalog::Get().FamilyNumber("DejaVu Sans");
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the test fails but
    // goes on with family 1024.
    EXPECT_TRUE(n.has_value()) << "DejaVu Sans is not installed";
    return n.value_or(1024);
}

struct Pane {
    WEReference we = nullptr;

    explicit Pane(SInt32 width = 300, SInt32 viewHeight = 200, UInt32 features = 0) {
        const LongRect dest{0, 0, 0, width}, view{0, 0, viewHeight, width};
        EXPECT_EQ(WENew(&dest, &view, features, &we), noErr);
        we->SetAttributes(0, 0,
                          {{FourCC("font"), Word16(DejaVu())}, {FourCC("ptsz"), Fixed(12 << 16)}});
    }
    ~Pane() { WEDispose(we); }
    // A copy would dispose the same engine twice.
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // Replaces the whole text, CR for '\r', in the pinned font.
    void Set(const std::string& utf8) {
        ASSERT_EQ(we->Put(0, we->Length(), utf8, toolbox::text::kEncodingUTF8, 0, {}), noErr);
        Style(0, we->Length(), {});
        WESetSelection(0, 0, we);
    }
    void Style(SInt32 start, SInt32 end, std::vector<std::pair<OSType, std::string>> extra) {
        // The pinned pairs go in front so that a caller's own 'ptsz' comes later and wins, as the
        // 40-point line in the page-break test needs.
        extra.insert(extra.begin(),
                     {{FourCC("font"), Word16(DejaVu())}, {FourCC("ptsz"), Fixed(12 << 16)}});
        ASSERT_EQ(we->SetAttributes(start, end, extra), noErr);
    }
    void Ruler(std::vector<std::pair<OSType, std::string>> attributes) {
        ASSERT_EQ(we->SetAttributes(0, we->Length(), attributes), noErr);
    }
    LongPt Point(SInt32 offset, SInt16 direction = 50) {
        LongPt p;
        SInt16 h = 0;
        WEGetPoint(offset, direction, &p, &h, we);
        return p;
    }
    SInt16 LineHeight(SInt32 offset) {
        LongPt p;
        SInt16 h = 0;
        WEGetPoint(offset, 50, &p, &h, we);
        return h;
    }
    SInt32 Offset(LongPt p) {
        SInt8 edge = 0;
        return WEGetOffset(&p, &edge, we);
    }
    // Returns UTF-8 bytes, while engine offsets count UTF-16 units, so the sizes can differ.
    std::string Text() {
        std::string out;
        we->StreamRange(0, we->Length(), FourCC("utf8"), 0, out);
        return out;
    }
    std::pair<SInt32, SInt32> Selection() {
        SInt32 s = 0, e = 0;
        WEGetSelection(&s, &e, we);
        return {s, e};
    }
    LongRect Dest() {
        LongRect r;
        WEGetDestRect(&r, we);
        return r;
    }
};

} // namespace text_fixture
