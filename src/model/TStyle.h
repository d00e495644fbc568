/*
 * Holds the style runs in a vector, reached by index or turned to and from a handle. Copies are
 * deep, so a clone can be changed without touching its source.
 */
#pragma once
// The run list of a note's text.

#include "model/AbstractTextStyle.h"

class TStyle : public AbstractTextStyle {
public:
    TStyle() = default;
    explicit TStyle(const std::vector<StyleElement>& runs) : mRuns(runs) {}
    TStyle(const TStyle&) = default;

    std::unique_ptr<AbstractTextStyle> Clone() const override;
    long GetStyleDataSize() const override;
    void FromHandle(Handle scrap) override;
    Handle MakeMacHandle() const override;
    void TranslateFonts(const Prefs* prefs) override;
    // The sizes only; line heights and ascents stay.
    void ScaleBy(double factor) override;
    void TranslateColor(const PColor& from, const PColor& to) override;
    bool HasStyle() const override { return !mRuns.empty(); }
    int GetCount() const override { return int(mRuns.size()); }
    ScrpSTElement GetStyle(int i) const override;
    // Gives 0 for an index outside the runs, where the two getters beside it throw.
    long GetStyleFont(int i) const override;
    StyleElement GetStyleElement(int i) const override;
    // An index equal to the count appends; others outside the runs are ignored.
    void SetStyleElement(int i, const StyleElement& run) override;

private:
    // Kept in the order given; nothing here sorts by start.
    std::vector<StyleElement> mRuns;
};
