#pragma once
// The drag of notes out of a map pane or a note list: the note under the mouse with the other
// selected notes and those stuck to them. It carries a token by which the program's own panes
// find the notes while the drag runs, an XML clipping for other documents, the notes' text
// for other programs and a clipping file name.

#include "model/NodeVector.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/framework/LDragTask.h"
#include "views/DragFlavors.h"
#include "views/DragSources.h"

#include <string>

class Node;
class Offscreen;

class NodeDragTask : public LDragTask, public NodeDragSource {
public:
    // Drags of this many notes, counting descendants, or more carry no clipping.
    static constexpr long kMostClippedNotes = 250;
    // The clipping file name's flavour, a length-prefixed name of at most 255 bytes.
    static constexpr OSType kClippingNameFlavor = ::kClippingNameFlavor;

    // The rectangle and the press are in the current port's local coordinates; the image,
    // when there is one, is the caller's and lives until the drag ends.
    NodeDragTask(const EventRecord& event, Node* note, const SRect& noteRect,
                 const SPoint& pressPoint, Offscreen* image, const NodeVector& notes);
    ~NodeDragTask() override;

    bool DoDrag() override;
    virtual void SetFilePrefix(const std::string& prefix) { mFilePrefix = prefix; }
    Node* DraggedNode() const override { return mNote; }
    NodeVector AlsoDragged() const override { return mOthers; }
    // Every note the drag writes, the others first.
    NodeVector AllDragged() const;

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;
    virtual void AddTextFlavor(toolbox::DragReference& drag);
    virtual void AddSimpleTextFlavor(toolbox::DragReference& drag);

private:
    static constexpr ItemReference kItem = 1;

    // The text as the UTF-8 flavour, then as the platform's.
    void AddTexts(const std::string& utf8);

    SRect mNoteRect; // local to the port the drag starts in
    Node* mNote;     // not owned
    NodeVector mOthers;
    std::string mFilePrefix = "Fablegrove-";
    Point mPress;       // global
    Offscreen* mImage;  // not owned
    std::string mToken; // the live-drag token's bytes while the drag runs
    Rect mGlobalRect;
};
