// Floating palettes: the keys typed into one reach the front document window, activating one
// leaves the document's focus where it was, it shows its whole document and hears every
// change, and asking for an open one again hides or shows it.

#include "windows/secondary/FindFixture.h"
#include "windows/secondary/HypertextViewPalette.h"

#include "document/ViewManager.h"
#include "hypertext/WispViews.h"
#include "platform/Window.h"
#include "support/TypeKeys.h"

namespace {

using Listing = std::vector<std::string>;

// A commander that takes every key and says who took it.
struct KeyTaker : LCommander {
    std::vector<std::string>* log;
    std::string name;
    KeyTaker(LCommander* super, std::vector<std::string>* into, std::string who)
        : LCommander(super), log(into), name(std::move(who)) {}
    bool HandleKeyPress(const EventRecord& event) override {
        log->push_back(name + " " + char(event.message & charCodeMask));
        return true;
    }
};

// A palette of the update notice's kind that records what reaches its hooks.
struct TestPalette : HypertextViewPalette {
    std::vector<std::string>* log;
    explicit TestPalette(LCommander* super, std::vector<std::string>* into)
        : HypertextViewPalette(1, "palette", Rect{40, 700, 240, 900}, super), log(into) {
        mViewKind = 210;
        SetFloating(true);
    }
    void Update(const Node* note) override {
        log->push_back("update " + (note ? note->Name() : std::string("-")));
        HypertextViewPalette::Update(note);
    }
    void AddMenus() override {
        log->push_back("menus");
        HypertextViewPalette::AddMenus();
    }
};

// A document window that records the menus it installs.
struct DocumentWindow : ShowingWindow {
    DocumentWindow() : ShowingWindow(1) {}
    void AddMenus() override {
        if (log)
            log->push_back("menus");
        ShowingWindow::AddMenus();
    }
};

struct PaletteTest : FindTest {
    KeyTaker application{nullptr, &log, "application"};
    std::unique_ptr<DocumentWindow> window;
    std::unique_ptr<KeyTaker> pane;
    TestPalette* palette = nullptr; // the framework's: closing destroys it
    std::unique_ptr<LCommander> field;

    void SetUp() override {
        FindTest::SetUp();
        window = std::make_unique<DocumentWindow>();
        window->log = &log;
        window->ForHypertext(&larch);
        window->Show();
        pane = std::make_unique<KeyTaker>(window.get(), &log, "pane");
        palette = new TestPalette(&application, &log);
        palette->ForHypertext(&larch);
        palette->Show();
        field = std::make_unique<LCommander>(palette);
        Take();
    }
    void TearDown() override {
        field.reset();
        if (palette)
            palette->DoClose();
        pane.reset();
        window.reset();
        FindTest::TearDown();
    }
};

} // namespace

TEST_F(PaletteTest, KeysGoToTheFrontDocumentWindowWhileThePaletteKeepsItsFocus) {
    const struct {
        const char* label;
        bool documentWindow;  // shown behind the palette
        bool paletteFloating; // else the palette is the front regular window
        Listing took;
        bool handled;
    } cases[] = {
        {"a document window behind", true, true, {"pane x"}, false},
        {"no regular window", false, true, {"application x"}, true},
        {"the palette in front of the regular windows", true, false, {"application x"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        behind->Hide();
        window->Show();
        window->Select();
        LCommander::SwitchTarget(pane.get());
        if (!c.documentWindow)
            window->Hide();
        palette->SetFloating(c.paletteFloating);
        palette->Select();
        LCommander::SwitchTarget(field.get());
        Take();
        // The key reaches the palette as its field hands it up.
        EXPECT_EQ(field->HandleKeyPress(testsupport::KeyDown('x')), c.handled);
        EXPECT_EQ(Take(), c.took);
        EXPECT_EQ(LCommander::GetTarget(), field.get());
    }
}

TEST_F(PaletteTest, ActivatingAPaletteLeavesTheDocumentsActiveViewMenusAndIdleTimeAlone) {
    window->Select();
    window->Activate();
    ASSERT_EQ(doc.Views()->GetView(0), window.get());
    ASSERT_EQ(Take(), Listing{"menus"});
    palette->Deactivate();
    palette->Activate();
    EXPECT_EQ(doc.Views()->GetView(0), window.get());
    EXPECT_EQ(Take(), Listing{});
    EXPECT_FALSE(palette->IsIdling());
    palette->Deactivate();
    EXPECT_EQ(doc.Views()->GetView(0), window.get());
    EXPECT_TRUE(window->IsIdling());
}

TEST_F(PaletteTest, APaletteShowsItsDocumentsRootAndHearsEveryNote) {
    CNode* a = Note("a");
    CNode* deep = Note("deep", {}, Note("b", {}, a));
    Take();
    palette->SetParent(a);
    palette->DoGoTo(deep, 3);
    EXPECT_EQ(palette->GetParentNode(), root);
    EXPECT_EQ(Take(), Listing{"update -"});
    palette->SetParent(a);
    palette->DoRedraw(deep);
    EXPECT_EQ(palette->GetParentNode(), root);
    EXPECT_EQ(Take(), Listing{"update -"});

    // A change to any note, laid out or only drawn again.
    larch.Changed(deep, 0x08);
    larch.Changed(deep, 0x02);
    EXPECT_EQ(Take(), (Listing{"update deep", "update -"}));
}

TEST_F(PaletteTest, APaletteNeverMarksItsWindowModified) {
    palette->SetModified(true);
    doc.Views()->SetModified(true);
    EXPECT_FALSE(palette->HasModifiedMark());
    EXPECT_TRUE(window->HasModifiedMark());
}

TEST_F(PaletteTest, AskingForAnOpenPaletteOrFindWindowHidesItAndAgainShowsIt) {
    auto* views = new WispViews(&larch);
    larch.SetViewPolicy(views);
    Note("first");
    EXPECT_EQ(views->ViewFactory(210, nullptr, false), palette);
    EXPECT_FALSE(palette->IsVisible());
    EXPECT_EQ(views->ViewFactory(210, nullptr, false), palette);
    EXPECT_TRUE(palette->IsVisible());

    find = dynamic_cast<CTextFind*>(views->ViewFactory(7, nullptr, false));
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->IsVisible());
    find->Find("first");
    EXPECT_EQ(views->ViewFactory(7, nullptr, false), find);
    EXPECT_FALSE(find->IsVisible());
    EXPECT_EQ(CTextFind::QueryString(), "");
    EXPECT_EQ(views->ViewFactory(7, nullptr, false), find);
    EXPECT_TRUE(find->IsVisible());
}
