// Floating windows show inactive while a dialog is up and active after it; one closed
// meanwhile is left out, and a document window is left alone. (A floating window's own
// state is its pane's: the window's IsActive tells the front document window.)

#include "toolbox/framework/StDesktopDeactivator.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StDesktopDeactivator, FloatersAreInactiveForItsScopeOnly) {
    toolbox::HeadlessDisplay::Get().Reset();
    auto document = std::make_unique<LWindow>(1, "Document", Rect{100, 100, 300, 400}, nullptr);
    auto palette = std::make_unique<LWindow>(2, "Palette", Rect{100, 500, 300, 600}, nullptr);
    auto closing = std::make_unique<LWindow>(3, "Closing", Rect{400, 500, 500, 600}, nullptr);
    document->Show();
    document->Select();
    for (LWindow* floater : {palette.get(), closing.get()}) {
        floater->SetFloating(true);
        floater->Show();
        floater->Activate();
        ASSERT_TRUE(floater->LPane::IsActive());
    }
    const bool documentActive = document->IsActive();
    {
        const StDesktopDeactivator dialogUp;
        EXPECT_FALSE(palette->LPane::IsActive());
        EXPECT_FALSE(closing->LPane::IsActive());
        EXPECT_EQ(document->IsActive(), documentActive);
        closing.reset();
    }
    EXPECT_TRUE(palette->LPane::IsActive());
}
