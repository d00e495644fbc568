#pragma once
// The window that shows one note with its links: on the left the notes that link to it, on
// the right the notes it links to, in the middle a small map of the note alone and its text,
// read-only. Opening a row moves the window to that note; the window's commands act on the
// note chosen in a list.

#include "model/LinkBundle.h"
#include "views/HypertextView.h"

class FgvWTextView;
class Hypertext;
class HypertextDoc;
class MapPane;
class NodeList;
class TextDisplay;
namespace toolbox {
struct WindowResource;
}

class Roadmap : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("RdMp");
    static constexpr ResIDT kWindowID = 222;
    static constexpr int kViewKind = 9;
    static constexpr PaneIDT kSourceList = 20;
    static constexpr PaneIDT kDestinationList = 21;
    static constexpr PaneIDT kMapPane = 50;
    static constexpr PaneIDT kTextPane = 60;
    // What the lists tell the window: a row opened, and a selection changed.
    static constexpr MessageT kOpenSource = 3011;
    static constexpr MessageT kOpenDestination = 3012;
    static constexpr MessageT kSourceSelected = 3027;
    static constexpr MessageT kDestinationSelected = 3028;
    // Pixels past a list's right edge that its scroll bar takes.
    static constexpr SInt16 kScrollBarWidth = 16;
    static constexpr int kArrowSize = 10;

    Roadmap(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~Roadmap() override;

    // The window, list, map and text pane classes for window resource 222, and the maker of
    // view kind 9.
    static void RegisterClass();
    // Create, then shows the window.
    static Roadmap* CreateRoadmap(Hypertext* hypertext, Node* note, LCommander* commander);
    // None for the root; 'nilP' when the window cannot be built.
    static Roadmap* Create(Hypertext* hypertext, Node* note, LCommander* commander);

    virtual TextDisplay* GetTextDisplay() const { return mTextDisplay; }
    // Both lists anew from the viewed note's links.
    virtual void BuildLists();
    NodeList* GetSourceList() const { return mSources; }
    NodeList* GetDestinationList() const { return mDestinations; }
    MapPane* GetMapPane() const override { return mMap; }
    LPane* GetTextPane() const override;
    const LinkBundle& Inbound() const { return mInbound; }
    const LinkBundle& Outbound() const { return mOutbound; }

    // The panes follow the window's size; a text pane crossing a scale step reloads the text.
    virtual void ResizeFrameBy(SInt16 dx, SInt16 dy, bool refresh);
    void DoSetBounds(const Rect& bounds) override;
    // After the grow box's tracking, the window's size becomes the next roadmap's.
    void ClickInGrow(const EventRecord& event) override;
    void DrawSelf() override;
    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    bool IsRoadmap() const override { return true; }
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void DoGoTo(Node* note, long how) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    // Whether a change to the note concerns the lists: the viewed note, or one at the far end
    // of a kept link, or a kept link that the document no longer has.
    bool IsInView(const Node* note) const override;
    void MakeLink(Point global, LinkRecord& record) override;
    void TrackLinkTool() override;
    double ScaleFactor() const override;
    std::string WindowTitle() const override;
    void DoRedraw(const Node* note) override;

private:
    // Whether the document still has the kept link; a link it lost is never touched.
    bool IsLive(const Link* link) const;
    // The list with a chosen note, the source list first; none when neither has one.
    NodeList* ListWithChoice() const;
    Node* ChosenNode() const;
    // Goes to the far end of the kept link of the list's first selected row.
    void OpenRow(NodeList* list, const LinkBundle& links, bool source);

    LinkBundle mInbound;
    LinkBundle mOutbound;
    NodeList* mSources = nullptr;      // not owned
    NodeList* mDestinations = nullptr; // not owned
    MapPane* mMap = nullptr;           // not owned
    FgvWTextView* mTextPane = nullptr; // not owned
    TextDisplay* mTextDisplay = nullptr;
};
