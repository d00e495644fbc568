#pragma once
// The target of the font panel's choices in tests: keeps a copy of each one it is given.

#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "toolbox/framework/LCommander.h"

#include <vector>

namespace testsupport {

struct FontChoiceTarget : LCommander {
    FontChoiceTarget() : LCommander(nullptr) {}
    std::vector<FontPanelData> chosen;
    bool ObeyCommand(CommandT command, void* parameter) override {
        if (command != FontWindow::cmd_FontPanel)
            return LCommander::ObeyCommand(command, parameter);
        chosen.push_back(*static_cast<FontPanelData*>(parameter));
        return true;
    }
};

} // namespace testsupport
