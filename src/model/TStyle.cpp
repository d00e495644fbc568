/*
 * Keeps a text's style runs and edits them in place. The handle form is built from the runs on
 * request and never kept, so a change to the runs shows in the next handle made. The two Create
 * functions make this class the one behind the abstract style.
 */
#include "model/TStyle.h"

#include "app/Prefs.h"
#include "model/MacStyleHandle.h"
#include "platform/PColor.h"
#include "toolbox/sys/Memory.h"

std::unique_ptr<AbstractTextStyle> AbstractTextStyle::Create() {
    return std::make_unique<TStyle>();
}

std::unique_ptr<AbstractTextStyle>
AbstractTextStyle::CreateFor(const std::vector<StyleElement>& runs) {
    return std::make_unique<TStyle>(runs);
}

std::unique_ptr<AbstractTextStyle> TStyle::Clone() const { return std::make_unique<TStyle>(*this); }

long TStyle::GetStyleDataSize() const {
    // Builds the whole scrap just to measure it, so the cost grows with the number of runs.
    StHandleBlock scrap(MakeMacHandle());
    return long(GetHandleSize(scrap.Get()));
}

void TStyle::FromHandle(Handle scrap) { mRuns = MacStyleHandle(scrap).AsStyleVector(); }

Handle TStyle::MakeMacHandle() const { return MacStyleHandle::CreateMacStyleHandle(mRuns); }

void TStyle::TranslateFonts(const Prefs* prefs) {
    if (prefs == nullptr)
        return;
    for (StyleElement& run : mRuns)
        run.SetFont(prefs->TranslateFont(int(run.Font())));
}

void TStyle::ScaleBy(double factor) {
    // Each call rounds to whole sizes, so scaling does not undo itself: 11 by 0.5 gives 6, and 6
    // by 2 gives 12.
    for (StyleElement& run : mRuns)
        run.SetFontSize(run.FontSize() * factor);
}

void TStyle::TranslateColor(const PColor& from, const PColor& to) {
    for (StyleElement& run : mRuns)
        if (run.Color() == from)
            run.SetColor(to);
}

ScrpSTElement TStyle::GetStyle(int i) const { return GetStyleElement(i).Element(); }

long TStyle::GetStyleFont(int i) const {
    if (i < 0 || i >= GetCount())
        return 0;
    return mRuns[std::size_t(i)].Font();
}

// A negative index turns into a huge unsigned one, so at() throws for it just as for one past the
// end.
StyleElement TStyle::GetStyleElement(int i) const { return mRuns.at(std::size_t(i)); }

void TStyle::SetStyleElement(int i, const StyleElement& run) {
    if (i == GetCount())
        mRuns.push_back(run);
    else if (i >= 0 && i < GetCount())
        mRuns[std::size_t(i)] = run;
}
