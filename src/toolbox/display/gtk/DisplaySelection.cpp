/*
 * Settles the display in two stages: ChooseDisplay decides from the values passed in and reaches
 * the screen only through openScreen, then InstallDisplayFromEnvironment installs the result. For
 * gtk, the choice itself has already started GTK by the time GtkDisplay is made. On an error
 * nothing is installed.
 */
#include "toolbox/display/gtk/DisplaySelection.h"

#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/SettingsStore.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace toolbox {
namespace {

constexpr std::string_view kOption = "--display=";

} // namespace

DisplayChoice ChooseDisplay(int argc, const char* const* argv, const char* variable,
                            const std::function<bool()>& openScreen) {
    std::string asked;
    std::string source;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        // There is no break, so the last of several options wins. Setting source records that one
        // was given: an empty value after the equals sign still overrides the variable and ends as
        // an unknown display.
        if (arg.substr(0, kOption.size()) == kOption) {
            asked = arg.substr(kOption.size());
            source = "--display";
        }
    }
    if (source.empty() && variable != nullptr && *variable != '\0') {
        asked = variable;
        source = "QUILLFERN_DISPLAY";
    }
    if (asked == "headless")
        return {DisplayKind::Headless, {}};
    if (asked == "gtk") {
        if (openScreen())
            return {DisplayKind::Gtk, {}};
        return {DisplayKind::Gtk, source + " asks for the gtk display, but no screen can be "
                                           "opened (is DISPLAY or WAYLAND_DISPLAY set?)"};
    }
    if (!source.empty())
        return {DisplayKind::Headless,
                source + " names an unknown display \"" + asked + "\": use gtk or headless"};
    // Only when nothing was asked for does a screen that fails to open lead to headless without an
    // error.
    return {openScreen() ? DisplayKind::Gtk : DisplayKind::Headless, {}};
}

bool InstallDisplayFromEnvironment(int argc, char** argv) {
    // GTK is not shown the arguments: it reads --display as its own option.
    const DisplayChoice choice = ChooseDisplay(argc, argv, std::getenv("QUILLFERN_DISPLAY"), [] {
        gtk::ChooseSettingsStore();
        // Answers false when no screen can be opened, where gtk_init would end the program.
        return gtk_init_check(nullptr, nullptr);
    });
    if (!choice.error.empty()) {
        std::fprintf(stderr, "quillfern: %s\n", choice.error.c_str());
        return false;
    }
    if (choice.kind == DisplayKind::Gtk)
        Display::Install(std::make_unique<gtk::GtkDisplay>());
    else
        Display::Install(std::make_unique<HeadlessDisplay>());
    return true;
}

} // namespace toolbox
