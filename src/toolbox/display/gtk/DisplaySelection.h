#pragma once
// Which display the program runs on, chosen as it starts: the --display=gtk|headless
// argument, else the QUILLFERN_DISPLAY variable, else the screen when one can be opened and
// no screen otherwise.

#include <functional>
#include <string>

namespace toolbox {

enum class DisplayKind { Headless, Gtk };

struct DisplayChoice {
    DisplayKind kind = DisplayKind::Headless;
    std::string error; // why none can be had; empty when the choice stands
};

// The choice for the program's arguments and the variable's value (null when it is not set);
// `openScreen` opens the screen, answering whether it could, and is called only when the
// screen is wanted or might be.
DisplayChoice ChooseDisplay(int argc, const char* const* argv, const char* variable,
                            const std::function<bool()>& openScreen);

// Chooses from the real arguments and environment and installs that display. On failure
// the reason goes to the standard error and the answer is false: the program then ends with
// status 1.
bool InstallDisplayFromEnvironment(int argc, char** argv);

} // namespace toolbox
