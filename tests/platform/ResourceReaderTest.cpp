/*
 * Loads windows, menus and strings from XML into one shared resource store, then checks the stored
 * records and the windows built from them. The application's own resources are found through the
 * path of the running program, while special cases come from small files that the tests write to
 * the temporary folder. Reading and building are separate steps with separate failures: a
 * malformed file is refused on loading, but an unregistered class is noticed only when a window is
 * created. The store outlives the single test, so a record found there may come from an earlier
 * load.
 */
#include "platform/ResourceReader.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/sys/Locations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ResourceReader, ApplicationResourcesHoldTheAlertThePlacardAndTheWindowMenu) {
    LoadApplicationResourcesForTests();
    const auto& store = toolbox::ResourceStore::Get();

    const toolbox::WindowResource* alert = store.FindWindow(1001);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->modal);
    // Building the dialog goes further than the stored record: the static text must come out as a
    // real pane object.
    StDialogHandler handler(1001, nullptr);
    EXPECT_NE(dynamic_cast<LStaticText*>(handler.GetDialog()->FindPaneByID(100)), nullptr);

    const toolbox::WindowResource* placard = store.FindWindow(1000);
    ASSERT_NE(placard, nullptr);
    EXPECT_EQ(placard->classID, FourCC("plcd"));
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(placard->panes.size(), 3u);
    EXPECT_EQ(placard->panes[1].paneID, 1002);
    EXPECT_EQ(placard->panes[1].classID, FourCC("pbar"));

    const toolbox::MenuResource* window = store.FindMenu(133);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "Window");
    // The stored items count from 0, so items[0] is what a menu object calls item 1, and items[3]
    // is its item 4, a separator.
    EXPECT_EQ(window->items[0].command, 1227);
    EXPECT_EQ(window->items[0].key, 'M');
    EXPECT_EQ(window->items[3].text, "-");
}

TEST(ResourceReader, ApplicationFindsItsResourcesInItsBundle) {
    testsupport::TempFolder bundle;
    namespace fs = std::filesystem;
    // This also makes Contents, which has to exist before the copy below can create Resources
    // inside it.
    fs::create_directories(bundle / "Quillfern.app/Contents/MacOS");
    fs::copy(QF_RESOURCES "/Resources", bundle / "Quillfern.app/Contents/Resources",
             fs::copy_options::recursive);
    // The program file is empty because only its place matters: the resources are looked for
    // relative to it.
    testsupport::WriteFile(bundle / "Quillfern.app/Contents/MacOS/quillfern", "");
    toolbox::Locations::SetApplicationPath(bundle / "Quillfern.app/Contents/MacOS/quillfern");
    // A menu with the same number is planted first. Finding "Window" afterwards shows that loading
    // replaced it, and not merely that some earlier test had loaded it.
    toolbox::ResourceStore::Get().AddMenu({133, "Stale", {}});
    EXPECT_TRUE(LoadApplicationResources());
    EXPECT_EQ(toolbox::ResourceStore::Get().FindMenu(133)->title, "Window");

    // No resources lie near this path, so loading must report failure.
    toolbox::Locations::SetApplicationPath(bundle / "Elsewhere/quillfern");
    EXPECT_FALSE(LoadApplicationResources());
    // The path is shared state, so the test does not leave it pointing into its own folder.
    toolbox::Locations::SetApplicationPath("");
}

