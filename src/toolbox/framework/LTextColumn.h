#pragma once
// A table of one column whose cells hold zero-terminated UTF-8 texts, one row selected at a
// time: the lists of names that the secondary windows and panels show and choose from. It
// broadcasts its selection message when the selection changes and its double-click message
// when a row is opened.

#include "toolbox/framework/LColumnView.h"

#include <string>

class LTextColumn : public LColumnView {
public:
    static constexpr ClassIDT class_ID = FourCC("txcl");
    // Space left of each row's text.
    static constexpr SInt16 kTextIndent = 4;

    LTextColumn(PaneIDT paneID, Rect frame, MessageT selectionMessage = msg_Nothing,
                MessageT doubleClickMessage = msg_Nothing);
    ~LTextColumn() override;

    // The row's text, whole; false for a row that does not exist.
    virtual bool SetRowText(UInt32 row, const std::string& text);
    // Up to the first zero byte; empty for a row that does not exist.
    virtual std::string GetRowText(UInt32 row) const;
    // The first row reading the text, or 0.
    virtual UInt32 FindRow(const std::string& text) const;

protected:
    void DrawCell(const STableCell& cell, const Rect& rect) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
};
