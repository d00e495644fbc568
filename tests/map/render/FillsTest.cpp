#include "map/render/Fills.h"
#include "map/render/Shape.h"
#include "support/ConcreteFixture.h"
#include "support/TempFolder.h"
#include "support/TestContext.h"
#include "toolbox/gfx/CGContext.h"

#include <gtest/gtest.h>

#include <filesystem>

using toolbox::RGBA8;
namespace fs = std::filesystem;

namespace {

// The fixture image is 800 x 500: red 40, 140 or 240 by the bands x < 300, x < 600 and the
// rest; green 40, 140 or 240 by y < 200, y < 400 and the rest; blue 128.
const std::string kBands = std::string(QF_FIXTURES) + "/fills/bands.jpg";
const std::string kGrey = std::string(QF_FIXTURES) + "/fills/grey.jpg";

bool IsBand(RGBA8 c, int red, int green) {
    return std::abs(c.r - red) <= 16 && std::abs(c.g - green) <= 16 && std::abs(c.b - 128) <= 16;
}

// The application's and the user's fill folders of a home of the test's own.
struct FillFolders : ConcreteTest {
    testsupport::StFakeApplication app;
    const std::string shipped = app.Bundle() + "/Resources/fill";
    const std::string user = app.Home().Home() + "/.local/share/Wisp/fill";

    FillFolders() {
        fs::create_directories(shipped);
        fs::create_directories(user);
    }
    void Ship(const std::string& from, const std::string& name) {
        fs::copy_file(from, shipped + "/" + name, fs::copy_options::overwrite_existing);
    }
};

} // namespace

TEST_F(FillFolders, FillsAreCutFromTheImagesTopLeftCorner) {
    Ship(kBands, "bands.jpg");
    Fills fills;
    ASSERT_NE(fills.Get("bands")->Image(), nullptr);
    struct Probe {
        int x, y, red, green;
    };
    struct Case {
        const char* what;
        SRect body;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        // Small bodies show twice their size of the image at half size.
        {"300 x 200, doubled",
         SRect(20, 30, 320, 230),
         {{120, 80, 40, 40}, {220, 80, 140, 40}, {120, 180, 40, 140}, {270, 210, 140, 140}}},
        // Doubling needs both sides small: 600 wide is shown one to one.
        {"600 x 200, one to one",
         SRect(0, 0, 600, 200),
         {{100, 100, 40, 40}, {400, 100, 140, 40}, {550, 150, 140, 40}}},
        // Larger than the image: the whole image, stretched over the body.
        {"1000 x 600, stretched",
         SRect(0, 0, 1000, 600),
         {{900, 550, 240, 240}, {700, 450, 140, 140}, {100, 100, 40, 40}}},
    };
    for (const Case& c : cases) {
        TestContext t(1000, 600);
        fills.Draw(&t.dc, "bands", c.body);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(IsBand(t.At(p.x, p.y), p.red, p.green))
                << c.what << " at " << p.x << "," << p.y << ": " << int(t.At(p.x, p.y).r) << " "
                << int(t.At(p.x, p.y).g);
        if (c.body.Left() > 0) {
            EXPECT_EQ(t.At(c.body.Left() - 1, c.body.Top()), (RGBA8{255, 255, 255, 255})) << c.what;
        }
    }
    // An empty body draws nothing.
    TestContext t;
    fills.Draw(&t.dc, "bands", SRect(10, 10, 10, 50));
    EXPECT_EQ(t.At(10, 20), (RGBA8{255, 255, 255, 255}));
}

