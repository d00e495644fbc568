#pragma once
// The look of the application's outline row: an optional check box, the expand triangle, the
// note's icon, its link widget or colour swatch and badge, the name in the note's outline
// font and colour, its attribute values in columns, separators drawn as rules with a centred
// label, and selection highlights that differ on and off duty.

#include "map/render/OutlineDrawingPolicy.h"

#include <memory>

class LarchOutlineDrawingPolicy : public OutlineDrawingPolicy {
public:
    static constexpr int kBackgroundPart = 10;
    static constexpr int kAboveIconPart = 15;
    static constexpr int kBelowIconPart = 16;
    static constexpr int kBadgePart = 17;
    static constexpr int kColumnsPart = 24;
    // Where the title's text starts, and where the in-place editor puts it.
    static constexpr int kTitleIndent = 6;

    LarchOutlineDrawingPolicy();
    ~LarchOutlineDrawingPolicy() override;

    void DrawNode(const LayoutInfo* info, const SRect& row, unsigned char flag) const override;
    void SelectedNode(LView*, Node*, Node*, LayoutMap&) override {}
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    int BackgroundPart() const override { return kBackgroundPart; }
    void DragHighlightRegionFor(toolbox::Region& region, LayoutInfo* info, int part) const override;
    SRect TitleRect(const LayoutInfo* info, const SRect& row) const override;
    // Attribute column `column`, from 1, within the title's height.
    SRect ColumnRect(const LayoutInfo* info, const SRect& row, int column) const override;
    int TitleEditingIndent(const LayoutInfo*, const SRect&, int) const override {
        return kTitleIndent;
    }
    SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& row) const override;
    // The font-size commands change the note's outline text size.
    void FontSizeFactor(Node* node, int size) const override;
    void UseCheckbox(bool on) override { mCheckbox = on; }
    bool HasCheckbox() const override { return mCheckbox; }
    // Keeps a copy of the pane's columns.
    void UseColumnLayout(ColumnLayout* columns) override;
    int ColumnHitBy(const LayoutInfo* info, const SPoint& p) const override;
    std::string GetColumn(int column) const override;
    int TextSize(const Node* node) const override;
    void DrawTitle(const LayoutInfo* info, const SRect& row, bool selected) const override;
    SRect IconRect(const LayoutInfo* info, const SRect& row) const override;
    void DrawCheckbox(const LayoutInfo* info, const SRect& row, bool pressed) const override;

    virtual SRect BadgeRect(const LayoutInfo* info, const SRect& row) const;
    virtual void DrawSeparator(const LayoutInfo* info, const SRect& row, bool selected) const;
    // The name centred in the rectangle, its size lowered to fit.
    virtual void DrawCenteredTitle(const LayoutInfo* info, const SRect& r, bool selected) const;
    // The link widget of a selected note, or the note's colour swatch when it asks for one.
    virtual void DrawWidget(const LayoutInfo* info, const SRect& row) const;
    // A gradient in the foreground colour on duty, a frame off duty.
    virtual void HighlightRect(const SRect& r, bool onDuty) const;

    using OutlineDrawingPolicy::DrawWidget;
    const ColumnLayout& Columns() const { return *mColumns; }

    // The tick of a checked box and the face it is drawn in.
    static constexpr const char* kTick = "\xE2\x9C\x93";
    static constexpr const char* kTickFace = "Lucida Grande";

private:
    bool mCheckbox = false;
    std::unique_ptr<ColumnLayout> mColumns;
};
