// The movie record kept in note text: written and read back byte for byte, refused when it
// is not a movie's; a movie that loads, draws and plays, and one that draws as a placeholder
// when its file does not open.

#include "support/MovieFile.h"
#include "support/TempFolder.h"
#include "support/TestPort.h"
#include "text/MovieMedia.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/media/MoviePlayer.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Record(const MovieMedia& movie) {
    Handle h = movie.MakeDataHandle();
    std::string bytes(*h, GetHandleSize(h));
    DisposeHandle(h);
    return bytes;
}

TEST(MovieMedia, AMovieOfAFileKeepsOnlyItsNameAndRunTimeFieldsAreZero) {
    FSSpec file;
    file.parent = "/home/someone/Movies";
    file.name = "Clip é.mov";
    const MovieMedia movie(nullptr, file, -1);
    EXPECT_TRUE(movie.IsValid());
    EXPECT_FALSE(movie.IsLoaded());
    const std::string bytes = Record(movie);
    ASSERT_EQ(bytes.size(), 108u);
    EXPECT_EQ(bytes.substr(0, 4), "MOov");
    EXPECT_EQ(bytes.substr(4, 12), std::string(12, '\0'));  // movie, controller, clip
    EXPECT_EQ(bytes.substr(24, 8), std::string(8, '\0'));   // reserved, view
    EXPECT_EQ(bytes.substr(32, 4), std::string("\0\1\0\1", 4));
    // The file field: no volume, no folder, the name in Mac Roman, zeros after it.
    EXPECT_EQ(bytes.substr(36, 6), std::string(6, '\0'));
    EXPECT_EQ(bytes[42], char(10));
    EXPECT_EQ(bytes.substr(43, 10), "Clip \x8E.mov");
    EXPECT_EQ(bytes.substr(53, 53), std::string(53, '\0'));
    EXPECT_EQ(bytes.substr(106, 2), "\xFF\xFF");
}

TEST(MovieMedia, ARecordReadsBackUnchangedExceptItsRunTimeFields) {
    std::string stored = Record(MovieMedia(nullptr, FSSpec{"", "m.mov"}, 7));
    // Bounds, flags and a file field written elsewhere; run-time references of another
    // process.
    const std::string bounds("\0\x0a\0\x14\0\x64\0\xc8", 8);
    stored.replace(16, 8, bounds);
    stored.replace(4, 4, "\x12\x34\x56\x78");
    stored.replace(28, 4, "\x9a\xbc\xde\xf0");
    stored[32] = 1;
    stored[34] = 1;
    for (std::size_t i = 36; i < 106; ++i)
        stored[i] = char(i);
    const MovieMedia movie(stored);
    ASSERT_TRUE(movie.IsValid());
    EXPECT_FALSE(movie.IsLoaded()) << "nothing of the other process is taken";
    EXPECT_EQ(movie.GetSize().h, 180);
    EXPECT_EQ(movie.GetSize().v, 90);
    std::string expected = stored;
    expected.replace(4, 4, std::string(4, '\0'));
    expected.replace(28, 4, std::string(4, '\0'));
    expected[34] = 0;
    EXPECT_EQ(movie.Encode(), expected);
}

TEST(MovieMedia, WrongSizesAndTagsMakeAnInvalidMovie) {
    const std::string good = Record(MovieMedia(nullptr, FSSpec{"", "m.mov"}, 1));
    std::string wrongTag = good;
    wrongTag[0] = 'P';
    for (const std::string& bad : {good.substr(0, 107), good + '\0', wrongTag, std::string()}) {
        MovieMedia movie(bad);
        EXPECT_FALSE(movie.IsValid()) << bad.size();
        movie.DrawSelf(Rect{0, 0, 10, 10});
        movie.Click(Point{1, 1}, 0, 0, false);
        EXPECT_FALSE(movie.IsValid());
    }
    // CopyTo takes exactly the record's size.
    const MovieMedia movie(good);
    for (std::size_t size : {std::size_t(107), std::size_t(109)}) {
        Handle h = NewHandleClear(size);
        try {
            movie.CopyTo(h);
            ADD_FAILURE() << size;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
        }
        DisposeHandle(h);
    }
}

