// The document toolbar: its messages, its two modes, the link tunnels that park a link
// dragged from a note and drag it out again, the web tunnel, and how document windows show
// it and hear it.

#include "app/LarchToolbar.h"

#include "app/Tunnel.h"
#include "app/WebTunnel.h"
#include "document/CMultipleUndoer.h"
#include "document/LarchDoc.h"
#include "document/LarchWriter.h"
#include "document/ViewManager.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using toolbox::Clock;
using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

// What the document windows hear; the web tunnel's link is copied, as it lives only during
// the call.
struct Heard : LListener {
    // Keeps the messages in the order they arrive. The parameter is read as a link only for the
    // web tunnel's message, since other messages carry other things: an int comes with the ones in
    // the table below.
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(message);
        if (message == LarchToolbar::msg_WebTunnel && param)
            webLink = *static_cast<const LinkRecord*>(param);
    }
    std::vector<MessageT> messages;
    LinkRecord webLink;
};

// Adds a visible document toolbar, with a listener attached, to the notes of the base fixture. The
// toolbar is a single object for the whole process, so the pointer kept here is good only until
// TearDown deletes it.
struct DocumentToolbar : NotesToLink {
    void SetUp() override {
        NotesToLink::SetUp();
        // Loaded before the toolbar is created, as its window is built from these resources.
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen});
        toolbar = LarchToolbar::Create(&app);
        ASSERT_TRUE(toolbar);
        toolbar->AddListener(&heard);
        Toolbar::Show();
    }
    void TearDown() override {
        // The toolbar goes first, while the notes its tunnels may refer to and the listener still
        // exist.
        LarchToolbar::Delete();
        HeadlessDisplay::Get().Reset();
        NotesToLink::TearDown();
    }
    Tunnel* TunnelAt(PaneIDT id) const { return toolbar->GetTunnel(id); }
    // The global point at the centre of a pane of the toolbar.
    Point Over(PaneIDT id) const {
        LPane* pane = toolbar->GetWindow()->FindPaneByID(id);
        Rect frame;
        pane->CalcPortFrameRect(frame);
        // A Point takes the vertical value first. A frame from 10 to 30 down and 40 to 80 across
        // gives Point{20, 60}, still in the window's coordinates until the conversion below.
        Point centre{SInt16((frame.top + frame.bottom) / 2),
                     SInt16((frame.left + frame.right) / 2)};
        pane->PortToGlobalPoint(centre);
        return centre;
    }
    std::vector<PaneIDT> Highlighted() const {
        std::vector<PaneIDT> on;
        // Asks the tunnels in a fixed order, so the result can be compared with a written list
        // whichever was lit first.
        for (PaneIDT id : {26, 27, 28, 30})
            if (TunnelAt(id)->IsHighlighted())
                on.push_back(id);
        return on;
    }
    // A link from the whole note dropped on the pane.
    void Drop(PaneIDT id, Linked* source) {
        // A start of -1 with a length of 0 stands for the whole note; a link from text has its
        // offset and length there. MakeLink finds the tunnel by the point alone, so the drop is
        // aimed at the pane's centre.
        LinkRecord record(source, -1, 0, Rect{});
        toolbar->MakeLink(Over(id), record);
    }
    // Gives null for a pane that is no control; callers use the result unchecked, so they must
    // pass the id of one.
    LControl* Control(PaneIDT id) const {
        return dynamic_cast<LControl*>(toolbar->GetWindow()->FindPaneByID(id));
    }

    LCommander app{nullptr};
    LarchToolbar* toolbar = nullptr;
    // The toolbar refers to this listener by address. As a member it lives on until TearDown has
    // deleted the toolbar.
    Heard heard;
};

