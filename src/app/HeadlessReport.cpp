/*
 * Prints window titles and alert texts while the program runs without a screen, remembering the
 * windows told so that each is printed once while it lives.
 */
#include "app/HeadlessReport.h"

#include "toolbox/framework/LWindow.h"

#include <cstdio>

void HeadlessReport::WindowShown(LWindow& window) {
    // The insert comes last, so a window shown while untitled is not marked and can be told later.
    if (window.IsModal() || window.GetUTF8Descriptor().empty() || !mTold.insert(&window).second)
        return;
    std::printf("%s\n", window.GetUTF8Descriptor().c_str());
    std::fflush(stdout);
}

// A later window may be allocated at the same address and must be told anew.
void HeadlessReport::WindowDestroyed(LWindow& window) { mTold.erase(&window); }

void HeadlessReport::RunModalStep(StDialogHandler& handler) {
    const std::size_t before = Shown().size();
    HeadlessDisplay::RunModalStep(handler);
    for (std::size_t i = before; i < Shown().size(); ++i)
        for (const std::string& text : Shown()[i].texts)
            if (!text.empty())
                std::fprintf(stderr, "%s\n", text.c_str());
}
