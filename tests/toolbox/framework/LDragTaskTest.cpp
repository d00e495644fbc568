/*
 * Runs drags against the headless display, which records each request so that a test can inspect
 * it afterwards. DoDrag gathers the flavours and the outline through the task's two overrides,
 * hands the request to the display and returns whether the drag was taken. The display is shared
 * between tests, so each one resets it first and can then count on its own request being the first
 * recorded.
 */
#include "toolbox/framework/LDragTask.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

using toolbox::HeadlessDisplay;

namespace {

// A drag of one item in three flavours, outlined by its rectangle or carrying an image.
struct ThreeFlavors : LDragTask {
    explicit ThreeFlavors(cairo_surface_t* image = nullptr)
        : LDragTask(EventRecord{}), image(image) {}
    void AddFlavors(toolbox::DragReference&) override {
        // The length is passed explicitly because this data begins with zero bytes, which would
        // end a C string at once.
        AddFlavor(1, FourCC("QfND"), "\0\0\0\1", 4, flavorSenderOnly);
        AddFlavor(1, FourCC("TEXT"), "name", 4, 0);
        AddFlavor(1, FourCC("clfn"), "\4name", 5, flavorNotSaved);
    }
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override {
        const Rect local{10, 20, 30, 60};
        // The plain rectangle serves both when there is no image and when SetDragImage declines
        // the one given, so the item has bounds on either path.
        if (!image || !SetDragImage(image, Point{2, 3}, kDragDarkerTranslucency))
            AddRectDragItem(1, local);
        else
            SetItemBounds(1, local);
        LDragTask::MakeDragRegion(drag, region);
    }
    // Borrowed: the test that creates the surface also destroys it, and must keep it until DoDrag
    // has returned.
    cairo_surface_t* image;
};

} // namespace

TEST(LDragTask, OneItemCarriesEveryFlavourWithItsFlagsInOrder) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    ThreeFlavors task;
    EXPECT_FALSE(task.DoDrag());
    ASSERT_EQ(display.Drags().size(), 1u);
    const auto& request = display.Drags()[0];
    // The request lists one entry for each flavour, so a single dragged item gives three entries;
    // the reference built from it below groups them back into one item.
    ASSERT_EQ(request.items.size(), 3u);
    EXPECT_EQ(request.items[0].flavor, FourCC("QfND"));
    EXPECT_TRUE(request.items[0].senderOnly);
    EXPECT_FALSE(request.items[1].senderOnly);
    EXPECT_EQ(request.items[2].data, "\4name");
    EXPECT_EQ(task.GetFlavorFlags(1, FourCC("clfn")), flavorNotSaved);
    const auto drag = HeadlessDisplay::ReferenceFor(request);
    EXPECT_EQ(drag.CountItems(), 1);
    EXPECT_EQ(*drag.FindFlavor(1, FourCC("TEXT")), "name");
    EXPECT_FALSE(request.image);
    EXPECT_EQ(request.outline.left, 20);
    EXPECT_EQ(request.outline.bottom, 30);
}

TEST(LDragTask, AnImageTakesItsPixelsAndTranslucency) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ThreeFlavors task(image);
    task.DoDrag();
    // The pixels are checked after the surface is released, so the request must hold its own copy
    // of them.
    cairo_surface_destroy(image);
    const auto& request = display.Drags().at(0);
    ASSERT_TRUE(request.image);
    EXPECT_EQ(request.image->width, 4);
    ASSERT_EQ(request.image->pixels.size(), 8u);
    // Four by two gives eight pixels, so index 7 is the bottom right one; its value is opaque red
    // with alpha in the top byte.
    EXPECT_EQ(request.image->pixels[7], 0xFFFF0000u);
    EXPECT_DOUBLE_EQ(request.image->opacity, LDragTask::Opacity(kDragDarkerTranslucency));
    EXPECT_GT(LDragTask::Opacity(kDragDarkerTranslucency),
              LDragTask::Opacity(kDragDarkTranslucency));
    EXPECT_EQ(task.GetItemBounds(1).right, 60);
}

TEST(LDragTask, TheTrashAndTheTakerAreWhatTheDragReported) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    display.OnDrag([](const toolbox::Display::DragRequest&) {
        return HeadlessDisplay::DragOutcome{true, true};
    });
    ThreeFlavors task;
    EXPECT_TRUE(task.DoDrag());
    EXPECT_TRUE(task.DropLocationIsFinderTrash());
    // Reset also removes the drag handler, so the second task meets a display where nobody takes
    // the drag.
    display.Reset();
    ThreeFlavors again;
    EXPECT_FALSE(again.DoDrag());
    EXPECT_FALSE(again.DropLocationIsFinderTrash());
}
