/*
 * Checks how a note takes attribute values and when it fetches from the network. The first tests
 * write Values or text through the note and read them back by attribute type, including file paths
 * that are looked up on disk and font names that become family numbers. The later tests freeze the
 * clock, write a last-fetched time and count the calls that reach the document's FetchFromNetwork.
 * Attributes, file defaults and the document's own location have to be set up before the writes
 * that depend on them.
 */
#include "foundation/SFile.h"
#include "model/Value.h"
#include "support/ConcreteFixture.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"

#include <filesystem>

namespace {

// Zero stands for "nothing was thrown". Only LException is caught, so any other exception leaves
// the helper and fails the test that called it.
ExceptionCode CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

} // namespace

TEST_F(ConcreteTest, WritesThroughANullAttributeRaiseNilP) {
    CNode* note = Make("note");
    // The cast selects the overload taking an Attribute pointer; a bare nullptr could equally
    // convert to a name.
    EXPECT_EQ(CodeOf([&] { note->Set(static_cast<const Attribute*>(nullptr), Value::ForInt(3)); }),
              err_NilPointer);
}

TEST_F(ConcreteTest, WritesToUndefinedNamesAreIgnored) {
    CNode* note = Make("note");
    note->Set("NoSuchAttribute", Value::ForInt(3));
    note->Set("NoSuchAttribute", std::string("text"));
    // Looking up an unknown name still gives a pointer that can be dereferenced, so callers ask
    // IsValid instead of testing for null.
    EXPECT_FALSE(larch.Attributes()->GetAttribute("NoSuchAttribute")->IsValid());
    EXPECT_FALSE(note->HasImmediate("NoSuchAttribute"));
}

TEST_F(ConcreteTest, TextIsReadByTheAttributesType) {
    larch.Attributes()->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
    CNode* note = Make("note");
    // The same text is read in two ways: under Size it becomes the number 12.5, under Colour it
    // stays the text "12.5".
    note->Set("Size", std::string("12.5"));
    note->Set("Done", std::string("false"));
    note->Set("Colour", std::string("12.5"));
    EXPECT_DOUBLE_EQ(note->GetDouble("Size"), 12.5);
    // Being non-empty does not make a text true: "false" reads as false, and "yes" below reads as
    // true.
    EXPECT_FALSE(note->GetBoolean("Done"));
    note->Set("Done", std::string("yes"));
    EXPECT_TRUE(note->GetBoolean("Done"));
    EXPECT_EQ(note->GetString("Colour"), "12.5");
}

// The member initialisers run while the fixture is constructed, before SetUp, so larch and Make
// must already work once the base is constructed.
struct FileValues : ConcreteTest {
    testsupport::TempFolder folder;
    Attribute* file = larch.GetAttribute("File");
    CNode* note = Make("note");

    SFile Stored() const {
        // Get may answer null; an empty SFile then makes the comparison fail instead of crashing
        // the test.
        const Value* v = note->Get(file);
        return v ? v->AsFile() : SFile();
    }
};

TEST_F(FileValues, WithoutAFileDefaultThePathIsKeptAsItIs) {
    note->Set("File", std::string("Disk:Stuff:caf\xC3\xA9.txt"));
    // The model's UTF-8 text is held as a colon path, and gives back the same text.
    EXPECT_EQ(note->Get(file)->AsXML(), "Disk:Stuff:caf\xC3\xA9.txt");
}

TEST_F(FileValues, LooksBesideTheDefaultFileThenBesideTheDocument) {
    // The lookup depends on which files exist, so they are created before any path is written.
    std::filesystem::create_directories(folder / "defaults");
    std::filesystem::create_directories(folder / "docs/images");
    testsupport::WriteFile(folder / "defaults/logo.png", "x");
    testsupport::WriteFile(folder / "defaults/standard.png", "x");
    testsupport::WriteFile(folder / "docs/images/photo.png", "x");
    testsupport::WriteFile(folder / "docs/notes.qf", "x");
    file->SetDefault(Value::ForFile(SFile(FSSpec::FromPath(folder / "defaults/standard.png"))));
    larch.SetSpecifier(FSSpec::FromPath(folder / "docs/notes.qf"));

    // The name alone is found in the default file's folder, wherever the path pointed.
    note->Set("File", std::string("Old Disk:elsewhere:logo.png"));
    // The result is logo.png, not the default standard.png: the default only supplies the folder
    // to search.
    EXPECT_EQ(Stored().GetSpecifier(), FSSpec::FromPath(folder / "defaults/logo.png"));

    // The last folder and the name are found beside the document.
    note->Set("File", std::string("Old Disk:Users:someone:images:photo.png"));
    // No photo.png lies in defaults, so that search misses. From the old path only images and
    // photo.png are kept, and they are joined to docs, the folder of notes.qf.
    EXPECT_EQ(Stored().GetSpecifier(), FSSpec::FromPath(folder / "docs/images/photo.png"));

    // Found nowhere: the path text itself.
    note->Set("File", std::string("Old Disk:gone:missing.png"));
    EXPECT_EQ(note->Get(file)->AsString(), "Old Disk:gone:missing.png");
}

