#pragma once
// The display without a screen as the program runs on it: each window it opens is told on
// standard output by its title, each alert's texts on standard error.

#include "toolbox/display/HeadlessDisplay.h"

#include <set>

class HeadlessReport : public toolbox::HeadlessDisplay {
public:
    void WindowShown(LWindow& window) override;
    void WindowDestroyed(LWindow& window) override;
    void RunModalStep(StDialogHandler& handler) override;

private:
    std::set<const LWindow*> mTold;
};
