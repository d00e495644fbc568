#pragma once
// The column on the left of the note text window: a coloured edge, the prototype pop-up, the
// note's ancestors, its dates, how many children, descendants and links it has, and on
// demand an attribute browser (a category pop-up over the attribute table). The texts are
// drawn here; the pop-ups, the disclosure control, the info button and the table are
// sub-panes.

#include "platform/EPane.h"
#include "platform/PColor.h"
#include "platform/SFont.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <string>
#include <vector>

class DC;
class Node;
class SidebarHolder;
namespace toolbox {
struct PaneResource;
}

class TextSidebar : public LView, public EPane, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("TxSb");
    static constexpr SInt16 kWidth = 200;
    // Sub-panes.
    static constexpr PaneIDT kPrototypeID = 2701;
    static constexpr PaneIDT kInfoButtonID = 2702;
    static constexpr PaneIDT kCategoryID = 2703;
    static constexpr PaneIDT kTableAreaID = 2704;
    static constexpr PaneIDT kDisclosureID = 2705;
    // Colours.
    static constexpr UInt16 kCream = 0xF000;
    static constexpr UInt16 kCreamBlue = 0xE000;
    static constexpr UInt16 kEdgeGrey = 0xC000;
    static constexpr UInt16 kAncestorGrey = 0x8000;
    static constexpr int kTextSize = 10;
    static constexpr const char* kFontName = "Lucida Grande";

    TextSidebar(PaneIDT paneID, Rect frame);
    explicit TextSidebar(const toolbox::PaneResource& resource);
    ~TextSidebar() override;
    static void RegisterClass();

    virtual void SetViewer(SidebarHolder* holder) { mHolder = holder; }
    virtual void ForNode(Node* note);
    virtual Node* ChosenPrototype() const;
    void ListenToMessage(MessageT message, void* param) override;
    virtual void DrawEdge(DC* dc);
    virtual int DrawAncestors(DC* dc, int y);
    virtual int DrawInfo(DC* dc, int y);
    virtual SFont Font() const;
    virtual void HideAttributes();
    virtual void ShowAttributes();
    virtual void ToggleAttributes();

    void Click(const SMouseDownEvent& event) override;
    void DrawSelf() override;
    void FinishCreate() override;

    Node* Shown() const { return mNote; }
    bool AttributesHidden() const { return mAttributesHidden; }
    const std::vector<Node*>& Prototypes() const { return mPrototypes; }
    static PColor Background() { return PColor(kCream, kCream, kCreamBlue); }
    // The edge's colour: the note's "Color", grey without a note.
    static PColor EdgeColor(const Node* note);

    // What is drawn under "Ancestors": from the parent up, at most three names, the third
    // followed by an ellipsis when more lie above it; "none" for a top-level note.
    static std::vector<std::string> AncestorLines(const Node* note);
    // The four information lines, the last two empty without a note.
    static std::vector<std::string> InfoLines(const Node* note);

private:
    Node* mNote = nullptr; // not owned
    int mLineSpacing = 12;
    bool mAttributesHidden = true;
    SidebarHolder* mHolder = nullptr; // not owned
    std::vector<Node*> mPrototypes;
};
