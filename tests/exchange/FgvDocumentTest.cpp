// Whole sibling-format documents: both forks read into a document and saved from one, with
// the sounds, scripts, movies and carried resources of the resource fork, colours and fonts.

#include "exchange/FgvBytes.h"
#include "exchange/FgvFile.h"

#include "app/Fontmap.h"
#include "app/Prefs.h"
#include "foundation/STime.h"
#include "hypertext/Larch.h"
#include "hypertext/WindowData.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/StyleElement.h"
#include "model/Value.h"
#include "platform/CAppleScript.h"
#include "platform/CPlacard.h"
#include "platform/PColor.h"
#include "support/ResourceForkBuilder.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/ResourceMap.h"
#include "toolbox/text/ScrpSTElement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

using namespace fgvbytes;
using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::AppleDouble;
using toolbox::ResourceMap;

namespace {

constexpr ResType kSnd = FourCC("snd ");
constexpr ResType kOsas = FourCC("osas");

// Each test gets its own folder and an empty list of steps. The progress hook and the clock are
// global, though, so SetUp and TearDown have to work as a pair or one test's settings would reach
// the next.
struct FgvDocument : ::testing::Test {
    testsupport::TempFolder folder;
    std::vector<int> steps;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        // 1 January 2021, so that every note made or read gets one second.
        toolbox::Clock::Freeze(1000, 1609459200.0);
        FgvFile::sProgress = [this](int step) { steps.push_back(step); };
    }
    void TearDown() override {
        // The hook holds a lambda that captured this fixture, so it is cleared here, before the
        // fixture is destroyed. A read or save made afterwards would otherwise push its step into
        // a dead vector.
        FgvFile::sProgress = nullptr;
        toolbox::Clock::Thaw();
    }

    // A file of the folder holding the data fork and, when given, the resource fork.
    std::string Put(const std::string& name, const std::string& dataFork,
                    const std::string* resourceFork = nullptr) {
        // Both forks of a file are kept apart on disk: the data fork under the path itself, the
        // resource fork in an AppleDouble sidecar. With a null resourceFork no sidecar is written,
        // and one left from an earlier call under the same name stays where it is.
        const std::string path = folder / name;
        WriteFile(path, dataFork);
        if (resourceFork) {
            AppleDouble header;
            header.SetResourceFork(*resourceFork);
            EXPECT_EQ(AppleDouble::WriteFor(path, header), noErr);
        }
        return path;
    }
    // DoRead and SafeSave take only a document, so the file they work on is chosen beforehand
    // through the document's specifier. A test that saves without this call has named no file.
    static void Designate(Hypertext& h, const std::string& path) {
        h.SetSpecifier(FSSpec::FromPath(path));
    }
    // The document read from the file.
    std::unique_ptr<Larch> Read(const std::string& path) {
        auto larch = std::make_unique<Larch>(nullptr);
        Designate(*larch, path);
        FgvFile::DoRead(larch.get());
        return larch;
    }
    // Reads the sidecar directly, without a document between, so that a test sees what was really
    // written. A missing sidecar, one without a resource fork and a fork that cannot be parsed all
    // give the same empty map.
    static ResourceMap ForkOf(const std::string& path) {
        const auto header = AppleDouble::ReadFor(path);
        if (!header || !header->HasResourceFork())
            return {};
        return ResourceMap::Read(header->ResourceFork()).value_or(ResourceMap());
    }
    // Walks from the root through Next, so the root itself can be found and, of several notes with
    // one name, the first in the walk is returned. The result is null when no note matches, which
    // callers check before using it.
    static Node* Named(Hypertext& h, const std::string& name) {
        for (Node* n = h.Root(); n; n = n->Next())
            if (n->Name() == name)
                return n;
        return nullptr;
    }
    // The new note goes in after the parent's youngest son, so successive calls give brothers in
    // the order of the calls. A null parent stands for the root.
    static Node* Child(Hypertext& h, const std::string& name, Node* parent = nullptr) {
        parent = parent ? parent : h.Root();
        return h.MakeNode(name, parent, parent->YoungestSon(), 0, 0);
    }
    static void GiveSound(Node* note, const std::string& bytes) {
        StHandleBlock data(NewHandleFrom(bytes.data(), bytes.size()));
        note->GetSoundPolicy()->SetSound(data.Get());
    }
    static void GiveScript(Node* note, const std::string& bytes) {
        StHandleBlock data(NewHandleFrom(bytes.data(), bytes.size()));
        note->GetScriptingPolicy()->SetScript(new CAppleScript(data.Get(), 32));
    }
    // An empty string is the answer both for a note without a sound and for a sound of no bytes,
    // so tests that need to tell absence ask HasSound. The length comes from the handle, as sound
    // bytes may include zeros.
    static std::string SoundOf(const Node* note) {
        Handle h = note->GetSoundPolicy()->GetSound();
        return h ? std::string(*h, GetHandleSize(h)) : std::string();
    }
    // Unlike the sound's handle above, which is only looked at, the script's handle is wrapped in
    // a block that disposes of it on return. The string is copied out before that happens.
    static std::string ScriptOf(const Node* note) {
        StHandleBlock h(note->GetScriptingPolicy()->GetScript());
        return h.Get() ? std::string(*h.Get(), GetHandleSize(h.Get())) : std::string();
    }
    // A colour to the 8 bits a note's colour value keeps of each channel.
    static std::string Hex(const PColor& c) {
        // The channels are 16 bits wide and only the high byte counts: 0xDD6B, 0x08C2, 0x06A2
        // gives "DD0806". Two colours differing only in their low bytes therefore compare equal.
        // Six digits and the terminator fit in the 8 characters.
        const RGBColor rgb = c.GetRGBColor();
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", rgb.red >> 8, rgb.green >> 8,
                      rgb.blue >> 8);
        return text;
    }
    static LWindow* Placard() { return LWindow::FindWindowByID(CPlacard::kWindowID); }
};

