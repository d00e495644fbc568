/*
 * Shows the visible links as table rows, runs the dialog until the user confirms, double-clicks a
 * row or cancels, and turns the selected row back into its link.
 */
#include "model/LinkBrowser.h"

#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LTableView.h"

#include <vector>

Link* LinkBrowser::Pick(const Node* note) {
    if (note == nullptr)
        return nullptr;
    return Pick(note->OutboundLinks());
}

Link* LinkBrowser::Pick(const LinkBundle& links) {
    PDialog dialog(kDialog, mCommander);
    auto* table = ThrowIfNil_(dialog.Get<LTableView>(kTable));
    table->SetEraseColor(RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
    dialog.ListenTo(kTable);

    // Row i of the table stands for shown[i]. Hidden links get no row, so for A, a hidden B and C,
    // row 1 is C and not the bundle's second link.
    std::vector<Link*> shown;
    for (Link* link : links) {
        if (link->IsHidden())
            continue;
        const Node* dest = link->DestNode();
        table->AddUTF8Row(link->Name() + " ->  " + (dest ? dest->DisplayName() : std::string()));
        shown.push_back(link);
    }
    table->SelectRow(0);
    dialog.Show();

    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message == msg_Cancel)
            return nullptr;
        if (message == msg_OK || message == kDoubleClick)
            break;
    }
    const SInt32 row = table->GetSelectedRow();
    if (row < 0 || row >= SInt32(shown.size()))
        return nullptr;
    return shown[std::size_t(row)];
}

Link* LinkBrowser::Browse(LCommander* commander, const LinkBundle& links) {
    if (links.empty())
        return nullptr;
    // The lone link comes back even when it is hidden, which the dialog would have left out.
    if (links.size() == 1)
        return links.front();
    return LinkBrowser(commander).Pick(links);
}
