// What the pane hands its window for the write-back into the note: the whole text, its
// style runs and its struck spans, in the forms the note stores.

#include "text/FgvWTextView.h"

#include "foundation/UnicodeString.h"
#include "model/Node.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "text/LinkPainter.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

using toolbox::GetSInt16BE;
using toolbox::GetSInt32BE;
using toolbox::GetUInt16BE;

// Turns the pane's styled text back into what a note stores. InscribeInto calls PrepareToInscribe
// first, so that link colours are off before anything is copied, then gives the note its strikes,
// its text with styles and objects, and last its RTF. GetStyles and GetStrike walk the engine's
// runs and can be called on their own. Inscribe and UpdateAfterInscribe pass the request to the
// viewer and do nothing without one.
void FgvWTextView::PrepareToInscribe() {
    // The link colours are the pane's showing, never the note's own: they stay off what is
    // written back, until the next load shows them again.
    const TextPolicy* policy = GetTextPolicy();
    if (policy != nullptr && policy->AlwaysShowColoredTextLinks()) {
        mPainter->HideColoredTextLinks();
        mPainter->LinkColorsAreHidden(true);
    }
    UpdateLinks();
    Edited(-1, 0);
}

void FgvWTextView::Inscribe() {
    if (mViewer != nullptr)
        mViewer->Inscribe();
}

void FgvWTextView::UpdateAfterInscribe() {
    if (mViewer != nullptr)
        mViewer->UpdateAfterInscribe();
}

void FgvWTextView::InscribeInto(Node* note, double scale) {
    if (note == nullptr)
        return;
    // The handles are obtained before PrepareToInscribe, so running out of memory throws while the
    // pane and the note are still unchanged.
    StHandleBlock text(NewHandle(0)), styles(NewHandle(0)), objects(NewHandle(0)),
        rtf(NewHandle(0));
    if (!text.Get() || !styles.Get() || !objects.Get() || !rtf.Get())
        Throw_(memFullErr);
    PrepareToInscribe();
    CopyRangeUnicode(0, GetTextLength(), text.Get(), styles.Get(), objects.Get());
    // The note's text never holds the engine's object and NUL placeholders.
    const std::size_t size = GetHandleSize(text.Get());
    // One byte replaces one byte, so the text keeps its size and the offsets in the style copy
    // still fit it.
    for (std::size_t i = 0; i < size; ++i)
        if ((*text.Get())[i] == '\0' || (*text.Get())[i] == '\3')
            (*text.Get())[i] = ' ';
    note->SetStrike(GetStrike());
    note->Inscribe(text.Get(), styles.Get(), objects.Get(), scale);
    // The RTF is streamed from the engine, not from the patched copy above, so it gets its own
    // cleaning of control characters before it is stored.
    StreamRange(0, GetTextLength(), FourCC("RTF "), 0, rtf.Get());
    if (rtf.Get()) {
        UnicodeString stored(HandleToString(rtf.Get()), true);
        note->SetRTF(stored.RemoveControlCharacters().UTF8());
    }
}

std::string FgvWTextView::Text() const {
    WEReference we = GetWEHandle();
    return we != nullptr ? toolbox::text::TextUnits::ToUTF8(we->Model().Text()) : std::string();
}

// Each element carries its start but no end: a run lasts until the next one starts, which is how
// DoTextStyles reads stored runs back.
std::vector<StyleElement> FgvWTextView::GetStyles() const {
    std::vector<StyleElement> runs;
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return runs;
    auto* self = const_cast<FgvWTextView*>(this);
    const SInt32 count = self->CountRuns();
    // A negative count would turn into a huge size without the lower bound.
    runs.reserve(std::size_t(std::max(0, count)));
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        self->GetRunRange(i, start, end);
        // Zeroed buffers make an attribute that is not filled in read as zero, such as not bold or
        // black.
        char font[2] = {}, size[4] = {}, bold = 0, italic = 0, underline = 0, color[6] = {};
        self->GetOneAttribute(start, FourCC("font"), font, 2);
        self->GetOneAttribute(start, FourCC("ptsz"), size, 4);
        self->GetOneAttribute(start, FourCC("bold"), &bold, 1);
        self->GetOneAttribute(start, FourCC("ital"), &italic, 1);
        self->GetOneAttribute(start, FourCC("undl"), &underline, 1);
        self->GetOneAttribute(start, FourCC("colr"), color, 6);
        StyleElement run;
        run.SetStart(start);
        run.SetFont(GetSInt16BE(font));
        // The size is 16.16 fixed point, so the shift keeps whole points: 0x000C8000, which is
        // 12.5, becomes 12.
        run.SetFontSize(double(GetSInt32BE(size) >> 16));
        run.SetBold(bold != 0);
        run.SetItalic(italic != 0);
        run.SetUnderline(underline != 0);
        run.SetColor(
            PColor(RGBColor{GetUInt16BE(color), GetUInt16BE(color + 2), GetUInt16BE(color + 4)}));
        runs.push_back(run);
    }
    return runs;
}

std::vector<TextSpan> FgvWTextView::GetStrike() const {
    std::vector<TextSpan> spans;
    if (GetWEHandle() == nullptr)
        return spans;
    auto* self = const_cast<FgvWTextView*>(this);
    const SInt32 count = self->CountRuns();
    bool struck = false;
    SInt32 from = 0;
    // Adjacent struck runs merge. With runs at 0 plain, 5 struck, 8 struck and 12 plain, the span
    // opens at 5, passes over 8 and closes at 12 as start 5, length 7.
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        self->GetRunRange(i, start, end);
        char strike = 0;
        self->GetOneAttribute(start, FourCC("strk"), &strike, 1);
        if ((strike != 0) == struck)
            continue;
        if (strike != 0)
            from = start;
        else
            spans.emplace_back(from, (unsigned long)(start - from));
        struck = strike != 0;
    }
    // A strike that reaches the end has no plain run after it to close it, so the text's length
    // does.
    if (struck)
        spans.emplace_back(from, (unsigned long)(self->GetTextLength() - from));
    return spans;
}
