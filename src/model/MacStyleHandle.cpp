/*
 * Edits the elements of a style scrap where they lie, and converts between a scrap and a vector of
 * runs. The edits share one loop that decodes an element from its bytes, lets a lambda change it
 * and writes it back, so the scrap keeps its size and count. Every loop over a scrap is bounded by
 * the bytes present as well as by the stated count.
 */
#include "model/MacStyleHandle.h"

#include "app/Prefs.h"
#include "platform/Numeric.h"
#include "platform/PColor.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>

using namespace toolbox;

namespace {

constexpr std::size_t kCountSize = 2;

// The scaled value has to fit 16 bits; 12 at a factor of 1.5 gives 18.
SInt16 Scaled(SInt16 value, double factor) { return SInt16(platform::Round(value * factor)); }

} // namespace

long MacStyleHandle::GetStyleDataSize() const { return long(GetHandleSize(mScrap)); }

int MacStyleHandle::GetCount() const {
    if (GetHandleSize(mScrap) < kCountSize)
        return 0;
    return GetSInt16BE(*mScrap);
}

int MacStyleHandle::Elements() const {
    const std::size_t size = GetHandleSize(mScrap);
    if (size < kCountSize)
        return 0;
    const std::size_t whole = (size - kCountSize) / ScrpSTElement::kSize;
    // A negative count is raised to 0 before it turns unsigned, or it would become huge and lose
    // to the byte limit. A 50-byte scrap with a count of 5 has (50 - 2) / 20 = 2 whole elements,
    // so 2 is the answer.
    return int(std::min<std::size_t>(std::size_t(std::max(GetCount(), 0)), whole));
}

char* MacStyleHandle::ElementAt(int i) const {
    // Goes through the handle at each call, since a relocatable block may move; do not keep the
    // pointer across anything that can allocate memory. The index must be below Elements().
    return *mScrap + kCountSize + std::size_t(i) * ScrpSTElement::kSize;
}

template <typename Edit> void MacStyleHandle::EachElement(Edit edit) {
    for (int i = 0, n = Elements(); i < n; ++i) {
        ScrpSTElement e = ScrpSTElement::Read(ElementAt(i));
        edit(e);
        e.Write(ElementAt(i));
    }
}

void MacStyleHandle::ScaleBy(double factor) {
    EachElement([factor](ScrpSTElement& e) {
        e.size = Scaled(e.size, factor);
        e.height = Scaled(e.height, factor);
        e.ascent = Scaled(e.ascent, factor);
    });
}

void MacStyleHandle::TranslateColor(const PColor& from, const PColor& to) {
    EachElement([&](ScrpSTElement& e) {
        if (PColor(e.color) == from)
            e.color = RGBColor{to.Red(), to.Green(), to.Blue()};
    });
}

void MacStyleHandle::TranslateFonts(const Prefs* prefs) {
    if (prefs == nullptr)
        return;
    EachElement([prefs](ScrpSTElement& e) { e.font = SInt16(prefs->TranslateFont(e.font)); });
}

std::vector<StyleElement> MacStyleHandle::AsStyleVector() const {
    std::vector<StyleElement> runs;
    for (int i = 0, n = Elements(); i < n; ++i) {
        const ScrpSTElement e = ScrpSTElement::Read(ElementAt(i));
        // A skipped element needs no trace, as the run before it simply extends over its text.
        if (runs.empty() || DifferentStyles(e, runs.back().Element()))
            runs.emplace_back(e);
    }
    return runs;
}

Handle MacStyleHandle::CreateMacStyleHandle(const std::vector<StyleElement>& runs) {
    // Redundant runs go first, so that the limit below cuts off only runs that change the style.
    std::vector<StyleElement> kept = RemoveExtraStyles(runs);
    // The count has 16 bits.
    if (kept.size() > 0x7FFF)
        kept.resize(0x7FFF);
    LHandleStream stream;
    stream << SInt16(kept.size());
    unsigned char bytes[ScrpSTElement::kSize];
    for (const StyleElement& run : kept) {
        run.Element().Write(bytes);
        stream.WriteBlock(bytes, SInt32(sizeof bytes));
    }
    return stream.DetachDataHandle();
}

std::vector<StyleElement> MacStyleHandle::RemoveExtraStyles(const std::vector<StyleElement>& runs) {
    std::vector<StyleElement> kept;
    for (const StyleElement& run : runs)
        if (kept.empty() || DifferentStyles(run.Element(), kept.back().Element()))
            kept.push_back(run);
    return kept;
}

bool MacStyleHandle::DifferentStyles(const ScrpSTElement& a, const ScrpSTElement& b) {
    // Only the top 8 bits count: 0x12FF equals 0x1200 but differs from 0x1300.
    const auto high = [](UInt16 channel) { return channel >> 8; };
    return a.font != b.font || a.size != b.size || a.face != b.face ||
           high(a.color.red) != high(b.color.red) || high(a.color.green) != high(b.color.green) ||
           high(a.color.blue) != high(b.color.blue);
}