TEST(ResourceReader, ReadsEveryFieldAndRejectsAMalformedFile) {
    const std::string path = testing::TempDir() + "resources-test.xml";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before it is loaded.
    std::ofstream(path) << "<resources>"
                           "<window id='31000' title='Caf\xC3\xA9' left='10' top='20' "
                           "width='300' height='200' floating='1' visible='1'>"
                           "<pane class='view' id='5' left='1' top='2' width='30' height='40' "
                           "columns='3'><pane class='etxt' id='6' maxchars='12' enabled='0'/>"
                           "</pane></window>"
                           "<strings id='31001'><string>one</string><string>two</string>"
                           "</strings></resources>";
    ASSERT_TRUE(LoadResourceFile(path));
    const auto& store = toolbox::ResourceStore::Get();
    const toolbox::WindowResource* w = store.FindWindow(31000);
    ASSERT_NE(w, nullptr);
    // The file is UTF-8, but stored text is Mac Roman: the two bytes C3 A9 become the single byte
    // 8E.
    EXPECT_EQ(w->title, "Caf\x8E");
    EXPECT_FALSE(w->modal);
    EXPECT_TRUE(w->floating);
    // The file gives a position and a size, the record keeps edges: 20 + 200 = 220 here and 10 +
    // 300 = 310 for the right.
    EXPECT_EQ(w->bounds.bottom, 220);
    EXPECT_EQ(w->bounds.right, 310);
    const toolbox::PaneResource& view = w->panes.at(0);
    // An attribute of a particular pane class is kept as text under its own name, not converted to
    // a number.
    EXPECT_EQ(view.extra.at("columns"), "3");
    EXPECT_EQ(view.frame.right, 31);
    EXPECT_EQ(view.children.at(0).maxChars, 12);
    EXPECT_FALSE(view.children.at(0).enabled);
    // Strings in a list count from 1, so 2 is the second and last one.
    EXPECT_EQ(store.GetIndString(31001, 2), "two");

    std::ofstream(path) << "<resources><menu id='31002'><item text='fine'/></menu>"
                           "<window id='31003' class='toolong'/></resources>";
    EXPECT_FALSE(LoadResourceFile(path));
    // The menu itself was well formed and came before the bad window, whose class does not fit in
    // four characters. Its absence shows that a refused file adds nothing to the store.
    EXPECT_EQ(store.FindMenu(31002), nullptr);
    EXPECT_FALSE(LoadResourceFile(path + ".missing"));
    std::remove(path.c_str());
}

namespace {

// An attachment that keeps the setting it was made with; the latest made is known.
struct NotedAttachment : LAttachment {
    explicit NotedAttachment(std::string note) : note(std::move(note)) { sLatest = this; }
    ~NotedAttachment() override { sLatest = nullptr; }
    void ExecuteSelf(MessageT, void*) override {}
    std::string note;
    // Set by the constructor and cleared by the destructor, whichever object runs them, so it is
    // meaningful while one such attachment lives at a time.
    static inline NotedAttachment* sLatest = nullptr;
};

} // namespace

TEST(ResourceReader, PanesCarryTheAttachmentsTheirResourcesName) {
    // The maker must be registered before the window is created. Attributes of the attachment
    // element reach it through the settings map, where at() throws if the name is absent.
    toolbox::PaneRegistry::Get().RegisterAttachment(
        FourCC("Note"), [](const toolbox::AttachmentResource& r) {
            return std::make_unique<NotedAttachment>(r.settings.at("note"));
        });
    const std::string path = testing::TempDir() + "attachments-test.xml";
    std::ofstream(path) << "<resources><window id='31010' width='100' height='100'>"
                           "<pane class='pane' id='7' width='10' height='10'>"
                           "<attachment class='Note' note='Caf\xC3\xA9'/></pane>"
                           "</window><window id='31011' width='100' height='100'>"
                           "<pane class='pane' id='8'><attachment class='Nope'/></pane>"
                           "</window></resources>";
    // Loading succeeds although no class is registered for 'Nope': class codes are not looked up
    // until a window is built.
    ASSERT_TRUE(LoadResourceFile(path));
    const toolbox::PaneResource& pane =
        toolbox::ResourceStore::Get().FindWindow(31010)->panes.at(0);
    ASSERT_EQ(pane.attachments.size(), 1u);
    EXPECT_EQ(pane.attachments[0].classID, FourCC("Note"));

    std::unique_ptr<LWindow> window = LWindow::CreateWindow(31010, nullptr);
    LPane* built = window->FindPaneByID(7);
    ASSERT_NE(built, nullptr);
    // Nothing in this test makes the attachment directly, so a pointer here means that creating
    // the window ran the registered maker.
    ASSERT_NE(NotedAttachment::sLatest, nullptr);
    EXPECT_EQ(NotedAttachment::sLatest->GetOwnerHost(), static_cast<LAttachable*>(built));
    EXPECT_EQ(NotedAttachment::sLatest->note, "Caf\x8E");
    window.reset(); // the pane owns it
    EXPECT_EQ(NotedAttachment::sLatest, nullptr);
    // An attachment of a class nobody registered is an error, as a pane's is.
    EXPECT_THROW(LWindow::CreateWindow(31011, nullptr), LException);

    std::ofstream(path) << "<resources><window id='31012'><pane class='pane'>"
                           "<attachment note='x'/></pane></window></resources>";
    // An attachment with no class at all is malformed and fails on loading, unlike the unknown
    // class above.
    EXPECT_FALSE(LoadResourceFile(path));
    std::remove(path.c_str());
}
