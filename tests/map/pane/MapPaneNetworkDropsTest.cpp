// Drops that reach the network: web addresses named after their page, against the loopback
// server, and news items and sources dragged out of a feed reader.

#include "document/DocumentTrust.h"
#include "exchange/LoopbackServer.h"
#include "exchange/NameFetcher.h"
#include "map/pane/DropFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NetworkDrops : DropTest {
    Node* a = nullptr;
    LoopbackServer server;

    void SetUp() override {
        // Done before any drop, so that requests for the loopback address go straight to the test
        // server and not through a proxy set in the environment.
        UnsetProxies();
        a = Make("a", root, 0, 0, 2, 1);
        DropTest::SetUp();
        ASSERT_NE(server.Port(), 0);
    }
    // The notes made by the drops, in document order.
    std::vector<Node*> Made() const {
        // Starting after root leaves root out, and the fixture's own note a is skipped, so what
        // remains came from drops.
        std::vector<Node*> made;
        for (Node* n = root->Next(); n; n = n->Next())
            if (n != a)
                made.push_back(n);
        return made;
    }
};

// The dictionaries are pasted in unescaped, so callers must pass valid XML. Markup inside a string
// needs entities: &lt;p&gt; in the item below comes back as <p> in the note's text.
std::string Plist(const std::string& dictionaries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>" + dictionaries +
           "</array></plist>";
}

TEST_F(NetworkDrops, AnUnnamedAddressTakesThePagesTitleANamedOneKeepsItsName) {
    auto unnamed = DragAt(Background(), {{kURLFlavor, server.URL("/page")}});
    EXPECT_TRUE(Drop(unnamed));
    ASSERT_EQ(Made().size(), 1u);
    Node* titled = Made()[0];
    EXPECT_EQ(titled->Name(), "A page title");
    EXPECT_EQ(titled->GetString("URL"), server.URL("/page"));
    pane->Layout(false);

    auto named =
        DragAt(Background(), {{kURLFlavor, server.URL("/page")}, {kURLNameFlavor, "Mine"}});
    EXPECT_TRUE(Drop(named));
    ASSERT_EQ(Made().size(), 2u);
    // Made() follows document order, not the order of the drops, so the second note is picked as
    // the one that is not titled.
    EXPECT_EQ((Made()[0] == titled ? Made()[1] : Made()[0])->Name(), "Mine");
    // One connection for two drops shows that the address carrying its own name was never fetched.
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(NetworkDrops, AHundredAddressesInARowLeaveNoFinishedFetchBehind) {
    // Dropped beside the note, each makes a note of its own.
    parts->part = DropTarget::kAfterPart;
    for (int i = 0; i < 100; ++i) {
        auto drag = DragAt(On(a), {{kURLFlavor, server.URL("/page")}});
        ASSERT_TRUE(Drop(drag));
        // Checked after each drop, not just at the end: a list that grew by one per drop would
        // fail at the second one. One entry is allowed, for the latest fetch.
        ASSERT_LE(larch.GetNameFetchers().size(), 1u);
    }
    const std::vector<Node*> made = Made();
    ASSERT_EQ(made.size(), 100u);
    for (Node* note : made)
        EXPECT_EQ(note->Name(), "A page title");
    // A fetcher may still be listed here, but it must have finished. An empty list passes too.
    for (const auto& fetcher : larch.GetNameFetchers())
        EXPECT_FALSE(fetcher->IsRunning());
}

TEST_F(NetworkDrops, ANewsDragFillsANewNoteFromTheSourceFirst) {
    const std::string item =
        Plist("<dict><key>rssItemTitle</key><string>Story</string><key>rssItemLink</key>"
              "<string>http://example.org/s</string><key>rssItemDescription</key>"
              "<string>&lt;p&gt;About it&lt;/p&gt;</string></dict>");
    const std::string source = Plist("<dict><key>sourceName</key><string>News</string>"
                                     "<key>sourceRSSURL</key><string>http://example.org/rss"
                                     "</string></dict>");
    // No feed is fetched here: the document refuses to reach servers.
    DocumentTrust::StCommandsRefused refused;
    // With both flavors present the source decides name, address and AutoFetch, and the item's
    // text is not used. The item alone fills name, address and text without AutoFetch. Data that
    // cannot be read as a property list still makes a note, with an empty address and text.
    const struct {
        std::vector<std::pair<OSType, std::string>> flavors;
        std::string name, url, text;
        bool fetches;
    } cases[] = {
        {{{kNewsItemFlavor, item}, {kNewsSourceFlavor, source}},
         "News",
         "http://example.org/rss",
         "",
         true},
        {{{kNewsItemFlavor, item}}, "Story", "http://example.org/s", "<p>About it</p>", false},
        {{{kNewsItemFlavor, "no property list"}}, "", "", "", false},
    };
    for (const auto& c : cases) {
        const std::size_t before = Made().size();
        auto drag = DragAt(Background(), c.flavors);
        EXPECT_TRUE(Drop(drag)) << c.name;
        ASSERT_EQ(Made().size(), before + 1) << c.name;
        // The new note is recognised by being selected, since its place in document order is not
        // assumed.
        Node* made = nullptr;
        for (Node* n : Made())
            if (n->IsSelected())
                made = n;
        ASSERT_TRUE(made);
        // An empty expected name stands for a note without a title, which must carry whatever
        // MakeName gives.
        EXPECT_EQ(made->Name(), c.name.empty() ? made->MakeName() : c.name);
        EXPECT_EQ(made->GetString("URL"), c.url);
        EXPECT_EQ(made->GetText(), c.text);
        EXPECT_EQ(made->GetBoolean("AutoFetch"), c.fetches);
        pane->Layout(false);
    }
}

} // namespace
