/*
 * Checks what the application's model keeps or supplies for itself: its default prototype, what it
 * relays from its fetcher, and its own links, colours, selection and preferences. The tests share
 * a fixture that adds the attribute marking prototypes, without which no note could be made one.
 * Each test sets a value or sends a message, then asks the model what it now answers.
 */
#include "app/Prefs.h"
#include "document/CLink.h"
#include "document/Colors.h"
#include "exchange/Fetcher.h"
#include "hypertext/SelectionPolicy.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Keeps every message with its parameter in order of arrival, so a test can check both how many
// came and what they carried.
struct Heard : LListener {
    std::vector<std::pair<MessageT, void*>> messages;
    void ListenToMessage(MessageT message, void* parameter) override {
        messages.emplace_back(message, parameter);
    }
};

struct ApplicationModel : ConcreteTest {
    ApplicationModel() {
        larch.Attributes()->CreateBasicAttribute("IsPrototype", "System", true,
                                                 Attribute::kBooleanType);
    }
};

} // namespace

TEST_F(ApplicationModel, TheDefaultPrototypeLastsWhileItIsAPrototypeInTheDocument) {
    CNode* p = Make("P");
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);
    p->SetBoolean("IsPrototype", true);
    larch.SetDefaultPrototype(p);
    EXPECT_EQ(larch.GetDefaultPrototype(), p);
    p->SetBoolean("IsPrototype", false);
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);
    // Forgotten, not just hidden from view: it does not come back with the value.
    p->SetBoolean("IsPrototype", true);
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);

    // Set again because the model has forgotten it, so that hiding is what clears it this time.
    larch.SetDefaultPrototype(p);
    p->Hide(true); // deleted, its deletion still undoable
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);

    CNode* q = Make("Q");
    q->SetBoolean("IsPrototype", true);
    larch.SetDefaultPrototype(q);
    q->Hide(true);
    // The model is not asked between the hiding and the delete, so it must not be left holding a
    // pointer to the destroyed note.
    delete q;
    EXPECT_EQ(larch.GetDefaultPrototype(), nullptr);
    delete p;
}

TEST_F(ApplicationModel, OnlyTheFetchersStatusReachesTheModelsListeners) {
    Heard heard;
    larch.AddListener(&heard);
    Fetcher* fetcher = larch.GetFetcher();
    ASSERT_NE(fetcher, nullptr);
    // A plain broadcast arrives as message 4010 with the fetcher as its parameter. Message 4011
    // from the same fetcher, and 4030 given straight to the model, go no further.
    fetcher->Broadcast();
    fetcher->BroadcastMessage(4011, fetcher);
    larch.ListenToMessage(4030, nullptr);
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(heard.messages[0], (std::pair<MessageT, void*>(4010, fetcher)));
}

TEST_F(ApplicationModel, ItsLinksColoursSelectionAndFlavourAreItsOwn) {
    LinkRecord record;
    record.mSource = Make("a");
    record.mDest = Make("b");
    record.mName = "note";
    EXPECT_NE(dynamic_cast<CLink*>(larch.CreateLink(record)), nullptr);

    larch.GetColorTable()->Add("ink", PColor(1, 2, 3));
    EXPECT_EQ(larch.TranslateColor("ink"), PColor(1, 2, 3));
    EXPECT_NE(dynamic_cast<LarchSelectionPolicy*>(larch.Selection()), nullptr);
    EXPECT_EQ(larch.ScrapFlavor(), FourCC("QfXC"));
    EXPECT_EQ(larch.GetClippingFileName(), "Quillfern-");
    EXPECT_TRUE(larch.UsingMarquee());

    larch.SetDefaultPathname("cites");
    EXPECT_EQ(larch.GetDefaultPathname(), "cites");
    // The switch is stored as a number, 0 or 1, in the preferences the model answers.
    larch.ShowingToolbar(false);
    EXPECT_EQ(larch.GetPreferences()->mToolbarVisible, 0);
    larch.ShowingToolbar(true);
    EXPECT_EQ(larch.GetPreferences()->mToolbarVisible, 1);
    // The global preferences outlive the fixture, so they are cleared before the next test.
    Prefs::SetGlobalPrefs(nullptr);
}
