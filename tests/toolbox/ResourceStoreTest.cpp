/*
 * The store finds a resource as a file named by its ID in a folder named by its type, under the
 * data folder. LoadResource keeps what it has read, and NewResourceHandle gives the caller a
 * separate handle.
 */
#include "toolbox/framework/ResourceStore.h"

#include "support/TempFolder.h"
#include "toolbox/sys/Locations.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <filesystem>

using toolbox::ResourceStore;

TEST(ResourceStore, FindsResourcesShippedAsFiles) {
    ResourceStore store;
    // By default, in the bundle beside the program.
    toolbox::Locations::SetApplicationPath("/opt/Quillfern.app/Contents/MacOS/quillfern");
    EXPECT_EQ(store.DataFolder(), "/opt/Quillfern.app/Contents/Resources/data");
    // The application path is shared by the whole program, so it is cleared again for other tests.
    toolbox::Locations::SetApplicationPath("");

    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder / "PICT");
    testsupport::WriteFile(folder / "PICT/130", std::string("pic\0ture", 8));
    store.SetDataFolder(folder.Path());

    // The block disposes of the handle when the test ends, as it belongs to the caller.
    StHandleBlock h(store.NewResourceHandle(FourCC("PICT"), 130));
    EXPECT_EQ(HandleToString(h.Get()), std::string("pic\0ture", 8));
    // Read once and kept; the handle given out is the caller's own.
    std::filesystem::remove(folder / "PICT/130");
    ASSERT_NE(store.LoadResource(FourCC("PICT"), 130), nullptr);
    StHandleBlock again(store.NewResourceHandle(FourCC("PICT"), 130));
    EXPECT_NE(again.Get(), h.Get());
    EXPECT_EQ(HandleToString(again.Get()), std::string("pic\0ture", 8));

    EXPECT_EQ(store.NewResourceHandle(FourCC("PICT"), 131), nullptr);
    // The type serves as a folder name, and this one contains a path separator; the answer is
    // null.
    EXPECT_EQ(store.LoadResource(FourCC("a/.."), 1), nullptr);
}