// The hand-made file: the root 1; "Sounding" 2, whose entry script plays the sound
// "5f00 qf" and which carries "red" and then "blue"; "Scripted" 3, whose script the
// resource "3 qf" holds; "Plain" 4, with no colour. The resource fork also holds a script of
// no note and a string resource.
Fork HandMade() {
    // Positions are fixed point with 16 fraction bits, so 10 << 16 and 20 << 16 place "Scripted"
    // and "Plain" at 10 and 20. The first structure pair names the root as its own parent, as the
    // writer does too; the others hang the three notes under it.
    Fork f;
    f.cells = Cell(1, "qf", "Root", {}, {}, 0, 0) +
              Cell(2, "qf", "Sounding", {}, {}, 0, 0, {-1, -1, -1, -1}, 0, "PL 5f00 qf") +
              Cell(3, "qf", "Scripted", {}, {}, 0, 10 << 16) +
              Cell(4, "qf", "Plain", {}, {}, 0, 20 << 16);
    f.cellCount = 4;
    f.structure = Pair(1, 1) + Pair(1, 2) + Pair(1, 3) + Pair(1, 4);
    f.keywords = Keyword("red", {2}) + Keyword("blue", {2});
    f.keywordCount = 2;
    return f;
}

std::string HandMadeResources() {
    // The first list gives the data under type and number, the second the names under the same
    // keys. Names are what tie a resource to a note: a sound's must equal the text after "PL " in
    // an entry script, a script's gives the note's number in hexadecimal and its creator.
    return testsupport::BuildResourceFork({{{kSnd, 128}, "SOUND"},
                                           {{kOsas, 128}, "SCRIPT"},
                                           {{kOsas, 129}, "STRAY"},
                                           {{FourCC("STR "), 5}, "hello"}},
                                          {{{kSnd, 128}, "5f00 qf"},
                                           {{kOsas, 128}, "3 qf"},
                                           {{kOsas, 129}, "99 qf"},
                                           {{FourCC("STR "), 5}, "greeting"}});
}

