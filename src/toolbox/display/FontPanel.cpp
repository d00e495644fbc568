/*
 * Answers the font panel belonging to whichever display is current.
 */
#include "toolbox/display/FontPanel.h"

#include "toolbox/display/Display.h"

namespace toolbox {

FontPanel& FontPanel::Get() { return Display::Get().GetFontPanel(); }

} // namespace toolbox