TEST_F(DocumentToolbar, PassesItsControlsMessagesOnAsTheTableSays) {
    int param = 7;
    const struct {
        MessageT heard;
        MessageT told; // 0: nothing told
    } cases[] = {
        {LarchToolbar::msg_NewAgent, LarchToolbar::msg_CreateAgent},
        {LarchToolbar::msg_NewAdornment, LarchToolbar::msg_CreateAdornment},
        {LarchToolbar::msg_MarqueeOn, 0},
        {LarchToolbar::msg_MarqueeOff, 0},
        {4242, 4242}, // the floating tool window's own handling
    };
    for (const auto& c : cases) {
        // Cleared for each row, so the comparison sees the effect of one message and not of those
        // before it.
        heard.messages.clear();
        toolbar->ListenToMessage(c.heard, &param);
        EXPECT_EQ(heard.messages, c.told ? std::vector<MessageT>{c.told} : std::vector<MessageT>{})
            << c.heard;
    }
    // The state of the shift key comes as the address of a bool. The toolbar remembers it until
    // HandleShiftKey sets it anew.
    bool shift = true;
    toolbar->ListenToMessage(Toolbar::msg_ShiftClick, &shift);
    EXPECT_TRUE(toolbar->ShiftDown());
    toolbar->HandleShiftKey(false);
    EXPECT_FALSE(toolbar->ShiftDown());

    // 1216 tells the views the web tunnel's link; a click on the web tunnel sends it.
    LinkRecord fromText(a, 0, 3, Rect{});
    // Queued before Set, which shows the dialog at once and takes the answer during the call.
    HeadlessDisplay::Get().QueueAnswer(DialogAnswer::PressCancel());
    TunnelAt(30)->Set(fromText); // acceptable: asks for the web link, which is cancelled
    // Drops whatever Set may have sent, so that only the click is judged.
    heard.messages.clear();
    TunnelAt(30)->SimulateHotSpotClick();
    ASSERT_EQ(heard.messages, std::vector<MessageT>{LarchToolbar::msg_WebTunnel});
    // Cancelling the dialog did not empty the tunnel: the link put in is the one the click sends,
    // with its source and its length of 3.
    EXPECT_EQ(heard.webLink.mSource, a);
    EXPECT_EQ(heard.webLink.mSourceLength, 3);
}

TEST_F(DocumentToolbar, ModesSwitchBothControlsWithoutTellingTheViews) {
    EXPECT_TRUE(Toolbar::IsCreating());
    EXPECT_FALSE(Toolbar::IsMarquee());
    EXPECT_EQ(Control(LarchToolbar::kCreateModePane)->GetValue(), 1);
    // Cleared once here, so the check at the end covers both clicks.
    heard.messages.clear();
    // The two controls work as a pair: a click on one sets it to 1 and the other to 0, so exactly
    // one mode is on after it.
    Control(LarchToolbar::kMarqueeModePane)->SimulateHotSpotClick();
    EXPECT_TRUE(Toolbar::IsMarquee());
    EXPECT_FALSE(Toolbar::IsCreating());
    EXPECT_EQ(Control(LarchToolbar::kMarqueeModePane)->GetValue(), 1);
    EXPECT_EQ(Control(LarchToolbar::kCreateModePane)->GetValue(), 0);
    Control(LarchToolbar::kCreateModePane)->SimulateHotSpotClick();
    EXPECT_FALSE(Toolbar::IsMarquee());
    EXPECT_EQ(Control(LarchToolbar::kMarqueeModePane)->GetValue(), 0);
    EXPECT_EQ(Control(LarchToolbar::kCreateModePane)->GetValue(), 1);
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(DocumentToolbar, APassingLinkHighlightsTheAcceptingTunnelUnderIt) {
    EXPECT_EQ(toolbar->TunnelIDs(), (std::vector<PaneIDT>{26, 27, 28, 30}));
    const LinkRecord wholeNote(a, -1, 0, Rect{});
    const LinkRecord fromText(a, 2, 4, Rect{});
    EXPECT_TRUE(toolbar->TrackingLink(Over(27), wholeNote));
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{27});
    // Moving on to another tunnel must also put out the one before. That is why the whole set of
    // lit tunnels is compared and not just the new one.
    EXPECT_TRUE(toolbar->TrackingLink(Over(26), wholeNote));
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{26});
    // The web tunnel takes only links from text.
    EXPECT_FALSE(toolbar->TrackingLink(Over(30), wholeNote));
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{});
    EXPECT_TRUE(toolbar->TrackingLink(Over(30), fromText));
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{30});
    // This point is over no tunnel, so the answer is false and the last highlight goes out.
    EXPECT_FALSE(toolbar->TrackingLink(Point{800, 800}, fromText));
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{});
    toolbar->TrackingLink(Over(28), fromText);
    // The link never moved away from tunnel 28, so only the end of tracking can put its highlight
    // out.
    toolbar->EndLinkTracking();
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{});
}

