// The application model's commands on the whole selection: delete, duplicate, copy, paste
// of a clipping and name alignment.

#include "hypertext/Larch.h"

#include "actions/BundleDeleteAction.h"
#include "actions/BundleDuplicateAction.h"
#include "app/Prefs.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "foundation/Change.h"
#include "foundation/UnicodeString.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Clipboard.h"
#include "toolbox/sys/Memory.h"

#include <sstream>

namespace {

constexpr OSType kTextFlavor = FourCC("TEXT");
constexpr OSType kUTF8Flavor = FourCC("utf8");
constexpr unsigned long kAlignmentChange = 512;

} // namespace

// The command is all or nothing: one null or undeletable note in the selection ends it before the
// user is asked.
void Larch::AttemptToDelete() {
    SelectionPolicy* selection = Selection();
    if (selection == nullptr || selection->SelectionCount() == 0 || !CanEdit())
        return;
    // The selection is taken as a vector of its own, and the same vector that was checked goes to
    // the action.
    const NodeVector selected = selection->GetSelectedCells();
    for (int i = 0; i < selected.size(); ++i)
        if (selected[i] == nullptr || !selected[i]->CanBeDeleted())
            return;
    const Node* first = selection->GetFirstSelectedCell();
    const SInt16 ask = AskToDeletePreference();
    // Under kAskWhenChildren the first selected note alone decides whether to ask, and an agent's
    // children do not count.
    const bool parent = first && first->HasChildren() && !first->IsAgent();
    if ((ask == kAskAlways || (ask == kAskWhenChildren && parent)) && !ConfirmDelete())
        return;
    PostAction(new BundleDeleteAction(selected));
}

void Larch::Duplicate() {
    SelectionPolicy* selection = Selection();
    if (selection == nullptr || selection->SelectionCount() == 0 || !CanEdit())
        return;
    PostAction(new BundleDuplicateAction(selection->GetSelectedCells()));
}

// An empty selection leaves the clipboard as it was. The clipping is written out before the
// clipboard is cleared, so an exception while writing also leaves the old contents in place.
void Larch::Copy() const {
    SelectionPolicy* selection = Selection();
    if (selection == nullptr || selection->SelectionCount() == 0)
        return;
    const NodeVector selected = selection->GetSelectedCells();
    std::ostringstream xml;
    LarchWriter(this).ToClip(xml, selected);
    Clipboard clipboard;
    clipboard.Clear();
    clipboard.Add(ScrapFlavor(), xml.str());
    // The two title lists follow the outline, whatever order the notes were selected in.
    const NodeVector titles = LarchWriter::InOutlineOrder(selected);
    clipboard.Add(kTextFlavor, titles.TitleList());
    clipboard.Add(kUTF8Flavor, titles.TitleListUnicode());
}

// The notes read are appended to the caller's vector, which keeps what it already holds. With no
// data or no container the vector is untouched and the result is null.
Node* Larch::FromScrap(Handle data, Node* container, Node* after, NodeVector& notes) {
    if (data == nullptr || container == nullptr)
        return nullptr;
    LarchReader reader(container, after, false);
    reader.Parse(HandleToString(data));
    const NodeVector made = reader.GetNodeList();
    for (int i = 0; i < made.size(); ++i)
        notes.push_back(made[i]);
    return reader.FirstNode();
}

void Larch::AlignSelection(const std::string& alignment) {
    SelectionPolicy* selection = Selection();
    if (selection == nullptr || selection->SelectionCount() == 0)
        return;
    // Opened before the loop, so that the changes to all the notes fall in one batch that ends
    // with the method.
    StChanges batch(this);
    const NodeVector selected = selection->GetSelectedCells();
    for (int i = 0; i < selected.size(); ++i)
        if (Node* note = selected[i]) {
            note->Set("NameAlignment", alignment);
            note->Changed(kAlignmentChange);
        }
}
