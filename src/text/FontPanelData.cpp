/*
 * Turns a font panel event into a plain record and names the chosen family through the font
 * catalog.
 */
#include "text/FontPanelData.h"

#include "toolbox/display/FontPanel.h"
#include "toolbox/gfx/FontCatalog.h"

using toolbox::FontPanelEvent;

FontPanelData FontPanelData::FromEvent(const FontPanelEvent& event) {
    FontPanelData data;
    const OSErr family = event.Get(FontPanelEvent::kFamily, data.family);
    const OSErr style = event.Get(FontPanelEvent::kStyle, data.style);
    const OSErr size = event.Get(FontPanelEvent::kSize, data.size);
    event.Get(FontPanelEvent::kColor, data.color);
    const OSErr face = event.Get(FontPanelEvent::kFaceID, data.fontID);
    // An event may carry a face id without a family; the catalog then supplies the family that
    // holds the face.
    if (family != noErr && face == noErr)
        if (const auto holder = toolbox::FontCatalog::Get().FamilyOfFace(data.fontID))
            data.family = *holder;
    // Judged by the event's own parameters, so a family found through the face id does not make
    // the choice complete.
    data.complete = family != toolbox::eventParameterNotFoundErr &&
                    style != toolbox::eventParameterNotFoundErr &&
                    size != toolbox::eventParameterNotFoundErr;
    return data;
}

std::string FontPanelData::FontName() const {
    if (!complete)
        return "Lucida Grande";
    return toolbox::FontCatalog::Get().FamilyName(family);
}
