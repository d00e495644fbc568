#pragma once
// The history window: the notes of the document's reading history in the order they were
// read, the most recent last and selected, over an empty last row. Going back to an entry
// drops the entries after it and opens its note; the history can be cleared.

#include "views/HypertextView.h"

class HistoryItem;
class NodeList;
namespace toolbox {
struct WindowResource;
}

class HistoryView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("HstV");
    static constexpr ResIDT kWindowID = 3208;
    static constexpr int kViewKind = 8;
    // The note list (it tells kGoBack when a row is opened) and the back-to-selected and
    // clear buttons, each telling its id.
    static constexpr PaneIDT kNodeList = 3111;
    static constexpr MessageT kGoBack = 3112;
    static constexpr PaneIDT kBackButton = 3113;
    static constexpr PaneIDT kClearButton = 3114;

    HistoryView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~HistoryView() override;

    // The window and list classes, and the maker of view kind 8 in the base set.
    static void RegisterClass();
    // Made from its resource, listening to the document's history, filled, shown and brought
    // to the front. 'nilP' when the window cannot be made.
    static HistoryView* HistoryViewer(Hypertext* hypertext, LCommander* commander);

    // Scrolls to the row, counted from 1, and selects it alone; nothing for row 0.
    virtual void SelectItem(UInt32 row);
    // The selected row, counted from 1; 0 when none is.
    virtual UInt32 SelectedItem() const;
    // The entry of the selected row; none for no selection or the empty last row.
    virtual HistoryItem* ChosenHistoryItem() const;
    // The list anew from the document's history.
    virtual void Set();

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Update(const Node* note) override;
    void DoRedraw(const Node* note) override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;

    NodeList* GetNodeList() const { return mList; }

private:
    // Drops the entries after the selected one; answers its note, none on no entry.
    Node* RewindToSelected();

    NodeList* mList = nullptr; // not owned
};