TEST_F(FgvDocument, TheHandMadeFileOpensWithSoundsScriptsAndColours) {
    const std::string resources = HandMadeResources();
    const std::string path = Put("hand.fgv", HandMade().Build(), &resources);
    auto h = Read(path);

    std::vector<std::string> names;
    // Reading puts brothers in order of their positions, so this list checks the heights 0, 10 and
    // 20 as well as the names.
    for (Node* n = h->Root()->Son(); n; n = n->Brother())
        names.push_back(n->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Sounding", "Scripted", "Plain"}));
    Node* sounding = Named(*h, "Sounding");
    Node* scripted = Named(*h, "Scripted");
    Node* plain = Named(*h, "Plain");
    ASSERT_TRUE(sounding && scripted && plain);
    EXPECT_EQ(SoundOf(sounding), "SOUND");
    EXPECT_EQ(sounding->GetString(Node::kEntryScript), "PL 5f00 qf");
    EXPECT_FALSE(plain->GetSoundPolicy()->HasSound());
    EXPECT_EQ(ScriptOf(scripted), "SCRIPT");
    EXPECT_FALSE(sounding->GetScriptingPolicy()->HasScript());
    EXPECT_FALSE(plain->GetScriptingPolicy()->HasScript());
    EXPECT_EQ(Hex(sounding->GetColor()), Hex(PColor(0xDD6B, 0x08C2, 0x06A2))); // red before blue
    EXPECT_EQ(Hex(plain->GetColor()), Hex(PColor(0, 0, 0)));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Placard(), nullptr);

    // Saved and read again: what the format does not interpret keeps its id and name.
    steps.clear();
    // The steps of the read were cleared first because the list only grows. A read reports seven
    // steps and a save six, so without the clearing the comparison below would meet thirteen.
    EXPECT_FALSE(FgvFile::SafeSave(h.get()));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const ResourceMap saved = ForkOf(path);
    ASSERT_NE(saved.Find(FourCC("STR "), 5), nullptr);
    EXPECT_EQ(saved.Find(FourCC("STR "), 5)->name, "greeting");
    EXPECT_EQ(saved.Find(FourCC("STR "), 5)->data, "hello");
    auto again = Read(path);
    EXPECT_EQ(SoundOf(Named(*again, "Sounding")), "SOUND");
    EXPECT_EQ(ScriptOf(Named(*again, "Scripted")), "SCRIPT");
}

TEST_F(FgvDocument, EntryScriptsFindTheirSounds) {
    // A sound is found only when the script is "PL", a space and the exact name of a sound
    // resource. "PLAY" is another word, "PL5f00 qf" lacks the space, and "PL gone" is well formed
    // but names nothing in the fork.
    const struct {
        const char* entry;
        bool sound;
    } cases[] = {
        {"PL 5f00 qf", true}, {"PL", false},      {"PLAY 5f00 qf", false},
        {"PL5f00 qf", false}, {"PL gone", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Fork f;
        f.cells = Cell(1, "qf", "Root", {}, {}, 0, 0) +
                  Cell(2, "qf", "Note", {}, {}, 0, 0, {-1, -1, -1, -1}, 0, c.entry);
        f.cellCount = 2;
        f.structure = Pair(1, 1) + Pair(1, 2);
        const std::string resources = HandMadeResources();
        auto h = Read(Put("entry.fgv", f.Build(), &resources));
        EXPECT_EQ(Named(*h, "Note")->GetSoundPolicy()->HasSound(), c.sound);
    }
}

TEST_F(FgvDocument, ScriptNamesThatDoNotDesignateANoteAreIgnored) {
    Fork f;
    // The note's number is 42, written 2a in the resource names. Of the five scripts only the last
    // has both the right number and the right creator, and its capital "2A" shows that the case of
    // the digits does not matter.
    f.cells = Cell(1, "qf", "Root", {}, {}, 0, 0) + Cell(0x2a, "qf", "Note", {}, {}, 0, 0);
    f.cellCount = 2;
    f.structure = Pair(1, 1) + Pair(1, 0x2a);
    const std::string resources = testsupport::BuildResourceFork(
        {{{kOsas, 1}, "no name"},
         {{kOsas, 2}, "not hex"},
         {{kOsas, 3}, "no creator"},
         {{kOsas, 4}, "other creator"},
         {{kOsas, 5}, "right"}},
        {{{kOsas, 2}, "zz qf"}, {{kOsas, 3}, "2a"}, {{kOsas, 4}, "2a xx"}, {{kOsas, 5}, "2A qf"}});
    auto h = Read(Put("scripts.fgv", f.Build(), &resources));
    EXPECT_EQ(ScriptOf(Named(*h, "Note")), "right");
    // An unreadable name must not fall back to some default note, so the root is checked to have
    // received none of the rejected scripts.
    EXPECT_FALSE(h->Root()->GetScriptingPolicy()->HasScript());
}

TEST_F(FgvDocument, AFileWithoutAHeaderOrWithADamagedForkOpensWithoutSounds) {
    const std::string damaged = HandMadeResources().substr(0, 40);
    // The cast gives both elements one type, since a bare nullptr beside a string pointer would
    // leave the list's element type undeducible. The second round uses the first 40 bytes of a
    // good fork.
    for (const std::string* fork : {static_cast<const std::string*>(nullptr), &damaged}) {
        SCOPED_TRACE(fork ? "damaged" : "none");
        const std::string path = folder / "bare.fgv";
        // Put leaves an existing sidecar alone when it is given no fork, so the old one is removed
        // to keep the rounds independent of their order. Removing a file that does not exist is no
        // error.
        std::filesystem::remove(AppleDouble::SidecarPath(path));
        Put("bare.fgv", ThreeNotes().Build(), fork);
        steps.clear();
        auto h = Read(path);
        EXPECT_EQ(h->GetAllNodes().size(), 3u);
        EXPECT_EQ(h->Links()->All().size(), 1u);
        Node* b = Named(*h, "B");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Hex(b->GetColor()), Hex(PColor(0xDD6B, 0x08C2, 0x06A2))); // its keyword "red"
        EXPECT_EQ(Named(*h, "A")->GetContent()->GetText(), "Hello");
        for (Node* n = h->Root(); n; n = n->Next())
            EXPECT_FALSE(n->GetSoundPolicy()->HasSound() || n->GetScriptingPolicy()->HasScript());
        // The seven steps are reported even when there are no resources to attach, so a progress
        // display reaches its end for such files too.
        EXPECT_EQ(steps.size(), 7u);
    }
}

