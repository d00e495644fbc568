// News items and sources from a feed reader: the property list read, the note filled, and
// the paste of either from the clipboard into a document.

#include "exchange/NetNewsWireReader.h"
#include "document/DocumentTrust.h"
#include "document/LarchDoc.h"
#include "exchange/Fetcher.h"
#include "exchange/LoopbackServer.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "platform/Clipboard.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/sys/Locations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// The prologue goes between the XML declaration and the root element, the place where XML allows a
// document type.
std::string Plist(const std::string& dictionaries, const std::string& prologue = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prologue +
           "<plist version=\"1.0\"><array>" + dictionaries + "</array></plist>";
}

// The values go in unescaped, so a caller must write markup as references: a bare "<" in a
// description would become an element of the list itself.
std::string Item(const std::string& title, const std::string& link,
                 const std::string& description) {
    return "<dict><key>rssItemTitle</key><string>" + title +
           "</string><key>rssItemLink</key><string>" + link +
           "</string><key>rssItemDescription</key><string>" + description + "</string></dict>";
}

std::string Source(const std::string& name, const std::string& url) {
    return "<dict><key>sourceName</key><string>" + name +
           "</string><key>sourceRSSURL</key><string>" + url + "</string></dict>";
}

struct NewsReaderTest : ::testing::Test {
    Larch larch{nullptr};
    // The name "untitled" lets a test see whether the reader has renamed the note. Each new note
    // goes after the root's last child.
    Node* Note() {
        return CNode::Create("untitled", larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
    }
};

TEST_F(NewsReaderTest, AnItemFillsTheNoteFromTheFirstDictionary) {
    // The HTML case is escaped twice. Reading the XML once turns "&lt;p&gt;Bold &amp;amp;" into
    // "<p>Bold &amp;", and the note keeps that as it is, tags and reference included. Only the
    // "\n" changes, to "\r".
    const struct {
        std::string list;
        bool valid;
        std::string name, url, text;
    } cases[] = {
        {Plist(Item("Story", "http://example.org/s", "About it")), true, "Story",
         "http://example.org/s", "About it"},
        // Values come from strings alone: the key waits over a date for its string.
        {Plist("<dict><key>rssItemTitle</key><date>2024-03-15T10:00:00Z</date>"
               "<string>After the date</string></dict>"),
         true, "After the date", "", ""},
        // HTML in the description is the note's plain text; its lines end as notes' do.
        {Plist(Item("H", "", "&lt;p&gt;Bold &amp;amp; &lt;b&gt;more&lt;/b&gt;&lt;/p&gt;\nnext")),
         true, "H", "", "<p>Bold &amp; <b>more</b></p>\rnext"},
        {Plist(Item("First", "l1", "d1") + Item("Second", "l2", "d2") + Item("Third", "l3", "d3")),
         true, "First", "l1", "d1"},
        {Plist("<dict><key>rssItemTitle</key><string>Caf\xC3\xA9</string></dict>"), true,
         "Caf\xC3\xA9", "", ""},
        {"plain words, no property list", false, "untitled", "", "was here"},
        {"<plist version=\"1.0\"></plist>", false, "untitled", "", "was here"},
        {"<plist><array/></plist>", false, "untitled", "", "was here"},
        {"<plist><array><dict><key>rssItemTitle</key>", false, "untitled", "", "was here"},
    };
    for (const auto& c : cases) {
        NetNewsWireReader reader(c.list);
        EXPECT_EQ(reader.IsValid(), c.valid) << c.list;
        Node* note = Note();
        // The old text tells two outcomes apart: a valid list without a description empties it,
        // while an invalid list leaves "was here" in place.
        note->SetText("was here");
        // SetNode is called for invalid lists too, and must then leave name, address and text
        // alone.
        reader.SetNode(NetNewsWireReader::kItemFlavor, note);
        EXPECT_EQ(note->Name(), c.name) << c.list;
        EXPECT_EQ(note->GetString("URL"), c.url) << c.list;
        EXPECT_EQ(note->GetText(), c.text) << c.list;
        // A key that isn't there gives an empty string, whether or not the list was valid.
        EXPECT_EQ(reader.Get("no such key"), "");
    }
}

TEST_F(NewsReaderTest, ADocumentTypeOrEntityFromOutsideIsNeverFetched) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    TempFolder folder;
    const std::string secret = folder / "secret.txt";
    WriteFile(secret, "PRIVATE");
    // Four ways out of the document are declared: the external DTD, a local file, a remote entity,
    // and a parameter entity that "%outside;" uses within the DTD itself. The title then refers to
    // the file and the remote entity, so a parser that loads external entities would have to fetch
    // them.
    const std::string prologue = "<!DOCTYPE plist SYSTEM \"" + server.URL("/plist.dtd") +
                                 "\" [\n<!ENTITY secret SYSTEM \"file://" + secret +
                                 "\">\n<!ENTITY remote SYSTEM \"" + server.URL("/remote") +
                                 "\">\n<!ENTITY % outside SYSTEM \"" + server.URL("/outside.dtd") +
                                 "\">\n%outside;\n]>\n";
    NetNewsWireReader reader(Plist("<dict><key>rssItemTitle</key><string>before &secret; "
                                   "&remote; after</string></dict>",
                                   prologue));
    ASSERT_TRUE(reader.IsValid());
    const std::string title = reader.Get("rssItemTitle");
    // Only the two ends are compared, so the test doesn't fix what the parser puts in place of
    // entities it won't load.
    EXPECT_TRUE(title.starts_with("before ") && title.ends_with(" after")) << title;
    // Reading the file would show up as its content in the title. A network fetch shows up as a
    // connection to the server, which the next check counts.
    EXPECT_EQ(title.find("PRIVATE"), std::string::npos);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(NewsReaderTest, ASourceMakesANoteThatFetchesItsFeed) {
    NetNewsWireReader reader(Plist(Source("Loopback news", "http://127.0.0.1/feed")));
    ASSERT_TRUE(reader.IsValid());
    Node* note = Note();
    {
        // Refused, the note is still made ready to fetch; nothing is fetched.
        DocumentTrust::StCommandsRefused refused;
        // The refusal lasts only for this block, and SetNode has to run inside it, since the
        // source flavor would otherwise start fetching the feed.
        reader.SetNode(NetNewsWireReader::kSourceFlavor, note);
    }
    EXPECT_EQ(note->Name(), "Loopback news");
    EXPECT_EQ(note->GetString("URL"), "http://127.0.0.1/feed");
    EXPECT_TRUE(note->GetBoolean("AutoFetch"));
    // AutoFetch is set on the note, yet the model's fetcher has no thread, so the refusal stopped
    // the request and not the setup.
    EXPECT_EQ(larch.GetFetcher()->GetThread(), nullptr);
}

// The paste of a news item or source into a document with an undoer, its feed coming from
// the loopback server.
struct NewsPasteTest : ::testing::Test {
    LThread mainThread{true};
    TempFolder folder;
    Larch larch{nullptr};
    LarchDoc* doc = nullptr;
    // Declared after the model because members are initialised in order, and this one calls
    // larch.Root().
    Node* root = larch.Root();