TEST_F(ConcreteTest, NameFontIsTheFamilyNumberOfNameFont) {
    CNode* note = Make("note");
    note->Set("NameFont", std::string());
    EXPECT_EQ(note->NameFont(), 1);
    note->Set("NameFont", std::string("No Such Font Family"));
    EXPECT_EQ(note->NameFont(), toolbox::FontCatalog::kUnknownFamily);
    const auto installed = toolbox::FontCatalog::Get().FamilyNames();
    // Calling front() on an empty list is undefined, so the test stops here if no family is
    // installed.
    ASSERT_FALSE(installed.empty());
    note->Set("NameFont", installed.front());
    EXPECT_EQ(note->NameFont(), *toolbox::FontCatalog::Get().FamilyNumber(installed.front()));
}

namespace {

// Counts the fetches the notes ask for.
struct CountingLarch : Larch {
    CountingLarch() : Larch(nullptr) {}
    void FetchFromNetwork(Node* note) override {
        // The base call still follows, so the fetch really runs; the last test needs its effect on
        // the note.
        ++fetches;
        Larch::FetchFromNetwork(note);
    }
    int fetches = 0;
};

// Dates are local: the fixture's zone is five and a half hours east of GMT, so a time taken as
// GMT would be hours off.
struct NetworkRefresh : ::testing::Test {
    TimeEnvironment time{"Asia/Kolkata", "en_US"};
    const long long now = toolbox::SecondsFromFields(2011, 3, 13, 9, 30, 0);
    CountingLarch larch;
    CNode* note;
    NetworkRefresh() {
        // These fields must match those of now above, or the limits tested to the second would
        // shift.
        TimeEnvironment::FreezeAt(2011, 3, 13, 9, 30, 0);
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("AutoFetch", "System", true, Attribute::kBooleanType);
        for (const char* name : {"AutoFetchCommand", "URL", "Fetched"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kStringType);
        props->CreateBasicAttribute("LastFetched", "System", true, Attribute::kDateType);
        note = CNode::Create("note", larch.Root(), nullptr, 0, 0, true);
        note->SetBoolean("AutoFetch", true);
        note->Set("URL", std::string("http://example.invalid/feed"));
    }

    // Answers the difference in the count, so a call does not depend on fetches made by earlier
    // ones. LastFetched is rewritten each time, whatever a previous fetch left there.
    int FetchesAfter(long long lastFetched, bool force) {
        note->Set("LastFetched", Value::ForDate(lastFetched));
        const int before = larch.fetches;
        note->UpdateFromNetwork(force);
        return larch.fetches - before;
    }
};

} // namespace

TEST_F(NetworkRefresh, FetchesAtMostEveryFiveMinutesUnlessForced) {
    // The limit is 300 seconds, inclusive: at 299 only force brings a fetch, at 300 it happens
    // unforced.
    EXPECT_EQ(FetchesAfter(now - 299, false), 0);
    EXPECT_EQ(FetchesAfter(now - 299, true), 1);
    EXPECT_EQ(FetchesAfter(now - 300, false), 1);
    // A time in the future counts as long ago.
    EXPECT_EQ(FetchesAfter(now + 60, false), 1);
}

TEST_F(NetworkRefresh, ANewNoteIsCreatedAndModifiedAtTheLocalTimeNow) {
    const Node* made = CNode::Create("made", larch.Root(), nullptr, 0, 0, true);
    EXPECT_EQ(made->Created(), now);
    EXPECT_EQ(made->Modified(), now);
}

TEST_F(NetworkRefresh, NeedsAutoFetchAndSomethingToFetchAndAnOriginal) {
    AliasNode* alias = AliasNode::CreateFor(note, larch.Root(), note, 5, 0, true);
    // Even forced, an alias of a note that has both AutoFetch and a URL fetches nothing.
    alias->UpdateFromNetwork(true);
    EXPECT_EQ(larch.fetches, 0);
    note->Set("URL", std::string());
    // With the URL empty and no command set there is nothing to fetch; the old time and force rule
    // out the interval as the cause.
    EXPECT_EQ(FetchesAfter(0, true), 0);
    note->Set("AutoFetchCommand", std::string("Fetched=\"yes\""));
    note->SetBoolean("AutoFetch", false);
    // Force overrides the interval but not AutoFetch. Once that is on again, the command alone is
    // enough, though the URL is still empty.
    EXPECT_EQ(FetchesAfter(0, true), 0);
    note->SetBoolean("AutoFetch", true);
    EXPECT_EQ(FetchesAfter(0, true), 1);
    // The document runs the note's fetch command on it.
    EXPECT_EQ(note->GetString("Fetched"), "yes");
}