TEST_F(DocumentToolbar, ADropParksTheLinkInTheTunnelUnderItAndAClickDragsItOut) {
    // The web tunnel, 30, is left out here, as it has a fixed title even when it holds no link.
    for (PaneIDT id : {26, 27, 28}) {
        EXPECT_EQ(TunnelAt(id)->GetDescriptor(), Tunnel::kEmptyTitle);
        EXPECT_TRUE(TunnelAt(id)->IsEmpty());
    }
    LinkRecord record(b, -1, 0, Rect{});
    toolbar->MakeLink(Over(27), record);
    // A filled tunnel takes the name of the link's source note as its title and has the value 0;
    // an empty one has the value 1.
    EXPECT_EQ(TunnelAt(27)->GetDescriptor(), "b");
    EXPECT_EQ(TunnelAt(27)->GetValue(), 0);
    EXPECT_EQ(TunnelAt(26)->GetDescriptor(), Tunnel::kEmptyTitle);
    EXPECT_EQ(TunnelAt(26)->GetValue(), 1);
    // The drop alone leaves the highlight on; it goes only when the tracking is ended, so that
    // call has to follow a drop.
    EXPECT_EQ(Highlighted(), std::vector<PaneIDT>{27});
    toolbar->EndLinkTracking();

    // A click drags the same link out from the tunnel's centre, as often as wanted.
    Clock::Freeze(1000, 0);
    // Each entry gives a tick, a place and a flag. The clock stands at 1000, so the drag starts
    // over the tunnel, has moved away by 1005 and is ended by the last entry, the only one with
    // true. The mouse must be scripted before the click that reads it.
    HeadlessDisplay::Get().ScriptMouse(
        {{1000, Over(27), false}, {1005, Point{500, 500}, false}, {1010, Point{500, 500}, true}});
    TunnelAt(27)->SimulateHotSpotClick();
    Clock::Thaw();
    const auto& lines = HeadlessDisplay::Get().ScreenLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().from.h, Over(27).h);
    EXPECT_EQ(lines.front().from.v, Over(27).v);
    // Dragging a link out does not take it from the tunnel, so the next click can use it again.
    EXPECT_EQ(TunnelAt(27)->Get().mSource, b);

    // An empty tunnel has no hot spot: a click starts nothing.
    HeadlessDisplay::Get().Reset();
    HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen});
    // 0 is the answer for no hot spot at this point, even though the point is the middle of the
    // pane.
    EXPECT_EQ(TunnelAt(26)->FindHotSpot(Over(26)), 0);
    TunnelAt(26)->SimulateHotSpotClick();
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
}

TEST_F(DocumentToolbar, TunnelsFollowTheirSourceAndEmptyWhenItGoes) {
    Drop(26, a);
    Drop(27, b);
    a->SetName("renamed");
    Toolbar::Update(c);
    EXPECT_EQ(TunnelAt(26)->GetDescriptor(), "a"); // another note changed: the title waits
    // A title is read again only when the update names the tunnel's own source note.
    Toolbar::Update(a);
    EXPECT_EQ(TunnelAt(26)->GetDescriptor(), "renamed");

    // Hidden: empty at the next note change.
    a->Hide(true);
    // An update that names no note still makes the tunnel notice that its source is hidden.
    Toolbar::Update(nullptr);
    EXPECT_EQ(TunnelAt(26)->GetDescriptor(), Tunnel::kEmptyTitle);
    EXPECT_TRUE(TunnelAt(26)->IsEmpty());
    delete a; // a hidden note belongs to whoever hid it
    // Set to null so that nothing later reaches the deleted note through the fixture's member.
    a = nullptr;

    // Destroyed without a change reaching the toolbar: the tunnel never hands it out, and a
    // click on it drags nothing.
    Node* gone = b;
    b = nullptr;
    // Taken out of its tree and then deleted, with no Toolbar::Update to follow, so the tunnel has
    // to find out by itself that its source is gone.
    gone->Unhook();
    delete gone;
    EXPECT_TRUE(TunnelAt(27)->IsEmpty());
    // The record handed out has a null source and not a pointer to the deleted note.
    EXPECT_EQ(TunnelAt(27)->Get().mSource, nullptr);
    TunnelAt(27)->SimulateHotSpotClick();
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
    EXPECT_EQ(TunnelAt(27)->GetDescriptor(), Tunnel::kEmptyTitle);
}

TEST_F(DocumentToolbar, ATunnelEmptiesWhenItsSourcesDocumentCloses) {
    LarchDoc* other = LarchDoc::Create(nullptr);
    Node* note = CNode::Create("elsewhere", other->GetHypertext()->Root(), nullptr, 0, 0, true);
    Drop(28, note);
    EXPECT_EQ(TunnelAt(28)->GetDescriptor(), "elsewhere");
    // The document takes its notes with it, so neither other nor note may be used from here on. No
    // update is sent by the test; closing alone has to empty the tunnel.
    other->Close();
    EXPECT_EQ(TunnelAt(28)->GetDescriptor(), Tunnel::kEmptyTitle);
    EXPECT_TRUE(TunnelAt(28)->IsEmpty());
    TunnelAt(28)->SimulateHotSpotClick();
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
}

