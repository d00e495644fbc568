#pragma once
// The document toolbar: the one palette all document windows share, with the map's two modes
// (clicks create notes, or drags draw a marquee), buttons that make an agent or an adornment
// in the front view, three link tunnels and the web tunnel. The document windows hear its
// messages as commands.

#include "views/Toolbar.h"

#include <memory>
#include <vector>

class Tunnel;

class LarchToolbar : public Toolbar {
public:
    static constexpr ResIDT kWindowID = 243;
    static constexpr PaneIDT kCreateModePane = 21;
    static constexpr PaneIDT kBevelButtonPane = 23;
    static constexpr PaneIDT kWebTunnelPane = 30;
    static constexpr PaneIDT kMarqueeModePane = 120;
    // Heard from the window's controls.
    static constexpr MessageT msg_MarqueeOn = 2000;
    static constexpr MessageT msg_MarqueeOff = 1021;
    static constexpr MessageT msg_NewAgent = 2001;
    static constexpr MessageT msg_NewAdornment = 2002;
    static constexpr MessageT msg_WebTunnel = 1216;
    static constexpr MessageT msg_MakeWebLink = 1217;
    // Told to the document windows.
    static constexpr MessageT msg_CreateAgent = 1207;
    static constexpr MessageT msg_CreateAdornment = 1208;

    explicit LarchToolbar(LCommander* commander);
    ~LarchToolbar() override;

    // The toolbar, made on first use.
    static LarchToolbar* Create(LCommander* commander);
    // The one made by Create, or none.
    static LarchToolbar* Get() { return sToolbar; }
    // Ends the toolbar, at quit.
    static void Delete();
    // Makes the tunnels known to window resources.
    static void Register();

    // Only while both mode controls exist; the views hear nothing of the switch.
    virtual void MarqueeMode(unsigned char on);
    // A link dialog for the web tunnel's link from its note's text to the document's root
    // with the address "http://"; confirmed, it is made undoably.
    virtual void MakeWebLink();
    // A copy of the web tunnel's link; an empty one without a web tunnel.
    virtual LinkRecord GetWebTunnel() const;
    // Highlights each tunnel that takes the link by whether the global point lies on it;
    // answers whether one does.
    virtual bool HighlightTunnel(const Point& where, const LinkRecord& record);
    // The tunnel with that pane id; none when the pane is missing or is no tunnel.
    virtual Tunnel* GetTunnel(long id) const;

    bool TrackingLink(Point where, const LinkRecord& record) override;
    // Every tunnel under the point takes the link, whether it would accept it or not.
    void MakeLink(Point where, LinkRecord& record) override;
    void EndLinkTracking() override;
    void ClearTunnelSelf() override;
    void UpdateSelf(const Node* note) override;
    bool MarqueeMode() const override { return mMarqueeMode; }
    bool isCreating() const override { return !mMarqueeMode; }
    void ListenToMessage(MessageT message, void* ioParam) override;
    void FinishCreateSelf() override;
    void HandleShiftKey(bool down) override;
    // Keeps the place in the application's preferences each time the window has moved.
    void SpendTime(const EventRecord& event) override;

    bool ShiftDown() const { return mShift; }
    const std::vector<PaneIDT>& TunnelIDs() const { return mTunnelIDs; }

private:
    LControl* mCreateModeControl = nullptr;
    LBevelButton* mBevelButton = nullptr;
    std::vector<PaneIDT> mTunnelIDs;
    LControl* mMarqueeModeControl = nullptr;
    bool mMarqueeMode = false;
    bool mShift = false;
    Point mStoredPlace{};

    // Owned; never left to the end of the program, when the idle tasks have gone.
    static LarchToolbar* sToolbar;
};
