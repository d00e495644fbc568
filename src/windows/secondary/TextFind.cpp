#include "windows/secondary/TextFind.h"

#include "toolbox/framework/LBroadcaster.h"
#include "views/QueryPane.h"
#include "windows/secondary/CTextFind.h"

CTextFind* TextFind::Find(Hypertext* hypertext, Node* note, LCommander* commander) {
    CTextFind* find = CTextFind::Make(hypertext, note, commander);
    // Every control of the window; a query row's own pop-ups and field speak through the row.
    for (const auto& pane : find->GetSubPanes()) {
        if (dynamic_cast<QueryPane*>(pane.get()))
            continue;
        if (auto* control = dynamic_cast<LBroadcaster*>(pane.get());
            control && !control->HasListener(find))
            control->AddListener(find);
    }
    find->SetParent(note);
    find->Show();
    find->Select();
    return find;
}
