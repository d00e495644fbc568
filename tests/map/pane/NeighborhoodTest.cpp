#include "map/pane/Neighborhood.h"
#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LinkInfo.h"
#include "map/render/LinkPolicy.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct FadingPane : CMapPane {
    std::vector<double> opacities;
    using CMapPane::CMapPane;
    void SetNeighborhoodOpacity(double o) override {
        opacities.push_back(std::round(o * 1000) / 1000);
        CMapPane::SetNeighborhoodOpacity(o);
    }
};

// a links to b; c stands alone; an adornment lies beside them.
struct Dimming : PaneTestOf<FadingPane> {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    Node* note = nullptr;
    void SetUp() override {
        toolbox::Clock::Freeze(1000, 0);
        a = Make("a", root, 0, 0);
        b = Make("b", root, 4, 0);
        c = Make("c", root, 8, 0);
        d = Make("d", root, 12, 0);
        note = Adorn(root, 0, 4, 3, 2);
        LinkRecord r;
        r.mSource = a;
        r.mDest = b;
        larch.CreateLink(r);
        PaneTestOf::SetUp();
        prefs.mMapEnacted = 1;
        prefs.mMapShowLinks = 1;
        viewer->Show();
        pane->Layout(false);
        pane->opacities.clear();
    }
    void TearDown() override {
        PaneTestOf::TearDown();
        toolbox::Clock::Thaw();
    }
    std::vector<const Node*> Flagged() const {
        std::vector<const Node*> flagged;
        for (const Node* n : {a, b, c, d})
            if (Info(n)->neighborhood)
                flagged.push_back(n);
        return flagged;
    }
};

} // namespace

TEST_F(Dimming, WithoutANeighbourhoodEveryNoteKeepsItsOpacity) {
    const std::vector<const Node*> all = {a, b, c, d};
    EXPECT_EQ(Flagged(), all); // nothing selected
    for (Node* lonely : {c, note}) {
        lonely->Select();
        pane->UpdateNeighborhood(true);
        EXPECT_EQ(Flagged(), all) << lonely->Name();
    }
    // Only the fade back to full opacity runs, never one down.
    ASSERT_FALSE(pane->opacities.empty());
    for (std::size_t i = 1; i < pane->opacities.size(); ++i)
        EXPECT_GE(pane->opacities[i], pane->opacities[i - 1]);
    EXPECT_DOUBLE_EQ(pane->opacities.back(), 1.0);
}

TEST_F(Dimming, TheSelectionsLinksBringTheirEndsForwardAndTheRestFades) {
    a->Select();
    pane->UpdateNeighborhood(true);
    EXPECT_EQ(Flagged(), (std::vector<const Node*>{a, b}));
    ASSERT_EQ(pane->GetLinks().size(), 1u);
    EXPECT_TRUE(pane->GetLinks().front()->Neighborhood());
    // From where the last fade left it (a quarter) back to 1 in five steps, then down to a
    // quarter in five more.
    const std::vector<double> fade = {0.4, 0.55, 0.7, 0.85, 1, 0.85, 0.7, 0.55, 0.4, 0.25};
    EXPECT_EQ(pane->opacities, fade);
    // A half-opaque note outside the neighbourhood is drawn at an eighth.
    c->SetDouble("Opacity", 50);
    EXPECT_DOUBLE_EQ(pane->GetDrawingPolicy()->Opacity(Info(c)), 0.125);
    EXPECT_DOUBLE_EQ(pane->GetLinkPolicy()->NeighborhoodOpacity(), 0.25);
}

TEST_F(Dimming, NothingFadesInTheRoadmapOrWithoutEnactment) {
    viewer->roadmap = true;
    a->Select();
    pane->UpdateNeighborhood(true);
    EXPECT_TRUE(pane->opacities.empty());
    viewer->roadmap = false;
    prefs.mMapEnacted = 0;
    b->Select();
    pane->UpdateNeighborhood(true);
    EXPECT_TRUE(pane->opacities.empty());
}

TEST(Neighborhood, IsEmptyWithoutNotesOrLinks) {
    EXPECT_TRUE(Neighborhood(NodeVector(), {}).IsEmpty());
}
