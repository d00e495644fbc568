#include "toolbox/display/PrintSession.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <gtest/gtest.h>

using toolbox::HeadlessDisplay;

TEST(PrintSession, PagesGoOutOnlyAfterADialogAnsweredToPrint) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    toolbox::PrintSpec spec;
    toolbox::PrintSession session(spec);
    EXPECT_FALSE(session.SendPages("Plans", "%PDF-1.4"));
    display.QueuePrintAnswer(false);
    EXPECT_FALSE(session.ShowPrintDialog("Plans"));
    EXPECT_FALSE(session.SendPages("Plans", "%PDF-1.4"));
    display.QueuePrintAnswer(true);
    EXPECT_TRUE(session.ShowPrintDialog("Plans"));
    EXPECT_TRUE(session.SendPages("Plans", "%PDF-1.4"));
    ASSERT_EQ(display.Printed().size(), 1u);
    EXPECT_EQ(display.Printed()[0].title, "Plans");
    EXPECT_EQ(display.Printed()[0].pdf, "%PDF-1.4");
    display.Reset();
    EXPECT_TRUE(display.Printed().empty());
}
