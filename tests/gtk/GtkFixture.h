#pragma once
// A test on the real screen: a GTK display installed for each test, an application whose
// loop the test runs until something shows, and everything the test opened closed after it.

#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"

#include "OnScreen.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace testsupport {

class GtkScreenTest : public testing::Test {
protected:
    void SetUp() override {
        toolbox::Display::Install(std::make_unique<toolbox::gtk::GtkDisplay>());
        display = static_cast<toolbox::gtk::GtkDisplay*>(&toolbox::Display::Get());
    }

    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        CloseWindows();
        LMenuBar::SetCurrentMenuBar(nullptr);
        toolbox::gtk::GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // Closes what the test opened, once nothing is the target any more.
    virtual void CloseWindows() {}

    // Runs the loop until the condition holds; false when it did not within a few seconds.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            app.ProcessNextEvent();
        }
        return true;
    }

    // The window's top-level widget once it is mapped; null when it has none.
    GtkWidget* MappedWidgetOf(LWindow& window) {
        GtkWidget* toplevel = display->WidgetOf(window);
        if (toplevel)
            RunUntil([&] { return testsupport::OnScreen(toplevel); });
        return toplevel;
    }
    // The screen point of a point of the pane, in the window it lies in.
    static GdkPoint GlobalIn(const LWindow& window, const LPane* pane, int h, int v) {
        Rect frame;
        pane->CalcPortFrameRect(frame);
        const Rect b = window.GetGlobalBounds();
        return GdkPoint{b.left + frame.left + h, b.top + frame.top + v};
    }

    LApplication app;
    toolbox::gtk::GtkDisplay* display = nullptr;
};

} // namespace testsupport