    void SetUp() override {
        UnsetProxies();
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        std::filesystem::create_directories(folder / "app/config");
        // The "\\n" writes a backslash and an "n" into the file, not a line break. The template
        // turns the pair into the line end that the pasted feed shows as "\r".
        WriteFile(folder / "app/config/RSSChannel", "[^title^]\\n");
        WriteFile(folder / "app/config/RSSItem", "(^title^)");
        // The path names a file inside "app", so the config folder lies beside it. It is set
        // before the document is created.
        toolbox::Locations::SetApplicationPath(folder / "app/quillfern");
        doc = LarchDoc::Create(nullptr);
        larch.SetDocument(doc);
        Clipboard().Clear();
    }
    void TearDown() override {
        // The model lets go of the document before Close, so it isn't left pointing to a closed
        // one. The clipboard, application path and display are shared by the process and are put
        // back for the next test.
        larch.SetDocument(nullptr);
        doc->Close();
        Clipboard().Clear();
        toolbox::Locations::SetApplicationPath("");
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // Gives the visible children in order, brother by brother. Hidden nodes are left out, so any
    // the model keeps under the root don't upset the comparisons.
    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        for (Node* child = parent->Son(); child; child = child->Brother())
            if (!child->IsHidden())
                names.push_back(child->Name());
        return names;
    }
};

TEST_F(NewsPasteTest, AnItemBecomesOneNoteThatOneUndoRemoves) {
    CNode::Create("first", root, nullptr, 0, 0, true);
    Clipboard().Add(NetNewsWireReader::kItemFlavor,
                    Plist(Item("Story", "http://example.org/s", "&lt;i&gt;About&lt;/i&gt;")));
    // Both flavors are on the clipboard, and the item must win: "Not this" may not appear as a
    // note.
    Clipboard().Add(NetNewsWireReader::kSourceFlavor, Plist(Source("Not this", "x")));
    // The second argument is the brother to paste after, so "Story" follows "first".
    ASSERT_TRUE(larch.DoNetNewsWirePaste(root, root->Son()));
    ASSERT_EQ(Names(root), (std::vector<std::string>{"first", "Story"}));
    Node* pasted = root->Son()->Brother();
    EXPECT_EQ(pasted->GetString("URL"), "http://example.org/s");
    EXPECT_EQ(pasted->GetText(), "<i>About</i>");
    // AutoFetch belongs to sources alone; an item keeps its address without fetching from it.
    EXPECT_FALSE(pasted->GetBoolean("AutoFetch"));
    // One undo has to take back the note together with its name, address and text, leaving the
    // tree as it was before the paste.
    doc->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Names(root), std::vector<std::string>{"first"});
}

TEST_F(NewsPasteTest, ASourceBecomesANoteWhoseTextIsItsFeed) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    Clipboard().Add(NetNewsWireReader::kSourceFlavor,
                    Plist(Source("Loopback news", server.URL("/feed"))));
    // With no brother given, the note becomes the root's first son, where the next line looks for
    // it.
    ASSERT_TRUE(larch.DoNetNewsWirePaste(root, nullptr));
    Node* source = root->Son();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Name(), "Loopback news");
    EXPECT_TRUE(source->GetBoolean("AutoFetch"));
    // The feed arrives through idle time, as every fetch does.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    EventRecord idle{};
    // The paste returns before the feed has arrived, so the text starts out empty. The loop ends
    // with the first text or after 20 seconds, and a feed that never comes fails the comparison
    // below instead of hanging the test.
    while (source->GetText().empty() && std::chrono::steady_clock::now() < until) {
        LPeriodical::DevoteTimeToIdlers(idle);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The channel template "[^title^]\n" gives "[Loopback news]" and a line end. The item template
    // "(^title^)" has no line end, so the two stories stand side by side.
    EXPECT_EQ(source->GetText(), "[Loopback news]\r(First story)(Second story)");
}

} // namespace
