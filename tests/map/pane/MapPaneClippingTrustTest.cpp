// Notes dragged into a trusted document's map from an untrusted document's window bring their
// code only with the user's word.

#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/LarchWriter.h"
#include "hypertext/Larch.h"
#include "hypertext/LarchAttributeTable.h"
#include "map/pane/DropFixture.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "support/DocumentFromElsewhere.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

namespace {

struct ClippingDrops : DropTest {
    testsupport::StFakeHome home;
    HypertextDoc sourceDoc{nullptr};
    Larch source{&sourceDoc};
    Node* coded = nullptr;
    std::vector<std::string> code;

    void SetUp() override {
        DropTest::SetUp();
        ASSERT_TRUE(testsupport::FromElsewhere(sourceDoc, home.Root() / "elsewhere.qfn"));
        coded = CNode::Create("coded", source.Root(), nullptr, 0, 0, true);
        // Every attribute of the table whose value would be run, and a plain value.
        for (std::size_t i = 0; i < LarchAttributeTable::kRowCount; ++i)
            if (const Attribute* a = source.GetAttribute(LarchAttributeTable::kRows[i].name);
                a != nullptr && a->HoldsCode() && a->IsEditable())
                code.push_back(a->GetName());
        ASSERT_GE(code.size(), 6u);
        for (const std::string& name : code)
            coded->Set(name, std::string("$Badge=runCommand(\"echo ran\")"));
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
        for (const std::string& name : code) {
            EXPECT_EQ(dropped->GetString(name).empty(), !c.code) << c.what << ": " << name;
        }
        dropped->SetName("dropped");
    }
}
