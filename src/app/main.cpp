// The program's entry point: it reads the command line, chooses the display, checks the
// system, sets the memory reserve aside and runs the lite edition's application object.

#include "BuildVersion.h"
#include "app/HeadlessReport.h"
#include "app/WispApp.h"
#include "platform/CAGrowZone.h"
#include "platform/ResourceReader.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/display/gtk/DisplaySelection.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Gestalt.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: quillfern [--display=gtk|headless] [FILE...]";

// Help that was asked for goes to stdout with exit code 0; after a bad option it goes to stderr
// with 2.
void Usage(std::FILE* to) { std::fprintf(to, "%s\n", kUsage); }

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("Quillfern %s\n", QF_VERSION_STRING);
            return 0;
        }
        if (arg == "--help") {
            Usage(stdout);
            return 0;
        }
        // These two are only let through here; InstallDisplayFromEnvironment reads the same
        // arguments further down.
        if (arg == "--display=gtk" || arg == "--display=headless")
            continue;
        // A prefix test for any other display. Adding 10 skips "--display=", so "--display=abc"
        // reports "abc".
        if (arg.rfind("--display=", 0) == 0) {
            std::fprintf(stderr, "quillfern: unknown display \"%s\": use gtk or headless\n",
                         argv[i] + 10);
            Usage(stderr);
            return 2;
        }
        // All that follows "--" is a file, even a name such as "-a.txt" that would otherwise be
        // refused as an option.
        if (arg == "--") {
            for (++i; i < argc; ++i)
                files.emplace_back(argv[i]);
            break;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "quillfern: unknown option \"%s\"\n", argv[i]);
            Usage(stderr);
            return 2;
        }
        files.emplace_back(arg);
    }
    // This comes after the arguments are read, so that --version and --help work without a
    // display.
    if (!toolbox::InstallDisplayFromEnvironment(argc, argv))
        return 1;
    // Found out before HeadlessReport replaces the display, because the answer also decides below
    // how the application quits.
    const bool headless =
        dynamic_cast<toolbox::HeadlessDisplay*>(&toolbox::Display::Get()) != nullptr;
    if (headless)
        toolbox::Display::Install(std::make_unique<HeadlessReport>());

    SInt32 version = 0;
    // The test refuses 0x74F and lets 0x750 pass.
    if (Gestalt(gestaltSystemVersion, &version) != noErr || version <= 0x74F)
        return 0;
    SInt32 drag = 0;
    // The constant is a bit number, so it is shifted into a mask first.
    if (Gestalt(gestaltDragMgrAttr, &drag) != noErr || !(drag & (1 << gestaltDragMgrPresent)))
        return 0;
    // The windows, dialogs, menus and strings lie in the bundle, above the program.
    std::error_code noExe;
    // Two parents up from the program: /a/bin/quillfern gives /a/Resources/interface.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", noExe);
    if (!LoadResources((exe.parent_path().parent_path() / "Resources/interface").string())) {
        std::fprintf(stderr, "quillfern: the program's resources are missing\n");
        return 1;
    }
    auto reserve = std::make_unique<CAGrowZone>(long(CAGrowZone::kReserveSize));

    // Each file, as the caller named it, is one open-documents event.
    for (const std::string& file : files) {
        std::error_code ignored;
        const std::filesystem::path path = std::filesystem::absolute(file, ignored);
        // Posted before Run, so the events are already waiting when the application starts
        // handling them.
        AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(path.string())}});
    }
    {
        // The inner block destroys the application before the clipboard is kept and the reserve is
        // released.
        auto app = std::make_unique<WispApp>();
        app->QuitAfterStartUp(headless);
        app->QuitWithLastWindow(!headless);
        app->Run();
    }
    if (toolbox::Pasteboard* clipboard = toolbox::Display::Get().GetPasteboard())
        clipboard->KeepAfterQuit();
    reserve.reset();
    return 0;
}
