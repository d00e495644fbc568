#pragma once
// The whole text of a styled text pane, as UTF-8, the way the tests read it back.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Memory.h"

#include <string>

namespace testsupport {

template <class Pane>
std::string PaneText(Pane& pane) {
    StHandleBlock h(NewHandle(0));
    pane.StreamRange(0, pane.GetTextLength(), FourCC("utf8"), 0, h.Get());
    return HandleToString(h.Get());
}

} // namespace testsupport