TEST_F(FillFolders, ANameIsReadOnceForAsLongAsTheCacheLives) {
    Ship(kBands, "bands.jpg");
    Fills fills;
    Fill* first = fills.Get("bands");
    ASSERT_NE(first->Image(), nullptr);
    // Gone from the disk, it still draws from the cache, for every note that names it.
    fs::remove(shipped + "/bands.jpg");
    EXPECT_EQ(fills.Get("bands"), first);
    TestContext t;
    fills.Draw(&t.dc, "bands", SRect(0, 0, 50, 50));
    EXPECT_TRUE(IsBand(t.At(10, 10), 40, 40));

    // A name without a file stays without an image, even once the file is there; so does a
    // file that is not a JPEG.
    Fill* late = fills.Get("late");
    EXPECT_EQ(late->Image(), nullptr);
    Ship(kGrey, "late.jpg");
    EXPECT_EQ(fills.Get("late"), late);
    EXPECT_EQ(late->Image(), nullptr);
    testsupport::WriteFile(shipped + "/junk.jpg", "not an image");
    EXPECT_EQ(fills.Get("junk")->Image(), nullptr);
    Ship(kGrey, "junk.jpg");
    EXPECT_EQ(fills.Get("junk")->Image(), nullptr);

    // A new cache sees the files as they are now.
    Fills fresh;
    EXPECT_NE(fresh.Get("late")->Image(), nullptr);
    EXPECT_NE(fresh.Get("junk")->Image(), nullptr);
    EXPECT_EQ(fresh.Get("bands")->Image(), nullptr);
    EXPECT_EQ(fresh.Get("")->Image(), nullptr);
}

TEST_F(FillFolders, TheUsersFileWins) {
    Ship(kBands, "paper.jpg");
    fs::copy_file(kGrey, user + "/paper.jpg");
    Fills fills;
    TestContext t;
    fills.Draw(&t.dc, "paper", SRect(0, 0, 50, 50));
    const RGBA8 c = t.At(10, 10);
    EXPECT_TRUE(std::abs(c.r - 200) <= 4 && c.r == c.g && c.g == c.b) << int(c.r);
}

TEST_F(FillFolders, RefusedNamesReadNoFile) {
    // Each of these would reach a JPEG outside the fill folders, or pick a folder's item by a
    // path.
    fs::copy_file(kGrey, app.Bundle() + "/Resources/x.jpg");
    fs::create_directories(shipped + "/a");
    fs::copy_file(kGrey, shipped + "/a/b.jpg");
    fs::copy_file(kGrey, shipped + "/...jpg");
    fs::copy_file(kGrey, shipped + "/..jpg");
    fs::create_symlink(app.Bundle() + "/Resources/x.jpg", shipped + "/link.jpg");
    Fills fills;
    for (const std::string& name : std::vector<std::string>{
             "../x", "a/b", "..", ".", "a:b", std::string("x\0y", 3), "link", "../fill/a/b"})
        EXPECT_EQ(fills.Get(name)->Image(), nullptr) << name;
}

TEST_F(FillFolders, NoteBodiesDrawTheirFillInsideTheBorder) {
    Ship(kBands, "bands.jpg");
    CNode* note = Make("filled");
    note->Set("Fill", "bands");
    note->SetDouble("FillOpacity", 1.0);
    note->Set("BorderBevel", "automatic");
    note->SetLong("Border", 3);
    Fills fills;
    const std::unique_ptr<Shape> shape = Shape::Create("oval", note, SRect(0, 0, 60, 6));
    // Inside an interior the border is 1: a body 5 high leaves 3 pixels, too few for a fill.
    for (const auto& [height, drawn] : std::vector<std::pair<int, bool>>{{5, false}, {6, true}}) {
        const ShapeRecord info{note, SRect(0, 0, 60, short(height)), true, 36};
        TestContext t;
        shape->DrawFill(&t.dc, &info, &fills, 1.0);
        EXPECT_EQ(IsBand(t.At(20, 2), 40, 40), drawn) << height;
        EXPECT_EQ(t.At(0, 0), (RGBA8{255, 255, 255, 255})) << "the border is left alone";
    }
    // No cache, no fill.
    TestContext t;
    const ShapeRecord info{note, SRect(0, 0, 60, 40), false, 36};
    shape->DrawFill(&t.dc, &info, nullptr, 1.0);
    EXPECT_EQ(t.At(20, 20), (RGBA8{255, 255, 255, 255}));
}
