#pragma once
// The layout of the application's outline: rows as tall as each note's name needs wrapped
// into the row, at the note's own outline text size, with extra leading per line, a gap
// between rows and room for attribute columns. Viewing the whole document leaves the
// document's root out, so the top-level notes are the first rows. Measured heights stay in
// the records until a note's size changes.

#include "map/render/OutlineLayoutPolicy.h"

#include <string>

class SFont;

class LarchOutlineLayoutPolicy : public OutlineLayoutPolicy {
public:
    static constexpr int kRowLeft = 10;
    static constexpr int kSmallestFont = 8;
    // What a row keeps beside its name: the widgets on the left, the margin on the right.
    static constexpr int kWidgetRoom = 70;
    static constexpr int kNarrowestRow = 50;

    LarchOutlineLayoutPolicy() = default;
    ~LarchOutlineLayoutPolicy() override = default;

    void Layout(double scale, const Node* root, LayoutMap& map, const Rect& frame) override;
    void ChangedSize(LayoutInfo* info) override;
    void ChangedSize(LayoutMap& map) override;
    bool LayoutAfterResize() override { return true; }
    int AllowMargin() const override { return 5; }
    bool CanCreateAt(double scale, const Point& p, Node* parent, double& x, double& y) override;
    void ChooseScrollLoc(const Rect& r, long& h, long& v) const override;
    SPoint ChooseScrollLoc(const Rect& r) const override;
    void SetSpacing(int, int v) override { mRowGap = v; }
    bool EditorCanGrow() const override { return true; }
    // Not owned: the pane keeps its column layout for the pass.
    void WithColumnLayout(ColumnLayout* columns) override { mColumns = columns; }
    void UseCheckbox(bool on) override { mCheckbox = on; }
    // The note is required ('asrt'): a row from the left margin to the frame's right edge,
    // as high as the note's outline text size.
    void CalcSize(double scale, LayoutInfo* info, const Rect& frame) override;

    // Rows below one another, each measured when its height is not known.
    virtual void AdjustChart(double scale, const Node* start, LayoutMap& map);
    // The record's rectangle becomes the text rectangle as high as the name needs.
    virtual void Measure(LayoutInfo* info, const SRect& text);

    bool UsesCheckbox() const { return mCheckbox; }
    // The note's outline text size at the policy's text size, never below 8.
    int FontSizeOf(const Node* note) const;

protected:
    bool KeepsTitleHeights() const override { return true; }
    // The height the text needs wrapped into the rectangle, and the height of one line (ascent,
    // descent and leading) of the font; all measuring goes through these two.
    virtual int NeededHeight(const SFont& font, const std::string& text, const SRect& r) const;
    virtual int LineHeight(SFont& font) const;

private:
    ColumnLayout* mColumns = nullptr;
    bool mCheckbox = false;
};