TEST_F(FgvDocument, AnEmptyTextBlockOpensWithEmptyTexts) {
    Fork f = HandMade();
    // The test rests on the hand-made cells having no text spans. This stops it if the shared fork
    // ever gains a text, since the loop below would then fail for an unrelated reason.
    ASSERT_TRUE(f.text.empty());
    auto h = Read(Put("empty.fgv", f.Build()));
    for (Node* n = h->Root(); n; n = n->Next())
        EXPECT_EQ(n->GetContent()->GetText(), "") << n->Name();
    EXPECT_EQ(h->GetAllNodes().size(), 4u);
}

TEST_F(FgvDocument, AFailedReadClosesItsPlacard) {
    Fork f = ThreeNotes();
    f.links = LinkRec(std::string(65, 'x'), 2, 1, 3, 3); // a name the format cannot hold
    const std::string path = Put("bad.fgv", f.Build());
    Larch larch(nullptr);
    Designate(larch, path);
    // The placard is checked after the exception has left DoRead, so closing it must not depend on
    // the read reaching its last step.
    EXPECT_THROW(FgvFile::DoRead(&larch), LException);
    EXPECT_EQ(steps, (std::vector<int>{1, 2})); // it failed in the third step, the links
    EXPECT_EQ(Placard(), nullptr);
}

TEST_F(FgvDocument, ColoursComeFromTheFirstColourKeyword) {
    Larch h(nullptr);
    Node* note = Child(h, "n");
    // The winner does not depend on the order in which keywords are added: "blue" then "red" gives
    // red, and "cyan" then "green" gives green. A note without colour keywords becomes black.
    const struct {
        std::vector<const char*> keywords;
        PColor colour;
    } cases[] = {
        {{}, PColor(0, 0, 0)},
        {{"yellow"}, PColor(0xFC00, 0xF37D, 0x052F)},
        {{"cyan", "green"}, PColor(0x0000, 0x8000, 0x11B0)},
        {{"blue", "red"}, PColor(0xDD6B, 0x08C2, 0x06A2)},
    };
    for (const auto& c : cases) {
        // The note starts each round in a colour that no case expects. Without this, the black of
        // the first case could be a colour left over rather than one set by Prepare.
        note->SetColor(PColor(0x1234, 0x5678, 0x9ABC));
        // One note serves all the cases, so the keywords of the round before are taken off first.
        // Otherwise "cyan" and "green" would still compete with "yellow".
        for (const char* k : {"red", "blue", "green", "cyan", "magenta", "yellow", "black"})
            note->RemoveKeyword(k);
        for (const char* k : c.keywords)
            note->AddKeyword(k);
        FgvFile::Prepare(note, nullptr);
        EXPECT_EQ(Hex(note->GetColor()), Hex(c.colour)) << c.keywords.size();
    }
}

