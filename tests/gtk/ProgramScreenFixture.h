#pragma once
// The lite edition's application object on the real screen, its program folder in a temporary
// one: a test copies in what the program needs beyond its colours, makes the application, and
// runs its events until what it waits for has happened. Every document still open is closed
// afterwards, and the global preferences and the menu bar go with the program.

#include "ScreenInput.h"
#include "app/Prefs.h"
#include "app/WispApp.h"
#include "document/HypertextDoc.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/AppleEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <typename App> class ProgramScreenFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }
    void SetUp() override {
        toolbox::Display::Install(std::make_unique<toolbox::gtk::GtkDisplay>());
        display = static_cast<toolbox::gtk::GtkDisplay*>(&toolbox::Display::Get());
        AEClearPendingEvents();
        LMenuBar::SetCurrentMenuBar(nullptr);
        // Each test is the program's own start: its first new document is "untitled".
        HypertextDoc::sDocumentCount = 0;
        std::filesystem::copy_file(QF_RESOURCES "/config/colors.xml",
                                   MacOS() + "/config/colors.xml");
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        if (app)
            for (LCommander* sub : std::vector<LCommander*>(app->GetSubCommanders()))
                if (auto* doc = dynamic_cast<HypertextDoc*>(sub))
                    doc->Close();
        app.reset();
        // The edition's global preferences go with the program: later tests start from the
        // plain ones again.
        Prefs::SetGlobalPrefs(nullptr);
        LMenuBar::SetCurrentMenuBar(nullptr);
        toolbox::gtk::GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }
    // Brings a window to the front with the keyboard, as a click does under a window manager;
    // without one the keyboard stays where the screen last put it. A manager gives the focus a
    // moment after it was asked, and the program changes its menus as the focus moves: this
    // waits until the window is active and the program has heard so.
    bool TakeKeyboard(const LWindow& window) {
        GtkWidget* toplevel = display->WidgetOf(window);
        if (toplevel == nullptr)
            return false;
        gtk_window_present(GTK_WINDOW(toplevel));
        if (!RunUntil([&] { return gtk_window_is_active(GTK_WINDOW(toplevel)); }))
            return false;
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        return RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    }

    // The folder the program runs from.
    std::string MacOS() const { return program.Bundle() + "/MacOS"; }
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::LoopUntil(condition, [&] { app->ProcessNextEvent(); });
    }

    testsupport::StFakeApplication program;
    testsupport::TempFolder folder;
    std::unique_ptr<App> app;
    toolbox::gtk::GtkDisplay* display = nullptr;
};
