// The lite window's note pane holds a real set cloud, which clouds the notes it is given.

#include "map/views/WispNoterPane.h"
#include "map/views/WispWindowFixture.h"
#include "model/NodeVector.h"
#include "windows/secondary/CloudPaneSet.h"
#include "windows/secondary/CloudView.h"

#include <gtest/gtest.h>

#include "windows/secondary/CloudRecordingDC.h"

namespace {

struct NoterCloud : wisptest::WispTest {
    // CloudView::Register runs ahead of the base SetUp, so what it registers is in place before
    // the fixture opens its first window.
    void SetUp() override {
        CloudView::Register();
        WispTest::SetUp();
    }
};

} // namespace

TEST_F(NoterCloud, TheNotePaneHoldsASetCloudThatCloudsItsNotes) {
    Node* note = Make("Harbour", root);
    note->SetText("boats boats gulls");
    OpenWisp(note);
    wisp->SwitchTo(WispMapView::kNoteMode);
    auto* pane = dynamic_cast<WispNoterPane*>(wisp->GetNoterPane());
    ASSERT_NE(pane, nullptr);
    auto* cloud = dynamic_cast<CloudPaneSet*>(pane->GetCloudPane());
    ASSERT_NE(cloud, nullptr);
    NodeVector notes;
    notes.Add(note);
    // For only hands over the notes; the words are worked out while drawing, so DrawOn must come
    // before Words is read.
    cloud->For(notes);
    RecordingDC dc;
    cloud->DrawOn(&dc);
    std::vector<std::string> words;
    for (const WordRecord& w : cloud->Words())
        words.push_back(w.mWord);
    // The two "boats" make one record, "harbour" comes from the note's name in lower case, and the
    // order is alphabetical rather than by count.
    EXPECT_EQ(words, (std::vector<std::string>{"boats", "gulls", "harbour"}));
}
