#include "views/Toolbar.h"

Toolbar* Toolbar::theToolbar = nullptr;

Toolbar::Toolbar() { theToolbar = this; }

Toolbar::~Toolbar() {
    if (theToolbar == this)
        theToolbar = nullptr;
}

void Toolbar::Update(const Node* note) {
    if (theToolbar)
        theToolbar->UpdateSelf(note);
}

void Toolbar::Hide() {
    if (theToolbar)
        theToolbar->HideSelf();
}

void Toolbar::Show() {
    if (theToolbar)
        theToolbar->ShowSelf();
}

bool Toolbar::ToolbarIsVisible() { return theToolbar && theToolbar->IsVisibleSelf(); }

void Toolbar::ClearTunnel() {
    if (theToolbar)
        theToolbar->ClearTunnelSelf();
}
