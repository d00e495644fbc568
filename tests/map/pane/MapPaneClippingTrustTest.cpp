// Notes dragged into a trusted document's map from an untrusted document's window bring their
// code only with the user's word.

#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/LarchWriter.h"
#include "hypertext/Larch.h"
#include "map/pane/DropFixture.h"
#include "model/CNode.h"
#include "support/DocumentFromElsewhere.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

namespace {

struct ClippingDrops : DropTest {
    testsupport::StFakeHome home;
    HypertextDoc sourceDoc{nullptr};
    Larch source{&sourceDoc};
    Node* coded = nullptr;

    void SetUp() override {
        DropTest::SetUp();
        ASSERT_TRUE(testsupport::FromElsewhere(sourceDoc, home.Root() / "elsewhere.qfn"));
        coded = CNode::Create("coded", source.Root(), nullptr, 0, 0, true);
        coded->Set("Rule", std::string("$Badge=runCommand(\"echo ran\")"));
        coded->Set("DisplayExpression", std::string("$Name+`echo shown`"));
        coded->Set("Color", std::string("red"));
    }
    // What a drag of the note out of the source's window carries: its live token and its
    // clipping.
    std::string Clipping() const {
        std::ostringstream out;
        LarchWriter(&source).ToClip(out, coded);
        return out.str();
    }
    static int Questions() {
        int asked = 0;
        for (const auto& shown : HeadlessDisplay::Get().Shown())
            asked += shown.id == DocumentTrust::kQuestion;
        return asked;
    }
};

} // namespace

TEST_F(ClippingDrops, NotesFromAnUntrustedWindowBringTheirCodeOnlyWithTheUsersWord) {
    const struct {
        const char* what;
        std::optional<DialogAnswer> answer;
        bool code;
    } cases[] = {
        {"Don't Run", DialogAnswer::PressCancel(), false},
        {"unanswered", std::nullopt, false},
        {"Trust", DialogAnswer::PressOK(), true},
    };
    for (const auto& c : cases) {
        HeadlessDisplay::Get().Reset();
        if (c.answer)
            HeadlessDisplay::Get().QueueAnswer(*c.answer);
        LiveNotes live(coded, {});
        auto drag = DragAt(Background(),
                           {{kNodeDragFlavor, live.live.Bytes()}, {kXMLDragFlavor, Clipping()}});
        ASSERT_TRUE(Drop(drag)) << c.what;
        EXPECT_EQ(Questions(), 1) << c.what;
        Node* dropped = larch.FindNodeNamed("coded");
        ASSERT_NE(dropped, nullptr) << c.what;
        EXPECT_EQ(dropped->GetString("Color"), "red") << c.what;
        EXPECT_EQ(dropped->GetString("Rule").empty(), !c.code) << c.what;
        EXPECT_EQ(dropped->GetString("DisplayExpression").empty(), !c.code) << c.what;
        dropped->SetName("dropped");
    }
}