// Puts the source note into a document of its own, so that a web link made from it can be counted
// in the model and undone through the document.
struct WebTunnelDocument : DocumentToolbar {
    void SetUp() override {
        DocumentToolbar::SetUp();
        document = LarchDoc::Create(nullptr);
        model = document->GetHypertext();
        note = CNode::Create("page", model->Root(), nullptr, 0, 0, true);
        // Offsets into this text count from 0: "here" starts at 13 and is 4 long, which is the
        // selection used further down.
        note->SetText("see the site here");
    }
    void TearDown() override {
        // Closed while the toolbar still exists, as its web tunnel may hold a link from this
        // document's note.
        document->Close();
        DocumentToolbar::TearDown();
    }
    // Asks the model anew each time, so the count follows a link being made and undone.
    std::size_t LinksFromNote() const { return model->Links()->ListLinksFrom(note, false).size(); }

    LarchDoc* document = nullptr;
    Hypertext* model = nullptr;
    Node* note = nullptr;
};

TEST_F(WebTunnelDocument, ALinkFromAWholeNoteIsKeptButMakesNoWebLink) {
    LinkRecord record(note, -1, 0, Rect{});
    toolbar->MakeLink(Over(30), record);
    // MakeLink keeps this link even though tracking would have refused it; what must not follow is
    // a dialog or a link in the model.
    EXPECT_EQ(toolbar->GetWebTunnel().mSource, note);
    EXPECT_EQ(TunnelAt(30)->GetDescriptor(), "Web Link"); // its title never changes
    EXPECT_TRUE(HeadlessDisplay::Get().Shown().empty());
    EXPECT_EQ(LinksFromNote(), 0u);
    // Neither the root nor a hidden note starts a web link.
    EXPECT_FALSE(TunnelAt(30)->IsLinkAcceptable(LinkRecord(model->Root(), 0, 3, Rect{})));
    // The same range from an ordinary note is accepted, so the refusals around it are due to the
    // note and not to the offsets.
    EXPECT_TRUE(TunnelAt(30)->IsLinkAcceptable(LinkRecord(note, 0, 3, Rect{})));
    Node* hidden = CNode::Create("hidden", model->Root(), note, 0, 0, true);
    // Given text on purpose: only its being hidden can then be the reason for the refusal.
    hidden->SetText("some text");
    hidden->Hide(true);
    EXPECT_FALSE(TunnelAt(30)->IsLinkAcceptable(LinkRecord(hidden, 0, 3, Rect{})));
    delete hidden; // a hidden note belongs to whoever hid it
}

TEST_F(WebTunnelDocument, ALinkFromSelectedTextBecomesOneUndoableWebLink) {
    HeadlessDisplay::Get().QueueAnswer(DialogAnswer::PressOK());
    LinkRecord record(note, 13, 4, Rect{});
    toolbar->MakeLink(Over(30), record);
    const auto& shown = HeadlessDisplay::Get().Shown();
    ASSERT_EQ(shown.size(), 1u);
    // The dialog comes with the bare scheme already filled in, and pressing OK takes it unchanged,
    // which is why it becomes the link's URL below.
    EXPECT_NE(std::find(shown[0].texts.begin(), shown[0].texts.end(), "http://"),
              shown[0].texts.end());
    const auto links = model->Links()->ListLinksFrom(note, false);
    ASSERT_EQ(links.size(), 1u);
    const Link* web = *links.begin();
    EXPECT_EQ(web->URL(), "http://");
    // The address is kept in the link itself; as a destination note the link gets the root of the
    // model.
    EXPECT_EQ(web->DestNode(), model->Root());
    EXPECT_EQ(web->GetSourceStart(), 13);
    EXPECT_EQ(web->GetSourceLength(), 4);
    // A single undo takes the whole web link away again, so making it must be one action.
    document->Undoer()->UndoAction();
    EXPECT_EQ(LinksFromNote(), 0u);

    // Cancelled, nothing is made.
    HeadlessDisplay::Get().QueueAnswer(DialogAnswer::PressCancel());
    // The same selection once more: with the dialog cancelled, the count stays at 0, where the
    // undo had left it.
    toolbar->MakeLink(Over(30), record);
    EXPECT_EQ(LinksFromNote(), 0u);
}

// A document that may open windows, with a model of the application's.
LarchDoc* OpenDocument(LCommander* application) {
    auto* document = new LarchDoc(application);
    // The Larch needs the document's address, so the document is made first and then becomes the
    // owner of the model. Callers end the document with Close.
    document->SetFile(std::make_unique<Larch>(document));
    return document;
}