TEST_F(FgvDocument, SavedSoundsAreNamedByTheirNotesAndEachKeepsItsOwn) {
    Larch h(nullptr);
    Node* a = Child(h, "a");
    Node* b = Child(h, "b");
    Node* c = Child(h, "c");
    Node* silent = Child(h, "silent");
    a->SetID(10, "qf");
    b->SetID(11, "qf");
    c->SetID(12, "a long creator");
    // A sound's name starts with the creation time as eight lowercase hexadecimal digits, followed
    // by a space and the creator. Fixing the time makes the names predictable, and giving a and b
    // the same one makes their names collide.
    for (Node* n : {a, b, c})
        n->Set("Created", Value::ForDate(SInt64(0x1A2B3C4D)));
    GiveSound(a, "first");
    GiveSound(b, "second"); // one second and one creator: one name for both
    GiveSound(c, "third");
    // The file being replaced holds a sound of a's name, and another program's resources.
    const std::string old = testsupport::BuildResourceFork(
        {{{kSnd, 200}, "stale"}, {{FourCC("moov"), 7}, "movie"}, {{FourCC("PICT"), -2}, "pic"}},
        {{{kSnd, 200}, "1a2b3c4d qf"}, {{FourCC("moov"), 7}, "clip"}});
    const std::string path = Put("sounds.fgv", "", &old);
    Designate(h, path);
    FgvFile::SafeSave(&h);

    EXPECT_EQ(a->GetString(Node::kEntryScript), "PL 1a2b3c4d qf");
    EXPECT_EQ(b->GetString(Node::kEntryScript), "PL 1a2b3c4d qf1");
    EXPECT_EQ(c->GetString(Node::kEntryScript), "PL 1a2b3c4d a long cr"); // cut to 18
    EXPECT_EQ(silent->GetString(Node::kEntryScript), "");
    const ResourceMap fork = ForkOf(path);
    // Three and not four: the sounds of the document replace those of the old file, while
    // resources of other types are carried over with number, name and data. The negative number of
    // the picture resource has to survive as well.
    EXPECT_EQ(fork.Count(kSnd), 3u);
    ASSERT_NE(fork.Named(kSnd, "1a2b3c4d qf"), nullptr);
    EXPECT_EQ(fork.Named(kSnd, "1a2b3c4d qf")->data, "first");
    EXPECT_EQ(fork.Named(kSnd, "1a2b3c4d qf1")->data, "second");
    EXPECT_EQ(fork.Named(kSnd, "1a2b3c4d a long cr")->data, "third");
    ASSERT_NE(fork.Find(FourCC("moov"), 7), nullptr);
    EXPECT_EQ(fork.Find(FourCC("moov"), 7)->name, "clip");
    EXPECT_EQ(fork.Find(FourCC("PICT"), -2)->data, "pic");

    auto back = Read(path);
    EXPECT_EQ(SoundOf(Named(*back, "a")), "first");
    EXPECT_EQ(SoundOf(Named(*back, "b")), "second");
    EXPECT_EQ(SoundOf(Named(*back, "c")), "third");
}

