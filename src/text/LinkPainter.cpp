/*
 * Recolours link text by reading and writing the colour attribute through the text display.
 * Showing or hiding takes the three colours from the text policy and passes them to the display's
 * ColoredTextLinks, while ColorTextSpan does the work for a single span. mHidden records that
 * editing has taken the colours off. Without a display or a policy, nothing is painted.
 */
#include "text/LinkPainter.h"

#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/ByteOrder.h"
#include "views/TextPolicy.h"

#include <algorithm>
#include <array>

namespace {

constexpr OSType kColorTag = FourCC("colr");

// The engine's colour attribute: red, green and blue, 16 bits each, big-endian.
std::array<char, 6> ColorBytes(const PColor& colour) {
    const RGBColor c = colour.GetRGBColor();
    std::array<char, 6> bytes{};
    toolbox::PutUInt16BE(bytes.data(), c.red);
    toolbox::PutUInt16BE(bytes.data() + 2, c.green);
    toolbox::PutUInt16BE(bytes.data() + 4, c.blue);
    return bytes;
}

} // namespace

TextPolicy* LinkPainter::GetTextPolicy() const {
    return mDisplay != nullptr ? mDisplay->GetTextPolicy() : nullptr;
}

PColor LinkPainter::ActiveLinkColor(const Link* link) const {
    return mDisplay != nullptr ? mDisplay->ActiveLinkColor(link) : PColor();
}

PColor LinkPainter::LinkColor(const Link* link) const {
    return mDisplay != nullptr ? mDisplay->LinkColor(link) : PColor();
}

bool LinkPainter::ColoredTextLinks(const RGBColor& text, const RGBColor& link,
                                   const RGBColor& visited, bool show) const {
    if (mDisplay == nullptr)
        return false;
    return mDisplay->ColoredTextLinks(PColor(text), PColor(link), PColor(visited), show);
}

// Packs both colours into one 12-byte array, so a single query tests for either. One coloured
// character is enough, so continuous is ignored. The display must not be null; ColorTextSpan
// checks that before calling.
bool LinkPainter::ShowsLinkColor(const TextSpan& span, const PColor& link,
                                 const PColor& visited) const {
    std::array<char, 12> values{};
    const auto a = ColorBytes(link), b = ColorBytes(visited);
    std::copy(a.begin(), a.end(), values.begin());
    std::copy(b.begin(), b.end(), values.begin() + 6);
    Boolean present = false, continuous = false;
    if (mDisplay->MatchAttributes(SInt32(span.Start()), SInt32(span.End()), kColorTag, 6, 2,
                                  values.data(), present, continuous) != noErr)
        return false;
    return present;
}

bool LinkPainter::ColorTextSpan(TextSpan* span, const PColor& text, const PColor& link,
                                const PColor& visited, bool show) {
    if (mDisplay == nullptr || span == nullptr)
        return false;
    // The span itself, not the selection, tells whether a link colour is there to take off.
    if (!show && !ShowsLinkColor(*span, link, visited))
        return false;
    const PColor& colour = !show ? text : span->GetFlag() ? visited : link;
    const auto bytes = ColorBytes(colour);
    // A span that already shows its colour throughout is left alone: shown again after every
    // keystroke, the links cost a look each, not a restyle.
    Boolean present = false, continuous = false;
    if (show &&
        mDisplay->MatchAttributes(SInt32(span->Start()), SInt32(span->End()), kColorTag, 6, 1,
                                  bytes.data(), present, continuous) == noErr &&
        present && continuous)
        return true;
    mDisplay->SetOneAttribute(SInt32(span->Start()), SInt32(span->End()), kColorTag, bytes.data(),
                              bytes.size());
    return true;
}

void LinkPainter::ShowColoredTextLinks() const {
    // The policy's colours go through the display rather than straight to the spans, because the
    // painter itself keeps no list of links.
    if (const TextPolicy* policy = GetTextPolicy())
        ColoredTextLinks(policy->TextColor().GetRGBColor(), policy->TextLinkColor().GetRGBColor(),
                         policy->VisitedLinkColor().GetRGBColor(), true);
}

void LinkPainter::HideColoredTextLinks() const {
    if (const TextPolicy* policy = GetTextPolicy())
        ColoredTextLinks(policy->TextColor().GetRGBColor(), policy->TextLinkColor().GetRGBColor(),
                         policy->VisitedLinkColor().GetRGBColor(), false);
}

void LinkPainter::RefreshColoredTextLinks() const {
    if (mDisplay == nullptr)
        return;
    // The display is focused before the policy is looked at, so this happens even when no colours
    // are shown again.
    mDisplay->FocusDraw(nullptr);
    const TextPolicy* policy = GetTextPolicy();
    if (policy != nullptr && policy->AlwaysShowColoredTextLinks())
        ShowColoredTextLinks();
}

void LinkPainter::HideLinkColorsWhileEditing() {
    const TextPolicy* policy = GetTextPolicy();
    // mHidden makes this run once: later keystrokes return here until LinkColorsAreHidden(false)
    // clears it. Showing the colours again does not clear it.
    if (policy == nullptr || !policy->AlwaysShowColoredTextLinks() || mHidden)
        return;
    HideColoredTextLinks();
    mHidden = true;
}
