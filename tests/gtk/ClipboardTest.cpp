// The general clipboard shared with another program on the same screen, which knows only
// MIME types: what the program copies arrives there, and what it copies arrives here.

#include "ScreenInput.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/display/gtk/GtkDisplay.h"

#include <glib-unix.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using toolbox::gtk::GtkDisplay;

namespace {

// The other program, run while this one's loop serves the clipboard.
class Peer {
public:
    // The argument pointers are borrowed from `args`, which outlives the spawn call. For {"read",
    // "image/png"} the vector holds the program, "read", "image/png" and the closing null that
    // marks its end.
    explicit Peer(const std::vector<std::string>& args, const char* program = QF_CLIPBOARD_PEER) {
        std::vector<gchar*> argv{const_cast<gchar*>(program)};
        for (const std::string& a : args)
            argv.push_back(const_cast<gchar*>(a.c_str()));
        argv.push_back(nullptr);
        // The child must not be reaped by GLib here, or the watch below could not collect its exit
        // status. Input and output are piped, while error output is inherited.
        mStarted =
            g_spawn_async_with_pipes(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD,
                                     nullptr, nullptr, &mPid, &mIn, &mOut, nullptr, nullptr);
        if (!mStarted)
            return;
        // Reading must not block: the same loop serves the clipboard, and a peer waiting for
        // clipboard data would then wait on a program waiting for the peer.
        fcntl(mOut, F_SETFL, fcntl(mOut, F_GETFL) | O_NONBLOCK);
        // The plus turns the lambda into the plain function pointer GLib takes, so the object
        // travels as user data. Its address must stay valid until the callback has run, which is
        // why Peer cannot be copied and its destructor waits.
        g_child_watch_add(
            mPid,
            +[](GPid, gint status, gpointer self) {
                static_cast<Peer*>(self)->mStatus = status;
                static_cast<Peer*>(self)->mExited = true;
            },
            this);
        // Output is gathered a buffer at a time: 10000 bytes need at least three calls. A read of
        // 0 means the peer has closed its end, and the source is then removed.
        g_unix_fd_add(
            mOut, GIOCondition(G_IO_IN | G_IO_HUP),
            +[](gint fd, GIOCondition, gpointer self) {
                char buffer[4096];
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    static_cast<Peer*>(self)->mOutput.append(buffer, std::size_t(n));
                    return gboolean(G_SOURCE_CONTINUE);
                }
                static_cast<Peer*>(self)->mClosed = true;
                return gboolean(G_SOURCE_REMOVE);
            },
            this);
    }
    ~Peer() {
        if (!mStarted)
            return;
        close(mIn); // a writing peer then lets the clipboard go
        // Both callbacks hold `this`, so the destructor runs the loop until the child has exited
        // and its output has closed. The descriptor is closed after that, when its source no
        // longer watches it.
        testsupport::LoopUntil([this] { return mExited && mClosed; });
        close(mOut);
        g_spawn_close_pid(mPid);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The whole output, once the peer has ended; its exit status then.
    std::optional<std::string> Finished() {
        // Exit and end of output come from separate sources in either order, so both are awaited;
        // after the exit alone, bytes could still be in the pipe. A peer that did not start or did
        // not end in time gives nullopt, which differs from empty output.
        if (!mStarted || !testsupport::LoopUntil([this] { return mExited && mClosed; }))
            return std::nullopt;
        return mOutput;
    }
    // The status is the raw wait status, meaningful once the peer has exited, so call Finished
    // first. A non-zero exit code or a death by signal gives false.
    bool Succeeded() const { return mExited && g_spawn_check_wait_status(mStatus, nullptr); }
    bool Ready() {
        // The output has to be exactly this line; anything else the peer prints makes the wait
        // fail.
        return mStarted && testsupport::LoopUntil([this] { return mOutput == "ready\n"; });
    }

private:
    bool mStarted = false;
    GPid mPid = 0;
    gint mIn = -1, mOut = -1;
    std::string mOutput;
    bool mExited = false, mClosed = false;
    gint mStatus = 0;
};

class GtkClipboardTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
    }
    void SetUp() override {
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        board = toolbox::Display::Get().GetPasteboard();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }

    // Makes a uniquely named file and remembers it for the destructor, so a peer can still open
    // the path at any point in the test.
    std::string TempFile(const std::string& bytes) {
        gchar* path = nullptr;
        const gint fd = g_file_open_tmp("qf-clip-XXXXXX", &path, nullptr);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        close(fd);
        std::string name(path);
        g_free(path);
        mFiles.push_back(name);
        return name;
    }
    ~GtkClipboardTest() override {
        for (const std::string& f : mFiles)
            std::remove(f.c_str());
    }

    // Borrowed from the installed display. Installing another display makes this pointer stale,
    // and it has to be fetched again.
    toolbox::Pasteboard* board = nullptr;
    std::vector<std::string> mFiles;
};

