#pragma once
// The paths window: every link type of a document as a named path through the notes its
// links join. Choosing a path lists its notes and puts its name in the rename field; renaming
// gives every link of the path the type the new text names.

#include "model/Path.h"
#include "views/HypertextView.h"

class LEditText;
class LTextColumn;
class NodeList;
namespace toolbox {
struct WindowResource;
}

class PathView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("PthV");
    static constexpr ResIDT kWindowID = 3215;
    static constexpr int kViewKind = 15;
    // The path list (it tells its id when its selection changes), the note list, the rename
    // field and the rename button (which tells its id).
    static constexpr PaneIDT kPathList = 3101;
    static constexpr PaneIDT kNodeList = 3102;
    static constexpr PaneIDT kRenameField = 3104;
    static constexpr PaneIDT kRenameButton = 3105;
    static constexpr MessageT kPathChosen = 3101;
    static constexpr MessageT kNodeChosen = 3102;
    static constexpr MessageT kNodeOpened = 3103;
    static constexpr MessageT kRename = 3105;

    PathView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~PathView() override;

    // The window and list classes, and the maker of view kind 15 in the base set.
    static void RegisterClass();
    // Made from its resource, bound to the document and shown on its root; the note is not
    // used. 'nilP' when the window cannot be made.
    static PathView* CreatePathView(Hypertext* hypertext, Node* note, LCommander* commander);

    // The path of the path list's selected row; none when no row is selected.
    virtual Path* SelectedPath();
    virtual Node* ChosenNode() const;
    // Opens the chosen note's text window.
    virtual void Locate();
    virtual void ErasePathMap();
    // The path list anew from the document's links.
    virtual void Set();
    virtual void SelectPath();
    virtual void RenamePath();
    virtual void ShowNodesOnPath(Path* path);

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void DoGoTo(Node* note, long how) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    std::string WindowTitle() const override;

    LTextColumn* GetPathList() const { return mPathList; }
    NodeList* GetNodeList() const { return mNodeList; }
    const PathMap& GetPathMap() const { return mPathMap; }
    // Shows the rename button only where the document may be edited.
    void ShowRenameButton();

private:
    LTextColumn* mPathList = nullptr;  // not owned
    NodeList* mNodeList = nullptr;     // not owned
    LEditText* mRenameField = nullptr; // not owned
    LPane* mRenameButton = nullptr;    // not owned
    PathMap mPathMap;
};
