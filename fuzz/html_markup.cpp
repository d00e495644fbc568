// A note's styled text from elsewhere through the HTML converter: any text, style runs,
// struck spans, link anchors and pictures must give valid UTF-8, and for text without markup
// characters of its own every element the converter opens is closed.

#include "../tests/export/RecordingExporter.h"
#include "export/ExportTemplate.h"
#include "export/Exporter.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "toolbox/framework/LException.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Members initialise in the order declared, and each one leans on an earlier one: the note and the
// exporter need larch, and the template needs the exporter. Reordering them would hand out
// something not yet built.
struct Fixture {
    Larch larch{nullptr};
    Node* note = CNode::Create("N", larch.Root(), nullptr, 0, 0, true);
    std::vector<Node*> destinations;
    RecordingExporter exporter{&larch};
    ExportTemplate tmpl{std::string(), &exporter, nullptr};
    Fixture() {
        for (const char* name : {"A", "B", "C"})
            destinations.push_back(CNode::Create(name, larch.Root(), nullptr, 0, 0, true));
    }
};

// Every element opened is closed, and none is closed before it opens.
bool Balanced(const std::string& html) {
    // Counts per element name, opens minus closes. Nesting order is not looked at, so
    // "<b><i></b></i>" passes.
    std::map<std::string, int> open;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        std::size_t from = at + (closing ? 2 : 1);
        std::size_t to = from;
        // The name ends at the first character that is not a letter or digit, so "<a href=" and
        // "</a>" both count under "a". The cast keeps bytes above 127 from reaching isalnum as
        // negative values, which is undefined.
        while (to < html.size() && std::isalnum(static_cast<unsigned char>(html[to])))
            ++to;
        const std::string name = html.substr(from, to - from);
        // These elements have no closing tag and would otherwise leave a count above zero.
        if (name == "img" || name == "embed" || name == "br")
            continue;
        // The count drops only for a closing tag; "</b>" with no "<b>" before it gives -1 and
        // fails at once.
        if (closing && --open[name] < 0)
            return false;
        if (!closing)
            ++open[name];
    }
    for (const auto& [name, count] : open)
        if (count != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One fixture serves every input, so whatever a run adds to the note must be replaced or
    // removed before the next.
    static Fixture* fixture = new Fixture;
    FuzzedDataProvider input(data, size);
    Node* note = fixture->note;
    *note->GetContent() = Content();
    const std::string text = input.ConsumeRandomLengthString(4096);
    note->GetContent()->SetText(text);
    // Offsets below are bounded by the length in UTF-16 units, not in UTF-8 bytes.
    const long length = long(UTF8Text::ToUTF16(text).size());
    // May land up to two units past the end of the text, to try offsets outside it.
    auto position = [&] { return input.ConsumeIntegralInRange<long>(0, length + 2); };

    std::vector<StyleElement> runs;
    long start = 0;
    // Starts strictly increase from 0, since the step is at least 1. With length 5 and steps of 3,
    // runs start at 0 and 3, and 6 ends the loop.
    for (int n = input.ConsumeIntegralInRange(0, 40); n > 0 && start <= length; --n) {
        StyleElement run;
        run.SetStart(start);
        const UInt8 face = input.ConsumeIntegral<UInt8>();
        run.SetBold(face & 1);
        run.SetItalic(face & 2);
        run.SetUnderline(face & 4);
        run.SetFontSize(input.ConsumeIntegralInRange(0, 40));
        runs.push_back(run);
        start += input.ConsumeIntegralInRange<long>(1, 20);
    }
    note->GetContent()->SetStyle(runs);
    std::vector<TextSpan> spans;
    for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        // Drawn first because the span's length depends on it: for length 5, a start of 7 leaves
        // only 0, so the range is never negative.
        const long at = position();
        spans.emplace_back(at,
                           (unsigned long)input.ConsumeIntegralInRange<long>(0, length + 2 - at));
    }
    note->GetContent()->SetStrike(spans);
    std::vector<Link*> links;
    for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        LinkRecord r;
        r.mSource = note;
        r.mDest = fixture->destinations[input.ConsumeIntegralInRange<std::size_t>(0, 2)];
        r.mSourceStart = position();
        // Not bounded by the text, so an anchor can run past its end.
        r.mSourceLength = input.ConsumeIntegralInRange<long>(1, 12);
        if (input.ConsumeBool())
            r.mURL = input.ConsumeRandomLengthString(40);
        r.mTitle = input.ConsumeRandomLengthString(20);
        // Links that were made are kept for removal at the end; a null result is passed over.
        if (Link* link = fixture->larch.CreateLink(r))
            links.push_back(link);
    }
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        const SInt16 top = input.ConsumeIntegralInRange<SInt16>(0, 2);
        note->GetContent()->AddPicture(position(), Rect{top, 0, 10, 10}, nullptr, false);
    }
    const long limit = input.ConsumeIntegralInRange<long>(0, length + 1);
    const bool withTemplate = input.ConsumeBool();

    std::string html;
    try {
        // If this throws, html stays empty, and Balanced accepts that. Exceptions of other types
        // are not caught and end the run.
        html = HTMLMarkup(note, note, withTemplate ? &fixture->tmpl : nullptr, limit).ToString();
    } catch (const LException&) {
        // A page that cannot be made says so through the framework's exception: no fault.
    }
    if (!UTF8Text::IsValid(html)) {
        std::fprintf(stderr, "invalid UTF-8: %s\n", html.c_str());
        std::abort();
    }
    if (text.find_first_of("<>&") == std::string::npos && !Balanced(html)) {
        std::fprintf(stderr, "unbalanced: %s\n", html.c_str());
        std::abort();
    }

    // The document outlives this input, so its links are taken out here; otherwise they would pile
    // up on the shared note and appear in later pages.
    for (Link* link : links) {
        fixture->larch.Links()->Remove(link);
        link->Delete();
    }
    return 0;
}
