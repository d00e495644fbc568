/*
 * Converts the styles, embedded objects and paragraph formats of a text piece to and from
 * big-endian scrap records. Paragraph formats take two scraps: WriteRulers stores each distinct
 * format once, WriteParagraphs stores run starts with indices into that table, and ReadRulers
 * needs both to rebuild the runs. The readers check counts and sizes against the bytes present.
 * Run starts are checked against the text length, and runs come back in strictly ascending order.
 */
#include "toolbox/text/ScrapCodec.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/text/ScrpSTElement.h"
#include "toolbox/text/WESoup.h"

#include <algorithm>

namespace toolbox::text {

namespace {

// Fixed part of a ruler: alignment, six measures and the tab count, four bytes apiece. The tabs
// follow, 12 bytes each.
constexpr std::size_t kRulerSize = 4 * 8;

void Append32(std::string& out, UInt32 n) {
    char b[4];
    PutUInt32BE(b, n);
    out.append(b, 4);
}

} // namespace

// Layout is a 16-bit count, then fixed-size elements. The cap keeps the count within a signed
// 16-bit value; runs beyond it are left out.
std::string ScrapCodec::WriteStyles(const TextFragment& f) {
    const std::size_t n = std::min<std::size_t>(f.styles.size(), 32767);
    std::string out(2 + n * ScrpSTElement::kSize, '\0');
    PutUInt16BE(out.data(), UInt16(n));
    for (std::size_t i = 0; i < n; ++i) {
        const CharStyle& s = f.styles[i].value;
        ScrpSTElement e;
        e.start = f.styles[i].start;
        // The fraction of the size is dropped, so 10.5 becomes 10. Ascent and height are estimates
        // from the size, not font metrics: 12 points gives 9 and 15.
        const SInt16 points = SInt16(s.size >> 16);
        e.ascent = SInt16(points - points / 4);
        e.height = SInt16(points + points / 4);
        e.font = s.font;
        e.face = s.Face();
        e.size = points;
        e.color = s.color;
        e.Write(out.data() + 2 + i * ScrpSTElement::kSize);
    }
    return out;
}

std::vector<Run<CharStyle>> ScrapCodec::ReadStyles(std::string_view scrap, SInt32 length) {
    std::vector<Run<CharStyle>> runs;
    if (scrap.size() < 2)
        return runs;
    // Takes the smaller of the stated count and the number of whole elements that fit, so a
    // cut-off scrap yields the runs it still holds.
    const std::size_t n =
        std::min<std::size_t>(GetUInt16BE(scrap.data()), (scrap.size() - 2) / ScrpSTElement::kSize);
    for (std::size_t i = 0; i < n; ++i) {
        const ScrpSTElement e = ScrpSTElement::Read(scrap.data() + 2 + i * ScrpSTElement::kSize);
        CharStyle s;
        s.font = e.font;
        // A size of zero or less becomes 12 points.
        s.size = SInt32(e.size > 0 ? e.size : 12) << 16;
        s.SetFace(e.face);
        s.color = e.color;
        // Clamped starts may coincide, in which case the later style wins; a start that goes
        // backwards is dropped. Starts 0, 5, 5, 3 give two runs, at 0 and 5, the second with the
        // style of the third element.
        const SInt32 start = std::clamp(e.start, SInt32(0), length);
        if (!runs.empty() && start < runs.back().start)
            continue;
        if (!runs.empty() && start == runs.back().start)
            runs.back().value = s;
        else
            runs.push_back({start, s});
    }
    // The first style is stretched back to 0 so that no text before it is left without a run.
    if (!runs.empty())
        runs.front().start = 0;
    return runs;
}

std::string ScrapCodec::WriteSoup(const TextFragment& f) {
    std::string out;
    for (const auto& o : f.objects) {
        WESoup head;
        head.position = o.position;
        head.type = o.object.type;
        head.size = o.object.size;
        head.AppendTo(out, o.object.data);
    }
    return out;
}

std::vector<PlacedObject> ScrapCodec::ReadSoup(std::string_view soup) {
    std::vector<PlacedObject> objects;
    std::size_t at = 0;
    WESoup head;
    // Stops at the first header that cannot be read or whose data would pass the end, keeping the
    // objects read so far. The subtraction below counts on ReadHeader accepting only a header that
    // lies wholly inside the soup.
    while (WESoup::ReadHeader(soup.data(), soup.size(), at, head)) {
        const std::size_t dataAt = at + WESoup::kHeaderSize;
        if (head.dataSize < 0 || std::size_t(head.dataSize) > soup.size() - dataAt)
            break;
        objects.push_back(
            {head.position,
             {head.type, std::string(soup.substr(dataAt, std::size_t(head.dataSize))), head.size}});
        at = dataAt + std::size_t(head.dataSize);
    }
    return objects;
}

// The table keeps formats in order of first appearance. WriteParagraphs must use the same order
// and the same equality, or its indices would point at the wrong rulers.
std::string ScrapCodec::WriteRulers(const TextFragment& f) {
    std::vector<const ParagraphFormat*> distinct;
    for (const auto& r : f.rulers)
        if (std::none_of(distinct.begin(), distinct.end(), [&](auto* d) { return *d == r.value; }))
            distinct.push_back(&r.value);
    std::string out;
    Append32(out, UInt32(distinct.size()));
    for (const ParagraphFormat* d : distinct) {
        for (SInt32 v : {SInt32(d->alignment), d->leftIndent, d->rightIndent, d->firstIndent,
                         d->lineSpacing, d->spaceBefore, d->spaceAfter})
            Append32(out, UInt32(v));
        std::string tabs;
        d->Get(FourCC("tabs"), tabs);
        Append32(out, UInt32(d->tabs.size()));
        // The record from Get opens with its own 4-byte count, already written above, so the copy
        // starts after it and takes only the tabs in use.
        out += tabs.substr(4, d->tabs.size() * 12);
    }
    return out;
}

std::string ScrapCodec::WriteParagraphs(const TextFragment& f) {
    std::vector<const ParagraphFormat*> distinct;
    std::string out;
    Append32(out, UInt32(f.rulers.size()));
    // Eight bytes a run: start, then table index. Formats A, B, A give the indices 0, 1, 0.
    for (const auto& r : f.rulers) {
        auto it =
            std::find_if(distinct.begin(), distinct.end(), [&](auto* d) { return *d == r.value; });
        if (it == distinct.end())
            it = distinct.insert(distinct.end(), &r.value);
        Append32(out, UInt32(r.start));
        Append32(out, UInt32(it - distinct.begin()));
    }
    return out;
}

std::vector<Run<ParagraphFormat>>
ScrapCodec::ReadRulers(std::string_view rulers, std::string_view paragraphs, SInt32 length) {
    std::vector<ParagraphFormat> table;
    std::size_t at = 4;
    if (rulers.size() < 4)
        return {};
    const UInt32 count = GetUInt32BE(rulers.data());
    for (UInt32 i = 0; i < count; ++i) {
        // A ruler cut short voids the whole result, unlike a bad paragraph entry below, which is
        // merely skipped. Since `at` never passes the size, the subtraction cannot wrap.
        if (rulers.size() - at < kRulerSize)
            return {};
        const char* p = rulers.data() + at;
        ParagraphFormat f;
        f.alignment = GetUInt32BE(p);
        SInt32* fields[] = {&f.leftIndent,  &f.rightIndent, &f.firstIndent,
                            &f.lineSpacing, &f.spaceBefore, &f.spaceAfter};
        for (std::size_t k = 0; k < 6; ++k)
            *fields[k] = GetSInt32BE(p + 4 + 4 * k);
        const UInt32 tabs = GetUInt32BE(p + 28);
        at += kRulerSize;
        // The limit is tested first, which keeps tabs * 12 small enough not to overflow.
        if (tabs > ParagraphFormat::kMaxTabs || rulers.size() - at < tabs * 12)
            return {};
        // Rebuilds the record that Set expects: the count, the tabs, then zeros up to the fixed
        // size.
        std::string record(ParagraphFormat::kTabsSize, '\0');
        PutUInt32BE(record.data(), tabs);
        record.replace(4, tabs * 12, rulers.substr(at, tabs * 12));
        bool changed = false;
        f.Set(FourCC("tabs"), record, changed);
        at += tabs * 12;
        table.push_back(f);
    }
    std::vector<Run<ParagraphFormat>> out;
    if (paragraphs.size() < 4)
        return {};
    const UInt32 n = GetUInt32BE(paragraphs.data());
    // Reads whole entries only: 20 bytes hold two, even if the count says five.
    for (UInt32 i = 0; i < n && paragraphs.size() - 4 >= (i + 1) * 8; ++i) {
        const char* p = paragraphs.data() + 4 + 8 * i;
        const SInt32 start = GetSInt32BE(p);
        const UInt32 index = GetUInt32BE(p + 4);
        // A start equal to the length is accepted, as an empty last paragraph begins there.
        if (index >= table.size() || start < 0 || start > length ||
            (!out.empty() && start <= out.back().start))
            continue;
        out.push_back({start, table[index]});
    }
    return out;
}

} // namespace toolbox::text
