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

// Sets the pane's document, larch, against a second one, source, that counts as coming from
// elsewhere. sourceDoc is declared before source, which holds its address: members are built in
// this order and destroyed in the reverse one.
struct ClippingDrops : DropTest {
    testsupport::StFakeHome home;
    HypertextDoc sourceDoc{nullptr};
    Larch source{&sourceDoc};
    Node* coded = nullptr;
    std::vector<std::string> code;

    // The order matters: the source has to come from elsewhere before its notes are dragged, and
    // the list of code attributes has to be filled before Coded runs through it.
    void SetUp() override {
        DropTest::SetUp();
        ASSERT_TRUE(testsupport::FromElsewhere(sourceDoc, home.Root() / "elsewhere.qfn"));
        // Every attribute of the table whose value would be run.
        for (std::size_t i = 0; i < LarchAttributeTable::kRowCount; ++i)
            if (const Attribute* a = source.GetAttribute(LarchAttributeTable::kRows[i].name);
                a != nullptr && a->HoldsCode() && a->IsEditable())
                code.push_back(a->GetName());
        // The tests loop over this list, so an empty one would let them pass without checking a
        // single attribute.
        ASSERT_GE(code.size(), 6u);
        coded = Coded(source);
    }
    // A note of the model with a value of each kind of code, and a plain value.
    Node* Coded(Larch& model) const {
        Node* note = CNode::Create("coded", model.Root(), nullptr, 0, 0, true);
        for (const std::string& name : code)
            note->Set(name, std::string("$Badge=runCommand(\"echo ran\")"));
        // Holds no code, so it must arrive whatever the answer. It shows that the note's values
        // were carried over even where its code was left out.
        note->Set("Color", std::string("red"));
        return note;
    }
    // What a drag of the note out of its window carries: its live token and its clipping.
    toolbox::DragReference DragOf(Node* note, const LiveNotes& live) {
        std::ostringstream clipping;
        LarchWriter(note->GetHypertext()).ToClip(clipping, note);
        return DragAt(Background(),
                      {{kNodeDragFlavor, live.live.Bytes()}, {kXMLDragFlavor, clipping.str()}});
    }
    // Counts the trust question alone, so another dialog shown during a drop does not disturb the
    // result. The count covers what was shown since the display was last reset.
    static int Questions() {
        int asked = 0;
        for (const auto& shown : HeadlessDisplay::Get().Shown())
            asked += shown.id == DocumentTrust::kQuestion;
        return asked;
    }
};

} // namespace

// The drop itself succeeds in all three rows, and the question comes once per drop rather than
// once per attribute. A missing answer counts like Cancel. The second row is asked again, so the
// first refusal is not carried over.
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
        // Starts the row with no dialogs shown; otherwise the count of exactly one would fail from
        // the second row on.
        HeadlessDisplay::Get().Reset();
        if (c.answer)
            HeadlessDisplay::Get().QueueAnswer(*c.answer);
        LiveNotes live(coded, {});
        auto drag = DragOf(coded, live);
        ASSERT_TRUE(Drop(drag)) << c.what;
        EXPECT_EQ(Questions(), 1) << c.what;
        Node* dropped = larch.FindNodeNamed("coded");
        ASSERT_NE(dropped, nullptr) << c.what;
        EXPECT_EQ(dropped->GetString("Color"), "red") << c.what;
        for (const std::string& name : code) {
            // Both sides are truth values: a code attribute must be empty exactly when the row
            // expects no code.
            EXPECT_EQ(dropped->GetString(name).empty(), !c.code) << c.what << ": " << name;
        }
        // Frees the name, so that FindNodeNamed in the next row finds the newly dropped note and
        // not this one.
        dropped->SetName("dropped");
    }
}

// The same note and the same drag as above, but from a document created here. No answer is queued,
// and the code must arrive with no question shown.
TEST_F(ClippingDrops, NotesFromATrustedWindowBringTheirCodeUnasked) {
    HypertextDoc madeHere(nullptr);
    Larch trusted(&madeHere);
    Node* note = Coded(trusted);
    LiveNotes live(note, {});
    auto drag = DragOf(note, live);
    ASSERT_TRUE(Drop(drag));
    EXPECT_EQ(Questions(), 0);
    Node* dropped = larch.FindNodeNamed("coded");
    ASSERT_NE(dropped, nullptr);
    for (const std::string& name : code) {
        EXPECT_FALSE(dropped->GetString(name).empty()) << name;
    }
}