TEST_F(FgvDocument, AMoviePlaceholderKeepsItsDataAndItsFileIsNeverOpened) {
    const std::string movie = folder / "movie.mov";
    WriteFile(movie, "a movie");
    Larch h(nullptr);
    Node* n = Child(h, "with movie");
    n->GetContent()->SetText("x");
    std::string data(120, '\0');
    // As many bytes are replaced as the path has, so the block stays at 120 bytes for a path of up
    // to 84, which is 120 less 36. A longer path would lengthen the block.
    data.replace(36, movie.size(), movie);
    data[33] = 1;
    StHandleBlock picture(NewHandleFrom(data.data(), data.size()));
    n->GetContent()->AddPicture(0, Rect{7, 0, 40, 60}, picture.Get(), false);
    const std::string path = Put("movie.fgv", "");
    Designate(h, path);

    // The watch begins after the movie's file has been written, so only the save and the read can
    // cause events. It has to be non-blocking: with no event waiting, the read below then fails at
    // once with a negative result instead of hanging the test.
    const int watch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, movie.c_str(), IN_OPEN | IN_ACCESS), 0);
    FgvFile::SafeSave(&h);
    auto back = Read(path);
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0); // nothing happened to the movie's file
    ::close(watch);

    Content* content = Named(*back, "with movie")->GetContent();
    ASSERT_EQ(content->CountPictures(), 1);
    Rect frame{};
    ASSERT_TRUE(content->GetPictureFrame(0, frame));
    EXPECT_EQ(frame.top, 7);
    EXPECT_EQ(frame.right, 60);
    StHandleBlock kept(content->GetPicture(0));
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(std::string(*kept.Get(), GetHandleSize(kept.Get())), data);
}

TEST_F(FgvDocument, ADocumentRoundTripsThroughBothForks) {
    Hypertext h(nullptr);
    Node* a = Child(h, "caf\xC3\xA9");
    Node* b = Child(h, "beta", a);
    Node* c = Child(h, "gamma");
    // Reading sorts brothers by position, so a is placed above c to make the order after reading
    // certain. The check that a's brother is c relies on it.
    a->SetPosition(1, 1);
    c->SetPosition(1, 2);
    a->GetContent()->SetText("cr\xC3\xA8me\rbr\xC3\xBBl\xC3\xA9\tend");
    ScrpSTElement plain, bold;
    bold.start = 2;
    bold.face = 1;
    a->GetContent()->SetStyle({StyleElement(plain), StyleElement(bold)});
    b->GetContent()->SetText("picture here");
    // The length is given explicitly because the bytes begin with a zero, at which a plain C
    // string would end. The four leading bytes and " picture" make 12.
    const std::string pictureBytes("\x00\x11\x02\xFF picture", 12);
    StHandleBlock picture(NewHandleFrom(pictureBytes.data(), pictureBytes.size()));
    b->GetContent()->AddPicture(3, Rect{0, 0, 20, 30}, picture.Get(), false);
    c->AddKeyword("green");
    // The anchor counts UTF-8 bytes: start 6 is the carriage return and 5 bytes reach through the
    // û. In the file each accented letter is one byte, so the same span is 4 bytes from 5, and
    // reading has to turn it back into 6 and 5.
    MakeLink(a, c, 6, 5, "why", "go");
    GiveTextWindow(h, b);
    GiveSound(a, "sound of a");
    GiveSound(c, "sound of c"); // made in the same second as a's
    GiveScript(b, "script of b");

    // A file whose header carries fields the program does not interpret.
    Fork original = ThreeNotes();
    original.patch = [](std::string& fork) { fork.replace(100, 4, "keep"); };
    const std::string path = Put("round.fgv", original.Build());
    // This read serves only to obtain a header with foreign fields in it. The document to be saved
    // takes that header over, and the save must write the unknown bytes back while filling in the
    // fields it knows.
    auto first = Read(path);
    h.SetFablegroveHeader(first->GetFablegroveHeader());
    Designate(h, path);
    steps.clear();
    FgvFile::SafeSave(&h);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const std::string data = ReadFile(path);
    const std::string header = ReadFile(AppleDouble::SidecarPath(path));
    EXPECT_EQ(data.substr(2, 8), "carried!");
    EXPECT_EQ(data.substr(100, 4), "keep");
    // Saving again writes the same bytes.
    FgvFile::SafeSave(&h);
    // The second save meets its own sounds in the file. If their names counted as taken, new
    // suffixes would appear and the bytes would change; the frozen clock rules out differences in
    // time.
    EXPECT_EQ(ReadFile(path), data);
    EXPECT_EQ(ReadFile(AppleDouble::SidecarPath(path)), header);

    auto back = Read(path);
    Node* a2 = Named(*back, "caf\xC3\xA9");
    Node* b2 = Named(*back, "beta");
    Node* c2 = Named(*back, "gamma");
    ASSERT_TRUE(a2 && b2 && c2);
    EXPECT_EQ(b2->Father(), a2);
    EXPECT_EQ(a2->Brother(), c2);
    EXPECT_EQ(a2->GetContent()->GetText(), a->GetContent()->GetText());
    ASSERT_EQ(a2->GetContent()->GetStyleCount(), 2);
    EXPECT_EQ(a2->GetContent()->GetStyle(1).start, 2);
    EXPECT_EQ(a2->GetContent()->GetStyle(1).face, 1);
    ASSERT_EQ(b2->GetContent()->CountPictures(), 1);
    StHandleBlock kept(b2->GetContent()->GetPicture(0));
    EXPECT_EQ(std::string(*kept.Get(), GetHandleSize(kept.Get())), pictureBytes);
    EXPECT_EQ(b2->GetContent()->GetPicturePosition(0), 3);
    EXPECT_NE(c2->GetLong("green"), 0);
    EXPECT_EQ(Hex(c2->GetColor()), Hex(PColor(0x0000, 0x8000, 0x11B0)));
    const LinkBundle links = back->Links()->All();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->SourceNode(), a2);
    EXPECT_EQ(links[0]->DestNode(), c2);
    EXPECT_EQ(links[0]->GetSourceStart(), 6);
    EXPECT_EQ(links[0]->GetSourceLength(), 5);
    EXPECT_EQ(links[0]->Name(), "why");
    EXPECT_EQ(links[0]->Guard(), "go");
    EXPECT_EQ(back->GetWindowData()->ForNode(0, back.get()), b2);
    EXPECT_EQ(SoundOf(a2), "sound of a");
    EXPECT_EQ(SoundOf(c2), "sound of c");
    EXPECT_EQ(ScriptOf(b2), "script of b");
    EXPECT_EQ(back->GetFablegroveHeader()[100], 'k');
}

