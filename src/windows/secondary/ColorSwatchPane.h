#pragma once
// One named colour of a document in ten variants side by side (darkest, darker, dark, the
// colour itself, light, lighter, lightest, warmer, cooler, muted), each of which the user can
// drag away as its colour name: "darker red" for the second swatch of "red".

#include "platform/PColor.h"
#include "platform/SRect.h"
#include "toolbox/framework/LPane.h"

#include <string>

class Hypertext;

namespace toolbox {
struct PaneResource;
}

class ColorSwatchPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("CSwP");
    static constexpr int kSwatches = 10;
    static constexpr int kGap = 3;
    // A press that stays within 4 pixels for this long, or ends sooner, drags nothing.
    static constexpr int kDragWait = 30;
    // The drag image lies this far left of the swatch.
    static constexpr SInt16 kImageShift = 20;

    ColorSwatchPane(PaneIDT paneID, Rect frame);
    explicit ColorSwatchPane(const toolbox::PaneResource& resource);
    ~ColorSwatchPane() override;
    static void RegisterClass();

    // Shows the document's colour of that name (UTF-8, as the colour table holds it).
    virtual void For(const std::string& name, Hypertext* document);
    virtual bool HasValue() const;

    // The swatch holding the point (local coordinates); -1 on the gaps or outside.
    virtual int FindSwatch(Point where) const;
    // The colour table's colour for the swatch's name; grey 2 without a colour table.
    virtual PColor GetColor(int i) const;
    // The swatch's modifier word and the colour's name.
    virtual std::string GetColorName(int i) const;
    virtual SRect GetSwatchRect(int i) const;
    // The modifier word of swatch 0 to 9, with its trailing blank; empty for swatch 3.
    virtual std::string GetPrefix(int i) const;

    // The side of a swatch in a pane that wide; below 1 the pane shows the plain colour.
    static int SwatchSize(int width) { return (width - 24) / 10; }

    const std::string& ColorName() const { return mName; }
    Hypertext* GetDocument() const { return mDocument; }

    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;

private:
    std::string mName;
    Hypertext* mDocument = nullptr; // not owned
};
