#pragma once
// The links window of the base view set: the links that start at one note, one row each, with
// the fields that edit the selected link's type and guard. Every change is an undoable action
// posted to the document; nothing is written into a link here. A document that may not be
// edited hides the editing area.

#include "model/LinkBundle.h"
#include "views/HypertextView.h"

#include <map>
#include <string>

class Link;
class LinkList;
class LEditText;
class LControl;
namespace toolbox {
struct WindowResource;
}

class LinkView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("LnkV");
    static constexpr int kViewKind = 11;
    static constexpr ResIDT LinkViewWindow = 2111;

    // The window's panes. The list tells the two messages below; a control tells its own id.
    static constexpr PaneIDT kListID = 1110;
    static constexpr PaneIDT kGuardID = 1111;
    static constexpr PaneIDT pathPaneID = 1112; // the type field
    static constexpr PaneIDT kTypePopupID = 1113;
    static constexpr PaneIDT kURLID = 1114;
    static constexpr PaneIDT kTargetID = 1115;
    static constexpr PaneIDT kWebGroupID = 1116;
    static constexpr PaneIDT kTitleID = 1117;
    static constexpr PaneIDT kClassID = 1118;
    static constexpr PaneIDT styleID = 1119;
    static constexpr PaneIDT kChangeID = 1120;
    static constexpr PaneIDT kEditingAreaID = 1121;
    static constexpr PaneIDT kListAreaID = 1122;
    static constexpr PaneIDT kGuardLabelID = 1123;
    static constexpr MessageT kSelectionMessage = 1130;
    static constexpr MessageT kDoubleClickMessage = 1131;

    LinkView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~LinkView() override;

    // The window and list classes of the window resource, and the base set's maker of kind 11.
    static void RegisterClass();
    // None for the root note; 'nilP' when the window cannot be made.
    static LinkView* CreateLinkView(Hypertext* hypertext, Node* note, LCommander* commander);

    // Opens the selected link: its address in the browser, or its destination's text window.
    virtual void ShowDestination();
    // Lists the note's links again, keeping the selected link selected when it is still there.
    virtual void BuildList();
    virtual void UpdateEditFields();
    virtual void ChangeSelectedLink();
    virtual void DeleteSelectedLink();
    // Hides the editing area in a document that may not be edited, giving its room to the list.
    virtual void AdjustToReader();

    LinkList* GetList() const { return mList; }
    // The links listed, in list order.
    const LinkBundle& Listed() const { return mLinks; }

    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    CommandPolicy* CreateCommandPolicy() override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void DoGoTo(Node* note, long anchor) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    bool IsInView(const Node* note) const override;
    double ScaleFactor() const override { return 0.5; }
    std::string WindowTitle() const override;
    void DoRedraw(const Node* note) override;

protected:
    // Made from the window resource, as windows and lists of the given classes, bound to the
    // document with the note's preferences, gone to the note and shown; shared by both
    // makers. None for the root note.
    static LinkView* Make(Hypertext* hypertext, Node* note, LCommander* commander,
                          ClassIDT windowClass, ClassIDT listClass);

    // Puts the link's text into a field, remembering it; FieldText gives it back as long as
    // the field shows what was put there, so text the field cannot show survives an edit.
    void FillField(PaneIDT id, const std::string& utf8);
    std::string FieldText(PaneIDT id) const;

    LinkList* mList = nullptr;   // not owned
    LEditText* mGuard = nullptr; // not owned; optional
    LEditText* mType = nullptr;  // not owned
    LControl* mChange = nullptr; // not owned
    LinkBundle mLinks;           // the links, not owned

private:
    struct Filled {
        std::string shown; // what the field held after filling
        std::string text;  // the link's own text
    };
    std::map<PaneIDT, Filled> mFilled;
    bool mReaderLayout = false; // the editing area has given its room to the list
};
