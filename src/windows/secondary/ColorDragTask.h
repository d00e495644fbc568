#pragma once
// The drag of one colour swatch: the colour's name in the private colour flavour, which only
// this program reads, under an image of the colour.

#include "platform/PColor.h"
#include "toolbox/framework/LDragTask.h"

#include <string>

class ColorDragTask : public LDragTask {
public:
    // Swatches this wide or narrower are dragged under the darker image.
    static constexpr SInt16 kNarrowSwatch = 31;
    // The image lies this far left of the swatch.
    static constexpr SInt16 kImageShift = 20;

    // The swatch is in the current port's local coordinates.
    ColorDragTask(const EventRecord& event, const std::string& name, const PColor& colour,
                  const Rect& swatch);

    const std::string& ColorName() const { return mName; }

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    Rect mSwatch;       // local
    Rect mGlobalSwatch; // the same on the screen
    std::string mName;
    PColor mColour;
};