// The length is given because the bytes contain NULs; without it the string would end after the
// first 8 of its 16 bytes.
const std::string kPNG("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
const std::string kPDF = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n";

TEST_F(GtkClipboardTest, WhatTheProgramCopiesAnotherProgramReadsByMimeType) {
    struct Case {
        OSType flavor;
        std::string bytes;
        const char* mime;
        std::string expected;
    };
    // TEXT is converted on the way out: Mac Roman 8E becomes C3 A9 and each CR becomes LF. The url
    // flavour gains the CRLF that ends a line of a URI list, and the other flavours keep their
    // bytes.
    const Case cases[] = {
        {FourCC("TEXT"), "Caf\x8E\r\tnext\r", "text/plain;charset=utf-8", "Caf\xC3\xA9\n\tnext\n"},
        {FourCC("TEXT"), "Caf\x8E", "UTF8_STRING", "Caf\xC3\xA9"},
        {FourCC("utf8"), "na\xC3\xAFve\n", "text/plain;charset=utf-8", "na\xC3\xAFve\n"},
        {FourCC("RTF "), "{\\rtf1 hi}", "text/rtf", "{\\rtf1 hi}"},
        {FourCC("PICT"), kPNG, "image/png", kPNG},
        {FourCC("PDF "), kPDF, "application/pdf", kPDF},
        {FourCC("url "), "http://example.org/a?b", "text/uri-list", "http://example.org/a?b\r\n"},
        {FourCC("vCrd"), "BEGIN:VCARD\r\nEND:VCARD\r\n", "text/vcard",
         "BEGIN:VCARD\r\nEND:VCARD\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mime);
        board->Clear();
        board->PutFlavor(c.flavor, c.bytes);
        Peer peer({"read", c.mime});
        // Finished runs this process's loop while it waits, and that lets the clipboard answer the
        // peer's request.
        EXPECT_EQ(peer.Finished(), c.expected);
        EXPECT_TRUE(peer.Succeeded());
    }

    // Both text flavours: the lossless one is offered.
    board->Clear();
    // Both flavours answer to the same MIME type. "?" stands in for an arrow TEXT cannot hold, and
    // being put first it would come back if order decided.
    board->PutFlavor(FourCC("TEXT"), "?");
    board->PutFlavor(FourCC("utf8"), "\xE2\x86\x92");
    EXPECT_EQ(Peer({"read", "text/plain;charset=utf-8"}).Finished(), "\xE2\x86\x92");
}

TEST_F(GtkClipboardTest, WhatTheProgramCopiedStaysWithTheClipboardManagerWhenItQuits) {
    {
        // Without a manager the clipboard goes with the program, at once.
        board->Clear();
        board->PutFlavor(FourCC("utf8"), "gone\n");
        board->KeepAfterQuit();
        GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
        Peer reader({"read", "text/plain;charset=utf-8"});
        // A reader that gets nothing, fails or times out passes too; what may not come back is the
        // copied text.
        EXPECT_NE(reader.Finished(), "gone\n");
        toolbox::Display::Install(std::make_unique<GtkDisplay>());
        board = toolbox::Display::Get().GetPasteboard();
    }
    // The manager has to be ready before KeepAfterQuit, which needs someone to hand the data to,
    // and it stays in scope while the readers below ask for it.
    Peer manager({}, QF_CLIPBOARD_MANAGER);
    ASSERT_TRUE(manager.Ready());
    board->Clear();
    board->PutFlavor(FourCC("utf8"), "kept after quit\n");
    board->PutFlavor(FourCC("RTF "), "{\\rtf1 kept}");
    board->KeepAfterQuit();
    // The program's clipboard goes as it quits; the manager's copy stays.
    toolbox::Display::Install(nullptr);
    // No display is installed now, so these bytes can come from the manager alone. Reading two
    // types shows that each flavour was handed over.
    EXPECT_EQ(Peer({"read", "text/plain;charset=utf-8"}).Finished(), "kept after quit\n");
    EXPECT_EQ(Peer({"read", "text/rtf"}).Finished(), "{\\rtf1 kept}");
    toolbox::Display::Install(std::make_unique<GtkDisplay>());
    board = toolbox::Display::Get().GetPasteboard();
}

TEST_F(GtkClipboardTest, APrivateFlavourIsSeenByThisProcessAndNotOfferedToAnother) {
    board->Clear();
    // The explicit length keeps the leading NUL; a plain literal would give an empty string.
    board->PutFlavor(FourCC("Nods"), std::string("\0\1\2", 3));
    board->PutFlavor(FourCC("utf8"), "note");
    const std::optional<std::string> targets = Peer({"targets"}).Finished();
    ASSERT_TRUE(targets);
    EXPECT_NE(targets->find("text/plain;charset=utf-8"), std::string::npos);
    EXPECT_EQ(targets->find("quillfern"), std::string::npos);
    EXPECT_EQ(board->GetFlavor(FourCC("Nods")), std::string("\0\1\2", 3));
}

TEST_F(GtkClipboardTest, WhatAnotherProgramCopiesArrivesAsTheProgramsFlavours) {
    struct Case {
        const char* mime;
        std::string bytes;
        OSType flavor;
        std::optional<std::string> expected;
    };
    // Toward TEXT, LF and CRLF each become one CR and C3 A9 becomes 8E, while utf8 keeps its
    // bytes. A URI list loses its comment line and line ending. An expected nullopt means the
    // flavour must be absent.
    const Case cases[] = {
        // A tab-indented outline with LF line ends arrives with CRs, as pasted outlines are read.
        {"text/plain;charset=utf-8", "Top\n\tChild\r\n\tSecond\n", FourCC("TEXT"),
         "Top\r\tChild\r\tSecond\r"},
        {"text/plain;charset=utf-8", "caf\xC3\xA9\n", FourCC("utf8"), "caf\xC3\xA9\n"},
        {"UTF8_STRING", "caf\xC3\xA9", FourCC("TEXT"), "caf\x8E"},
        {"text/rtf", "{\\rtf1 x}", FourCC("RTF "), "{\\rtf1 x}"},
        {"image/png", kPNG, FourCC("PICT"), kPNG},
        {"application/pdf", kPDF, FourCC("PDF "), kPDF},
        {"text/uri-list", "# a comment\r\nhttp://e.org/x\r\n", FourCC("url "), "http://e.org/x"},
        // Another program's data in the program's private form is not the program's own.
        {"application/x-quillfern-Nods", "\1\2\3\4", FourCC("Nods"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mime);
        // The peer owns the clipboard until it is destroyed at the end of the iteration, so the
        // data stays available for every poll below.
        Peer peer({"write", c.mime, TempFile(c.bytes)});
        ASSERT_TRUE(peer.Ready());
        std::optional<std::string> got;
        // The news of the new owner reaches this process through the screen.
        testsupport::LoopUntil([&] {
            std::vector<std::string> types;
            toolbox::Pasteboard::ItemID id = 0;
            const bool fresh = board->ItemIdentifier(1, id) == noErr &&
                               board->ItemFlavors(id, types) == noErr && !types.empty();
            got = board->GetFlavor(c.flavor);
            // Where no flavour is expected there may be no news to wait for, so the first look
            // ends the wait; `got` holds what the last pass read.
            return fresh || !c.expected;
        });
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(GtkClipboardTest, AFileInAnotherProgramsURIListIsNamedNotOpened) {
    const std::string path = TempFile("contents never read");
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    Peer peer({"write", "text/uri-list", TempFile(std::string(uri) + "\r\nhttp://e.org/\r\n")});
    ASSERT_TRUE(peer.Ready());
    toolbox::Pasteboard::ItemID second = 0;
    ASSERT_TRUE(testsupport::LoopUntil([&] { return board->ItemCount() == 2; }));
    // Each URI becomes an item of its own. GetFlavor answers here from the first, the file, so the
    // web address has to be fetched through the second item's identifier.
    EXPECT_EQ(board->GetFlavor(FourCC("url ")), std::string(uri));
    const std::optional<std::string> record = board->GetFlavor(FourCC("hfs "));
    ASSERT_TRUE(record);
    // The record is parsed back to show that it carries the file's path and not its contents.
    const std::optional<HFSFlavor> file = HFSFlavor::FromBytes(*record);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileSpec.Path(), path);
    ASSERT_EQ(board->ItemIdentifier(2, second), noErr);
    std::string url;
    EXPECT_EQ(
        board->ItemFlavorData(second, toolbox::Pasteboard::TypeForFlavor(FourCC("url ")), url),
        noErr);
    EXPECT_EQ(url, "http://e.org/");
    g_free(uri);
}

} // namespace