// Movies of a QuickTime file the framework makes, and of a file that is none.
struct Movies : ::testing::Test {
    testsupport::TempFolder folder;
    LPane view;
    void SetUp() override {
        ASSERT_TRUE(MovieMedia(nullptr, FSSpec{"", "m.mov"}, 0).HasQuickTime());
        ASSERT_EQ(testsupport::MakeMovie(folder / "clip.mov"), "");
        std::ofstream(folder / "broken.mov") << "not a movie at all";
    }
    MovieMedia* Loaded(const char* name) {
        auto* movie = new MovieMedia(&view, FSSpec{folder.Path(), name}, -1);
        movie->SetFolder(folder.Path());
        movie->Load();
        movies.emplace_back(movie);
        return movie;
    }
    std::vector<std::unique_ptr<MovieMedia>> movies;
    void TearDown() override {
        for (auto& m : movies)
            m->Dispose();
    }
};

TEST_F(Movies, AMovieLoadsAtItsNaturalSizeAndDrawsItsFrameAndControllerBar) {
    MovieMedia* movie = Loaded("clip.mov");
    ASSERT_TRUE(movie->IsLoaded());
    EXPECT_TRUE(movie->IsValid());
    EXPECT_EQ(movie->ResourceID(), 0); // -1 is read as 0
    EXPECT_EQ(movie->GetSize().h, 64);
    EXPECT_EQ(movie->GetSize().v, 48 + MovieMedia::kBarHeight);
    EXPECT_EQ(movie->Encode().substr(16, 8), std::string("\0\0\0\0\0\x40\0\x40", 8));

    // Drawn at twice its size, scaled to fit, the bar below.
    TestPort port(200, 200);
    const Rect frame{10, 20, SInt16(10 + 96 + MovieMedia::kBarHeight), 148};
    movie->DrawSelf(frame);
    EXPECT_TRUE(movie->IsActive());
    const toolbox::RGBA8 red = port.At(60, 30), blue = port.At(60, 90);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 60);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60);
    EXPECT_EQ(port.At(150, 60), TestPort::kWhite); // outside the bounds
    const toolbox::RGBA8 bar = port.At(100, 10 + 96 + 2);
    EXPECT_EQ(bar.r, bar.g);
    EXPECT_GT(bar.r, 180);
    EXPECT_LT(bar.r, 240);
    // Drawn again, it stays active.
    movie->DoAction(MovieMedia::kActionDeactivate, nullptr);
    EXPECT_FALSE(movie->IsActive());
    movie->DoAction(MovieMedia::kActionActivate, nullptr);
    EXPECT_TRUE(movie->IsActive());
}

TEST_F(Movies, AClickPlaysAndPausesAndTheTrackMovesThePlace) {
    MovieMedia* movie = Loaded("clip.mov");
    ASSERT_NE(movie->Player(), nullptr);
    EXPECT_FALSE(movie->Player()->IsPlaying());
    movie->Click(Point{10, 10}, 0, 0, false);
    EXPECT_TRUE(movie->Player()->IsPlaying());
    movie->Click(Point{10, 10}, 0, 0, false);
    EXPECT_FALSE(movie->Player()->IsPlaying());
    // Outside the movie, nothing.
    movie->Click(Point{10, 300}, 0, 0, false);
    EXPECT_FALSE(movie->Player()->IsPlaying());
    // The track: three quarters of the way along.
    const SInt16 barMiddle = SInt16(48 + MovieMedia::kBarHeight / 2);
    movie->Click(Point{barMiddle, SInt16(16 + (64 - 16) * 3 / 4)}, 0, 0, false);
    EXPECT_FALSE(movie->Player()->IsPlaying());
    EXPECT_NEAR(movie->Player()->Position(), 0.75 * movie->Player()->Duration(), 0.11);
    // Disposed, the movie is no longer loaded and clicks do nothing.
    movie->Dispose();
    EXPECT_FALSE(movie->IsLoaded());
    EXPECT_EQ(movie->Player(), nullptr);
    movie->Click(Point{10, 10}, 0, 0, false);
}

TEST_F(Movies, AFileThatDoesNotOpenOrDecodeKeepsThePlaceholderAndItsRecord) {
    for (const char* name : {"missing.mov", "broken.mov", "../clip.mov"}) {
        MovieMedia* movie = Loaded(name);
        EXPECT_FALSE(movie->IsLoaded()) << name;
        EXPECT_TRUE(movie->IsValid()) << name;
        EXPECT_EQ(movie->GetSize().h, 0) << name;
        TestPort port;
        movie->DrawSelf(Rect{5, 5, 25, 45});
        EXPECT_EQ(port.At(5, 10), (toolbox::RGBA8{128, 128, 128, 255})) << name;
        EXPECT_EQ(port.At(15, 20), TestPort::kWhite) << name;
        movie->Click(Point{10, 10}, 0, 0, false);
        EXPECT_EQ(movie->Player(), nullptr);
    }
}

} // namespace
