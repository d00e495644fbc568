// A paste that leaves out what would run says so on the window's status line.

#include "document/ClippingTrust.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/views/MapWindowFixture.h"
#include "support/DocumentFromElsewhere.h"

#include <string>

namespace {

using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

TEST_F(MapWindowTest, APasteThatLeavesOutCodeSaysHowManyValuesOnTheStatusLine) {
    testsupport::StFakeHome home;
    HypertextDoc sourceDoc{nullptr};
    Larch source{&sourceDoc};
    ASSERT_TRUE(testsupport::FromElsewhere(sourceDoc, home.Root() / "elsewhere.qfn"));
    Node* coded = CNode::Create("coded", source.Root(), nullptr, 0, 0, true);
    // Three values on this note and the backquoted one on the next make the 4 in the message; the
    // count is of values, not of notes, which are two.
    for (const char* name : {"Rule", "OnAdd", "DisplayExpression"})
        coded->Set(name, std::string("$Badge=runCommand(\"echo ran\")"));
    Node* plain = CNode::Create("plain", source.Root(), coded, 0, 0, true);
    plain->Set("Email", std::string("`echo ran`"));
    source.Selection()->SetSelection(coded, false);
    source.Selection()->SetSelection(plain, true);
    source.Copy();

    ASSERT_NE(Open(root), nullptr);
    // The answer has to be queued before the paste asks. Cancelling drops only the counted values:
    // the notes themselves still arrive, as the lookup of coded shows.
    HeadlessDisplay::Get().QueueAnswer(DialogAnswer::PressCancel());
    larch.DoPaste(root, nullptr);
    ASSERT_NE(larch.FindNodeNamed("coded"), nullptr);
    EXPECT_EQ(Status(), "4 values that could run commands left out");
    // One value takes the singular, which the paste above cannot show.
    EXPECT_EQ(ClippingTrust::LeftOutMessage(1), "1 value that could run commands left out");
}

} // namespace
