#include "windows/secondary/InPlaceValueEditor.h"

#include <utility>

namespace {

InPlaceValueEditor::Maker& TheMaker() {
    static InPlaceValueEditor::Maker maker;
    return maker;
}

} // namespace

void InPlaceValueEditor::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

InPlaceValueEditor* InPlaceValueEditor::Create(LView* container, const Rect& frame, ResIDT resource,
                                               LCommander* commander) {
    const Maker& maker = TheMaker();
    return maker && container ? maker(container, frame, resource, commander) : nullptr;
}