TEST_F(FgvDocument, OpeningMapsTheFontsTheNotesUseOnceTranslated) {
    Hypertext h(nullptr);
    // Each run covers four characters, so the fonts fall on "one " and "two " in turn. The last
    // run extends to the end of the text.
    const auto styled = [&](const std::string& name, std::initializer_list<SInt16> fonts) {
        Node* n = Child(h, name);
        n->GetContent()->SetText("one two three");
        std::vector<StyleElement> runs;
        SInt32 start = 0;
        for (SInt16 font : fonts) {
            ScrpSTElement run;
            run.start = start;
            run.font = font;
            runs.emplace_back(run);
            start += 4;
        }
        n->GetContent()->SetStyle(runs);
    };
    styled("a", {3, 21});
    Child(h, "plain");
    styled("b", {21, 4});
    const std::string path = Put("fonts.fgv", "");
    Designate(h, path);
    FgvFile::SafeSave(&h);

    Prefs* prefs = Larch(nullptr).GetPreferences();
    ASSERT_NE(prefs, nullptr);
    // The map is held by reference, so each call of numbers shows its present state. Reading a
    // file changes this same map, although the document read is another one.
    Fontmap& map = prefs->GetFontmap();
    const auto numbers = [&] {
        std::vector<long> found;
        for (const auto& [number, entry] : map.Entries())
            found.push_back(number);
        return found;
    };
    // Without a map, the file's own fonts make it.
    map.Clear();
    Read(path);
    // Font 21 is used by two notes but listed once, and the unstyled note adds nothing.
    EXPECT_EQ(numbers(), (std::vector<long>{3, 4, 21}));
    // With one, the notes' fonts are translated through it and the map is made anew of them.
    map.Clear();
    map.Add(21, "Twenty-one", 300);
    auto read = Read(path);
    // Font 21 is translated to 300 by the entry just added. Fonts 3 and 4 have no entry and both
    // become 1, so three fonts end as two.
    EXPECT_EQ(numbers(), (std::vector<long>{1, 300}));
    EXPECT_EQ(Named(*read, "a")->GetContent()->GetStyleFont(1), 300);
    // The map belongs to the preferences and outlasts the documents, so it is emptied to keep
    // these fonts from translating those of a later test.
    map.Clear();
}

} // namespace
