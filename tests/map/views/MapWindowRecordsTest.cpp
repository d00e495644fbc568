// A saved map window reopens with the document at the scale it had and with the containers
// it showed expanded.

#include "MapWindowFixture.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "hypertext/FablegroveViews.h"

#include <sstream>
#include <string>

namespace {

// What the document's windows section holds.
std::string WindowsOf(const std::string& text) {
    const auto start = text.find("<windows");
    const auto end = text.find("</windows>");
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : text.substr(start, end - start);
}

struct MapWindowRecords : MapWindowTest {
    // A second document, which opens the windows it reads as the base set does.
    SwitchableLarch reopened;
    LarchDoc* reopenedDoc = nullptr;
    MapView* reopenedWindow = nullptr;

    void SetUp() override {
        MapWindowTest::SetUp();
        larch.SetViewPolicy(new FablegroveViews(&larch));
        reopened.SetViewPolicy(new FablegroveViews(&reopened));
        reopenedDoc = LarchDoc::Create(nullptr);
        reopened.SetDocument(reopenedDoc);
    }
    void TearDown() override {
        if (reopenedWindow) {
            reopenedDoc->Views()->Remove(reopenedWindow);
            delete reopenedWindow;
        }
        reopened.SetDocument(nullptr);
        reopenedDoc->Close();
        MapWindowTest::TearDown();
    }

    static std::string Write(const Hypertext& model) {
        std::ostringstream out;
        LarchWriter(&model).Write(out);
        return out.str();
    }
    void Read(const std::string& text) {
        LarchReader reader(reopened.Root(), nullptr, true);
        ASSERT_TRUE(reader.Parse(text));
        reopenedWindow = reopenedDoc->CountViews() > 0
                             ? dynamic_cast<MapView*>(reopenedDoc->GetView(0))
                             : nullptr;
    }
};

TEST_F(MapWindowRecords, AMapWindowReopensAtItsScaleWithItsContainersExpanded) {
    Node* viewed = Make("viewed", root);
    Node* container = Make("container", viewed);
    Make("inside", container);
    Make("leaf", viewed, 5, 0);
    // The window the document reopens: the application's.
    Open(viewed, MapView::kWindowID);
    SInt32 setting = 3;
    window->ListenToMessage(MapView::kSetScaleMessage, &setting);
    // A map stands where it returns to when it opens.
    window->GetMapPane()->ScrollToRememberedPlace();
    ASSERT_TRUE(window->GetMapPane()->IsExpanded(container));

    const std::string windows = WindowsOf(Write(larch));
    EXPECT_NE(windows.find("type=\"map\""), std::string::npos) << windows;
    EXPECT_NE(windows.find("scale=\"3\""), std::string::npos) << windows;
    const auto numbers = [](const Node* note) {
        return "\"" + std::to_string(note->GetID().GetID()) + " \"";
    };
    // The container shows its interior; the viewed note has no record of its own.
    EXPECT_NE(windows.find("expanded=" + numbers(container)), std::string::npos) << windows;
    EXPECT_NE(windows.find("collapsed=" + numbers(viewed)), std::string::npos) << windows;

    Read(Write(larch));
    ASSERT_NE(reopenedWindow, nullptr);
    Node* shown = reopenedWindow->GetParentNode();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "viewed");
    MapPane* pane = reopenedWindow->GetMapPane();
    EXPECT_EQ(pane->GetScaleSetting(), 3);
    EXPECT_TRUE(pane->IsExpanded(shown->Son()));
    EXPECT_EQ(WindowsOf(Write(reopened)), windows);
}

TEST_F(MapWindowRecords, ANoteNumberOfNoNoteIsPassedOver) {
    Node* viewed = Make("viewed", root);
    Make("inside", Make("container", viewed));
    Open(viewed);
    std::string text = Write(larch);
    const auto at = text.find("expanded=\"");
    ASSERT_NE(at, std::string::npos);
    const auto end = text.find('"', at + 10);
    text.replace(at, end + 1 - at, "expanded=\"4294967 x 12\"");
    Read(text);
    ASSERT_NE(reopenedWindow, nullptr);
    EXPECT_EQ(reopenedWindow->GetParentNode()->Name(), "viewed");
}

} // namespace