TEST(DocumentWindows, AWindowComingToTheFrontShowsOrHidesTheToolbarAndHearsIt) {
    LoadApplicationResourcesForTests();
    HeadlessDisplay::Get().Reset();
    LCommander app{nullptr};
    LarchDoc* document = OpenDocument(&app);
    Prefs* prefs = document->GetPreferences();
    {
        // The window lives in a block of its own, so that it is gone before the document is
        // closed.
        TestWindow window;
        window.ForHypertext(document->GetHypertext());
        window.SetPreferences(prefs);
        // Shown, hidden and shown again, so that a window coming to the front is seen to change
        // the toolbar both ways.
        for (const unsigned char visible : {1, 0, 1}) {
            prefs->mToolbarVisible = visible;
            window.Activate();
            LarchToolbar* toolbar = LarchToolbar::Get();
            ASSERT_NE(toolbar, nullptr);
            EXPECT_EQ(Toolbar::ToolbarIsVisible(), visible == 1);
            // The front window hears the toolbar even while it is hidden.
            EXPECT_TRUE(toolbar->HasListener(&window));
            window.Deactivate();
            // A window that leaves the front stops listening, so a click on the toolbar does not
            // reach the windows behind.
            EXPECT_FALSE(toolbar->HasListener(&window));
        }
        // A document under test opens no toolbar of its own.
        LarchToolbar::Delete();
        LarchDoc* testing = LarchDoc::Create(nullptr);
        EXPECT_EQ(testing->GetHypertext()->GetToolbar(), nullptr);
        testing->Close();
        // Taken out of the document's views while both still exist; the end of the block then
        // destroys the window.
        document->Views()->Remove(&window);
    }
    document->Close();
    LarchToolbar::Delete();
}

TEST(DocumentWindows, APlainDocumentsToolbarIsOfTheKindItsPreferencesName) {
    LoadApplicationResourcesForTests();
    HeadlessDisplay::Get().Reset();
    LCommander app{nullptr};
    auto* document = new HypertextDoc(&app);
    // Set before the toolbar is asked for, as the toolbar is made at that request and its kind
    // chosen then.
    document->GetPreferences()->mToolbarKind = 3;
    Toolbar* toolbar = document->GetHypertext()->GetToolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetWindow()->GetWindowID(), Toolbar::ResourceForKind(3));
    document->Close();
    Toolbar::Create(0, nullptr); // none
}

TEST(DocumentWindows, AMovedToolbarComesBackAtItsStoredPlace) {
    LoadApplicationResourcesForTests();
    HeadlessDisplay::Get().Reset();
    HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen});
    testsupport::StFakeHome home;
    LCommander app{nullptr};
    Prefs* global = Prefs::Get();
    // These preferences are shared and outlive the test, so the old place is kept here and put
    // back at the end.
    const SInt16 wasX = global->mToolbarX, wasY = global->mToolbarY;

    LarchToolbar* toolbar = LarchToolbar::Create(&app);
    Toolbar::Show();
    toolbar->GetWindow()->MoveWindowTo(300, 200);
    // Moving the window is not enough: the toolbar gets its turn through SpendTime, after which
    // the preferences hold the new place.
    toolbar->SpendTime(EventRecord{});
    EXPECT_EQ(global->mToolbarX, 300);
    EXPECT_EQ(global->mToolbarY, 200);

    // Saved with a document, as a save does.
    LarchDoc* source = LarchDoc::Create(nullptr);
    // Copies the toolbar's state into the document's own preferences. It has to come before the
    // writing, or the file would not carry it.
    source->RecordToolbar();
    EXPECT_EQ(source->GetPreferences()->mToolbarVisible, 1);
    std::ostringstream out;
    LarchWriter(source->GetHypertext()).Write(out);
    source->Close();
    const std::string path = home.Root() / "placed.qfn";
    testsupport::WriteFile(path, out.str());

    // The next start makes the toolbar anew, where the resource puts it, and the document
    // moves it back.
    LarchToolbar::Delete();
    SFile file(FSSpec::FromPath(path));
    // Opening the document is what shows and places the new toolbar; no Show or MoveTo is called
    // in between.
    LarchDoc* reopened = LarchDoc::Create(&app, file, false);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(Toolbar::ToolbarIsVisible());
    EXPECT_EQ(Toolbar::Location().h, 300);
    EXPECT_EQ(Toolbar::Location().v, 200);
    reopened->Close();
    // Deleted before the stored place is put back, so that no toolbar is left to write its own
    // place over it.
    LarchToolbar::Delete();
    global->mToolbarX = wasX;
    global->mToolbarY = wasY;
}

} // namespace
