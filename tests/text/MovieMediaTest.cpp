// The movie record kept in note text: written and read back byte for byte, refused when it
// is not a movie's, and a movie that draws as a placeholder without a movie framework.

#include "text/MovieMedia.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(MovieMedia, WithoutAMovieFrameworkNothingLoads) {
    MovieMedia movie(nullptr, FSSpec{"", "m.mov"}, 0);
    EXPECT_FALSE(movie.HasQuickTime());
    movie.Load();
    EXPECT_FALSE(movie.IsLoaded());
    movie.Activate(true);
    EXPECT_FALSE(movie.IsActive());
}

} // namespace
