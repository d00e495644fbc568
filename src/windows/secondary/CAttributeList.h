#pragma once
// The attribute browser's list of attribute definitions: categories on grey, never selected by
// a click, built-ins that cannot be edited in italic. Where its panel lets it, it takes
// attributes dragged from another document's list and defines them in its own document.

#include "windows/secondary/AttributeColumnView.h"

class Hypertext;

class CAttributeList : public AttributeColumnView {
public:
    static constexpr ClassIDT class_ID = FourCC("CAtL");

    CAttributeList(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~CAttributeList() override;
    static void RegisterClass();

    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    Hypertext* GetHypertext() const { return mHypertext; }
    virtual void AcceptDrags(bool on) { SetAcceptDrags(on); }
    // The row below, or above, the first selected one becomes the selection; a step past
    // either end, or with nothing selected, changes nothing.
    virtual void ScrollDown();
    virtual void ScrollUp();

    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // Only an attribute of another document: one of this document's own is refused.
    bool IsAcceptable(AttributeDrag* drag) override;
    // Posts the creation of a user attribute of the dragged one's name, type, sequential flag
    // and default.
    bool Accept(AttributeDrag* drag, DragAttributes attributes, const Rect& bounds) override;

protected:
    bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
    void DrawCell(const STableCell& cell, const Rect& rect) override;

private:
    void Step(int rows);

    Hypertext* mHypertext = nullptr; // not owned
};
