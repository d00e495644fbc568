/*
 * Gives each mode of the window its own go-to and its own answer to which note is viewed. The map
 * and tree policies forward to the view, while the text policy drives the note panes in a fixed
 * order: save, show or hide, load, select, retitle.
 */
#include "map/views/ViewPolicy.h"

#include "map/views/WispMapView.h"
#include "model/Node.h"

Node* ViewPolicy::Viewing() const { return mView ? mView->GetParentNode() : nullptr; }

void MapViewPolicy::GoTo(Node* note, long offset) {
    if (mView)
        mView->MapDoGoTo(note, offset);
}

void HMapViewPolicy::GoTo(Node* note, long offset) {
    if (mView)
        mView->HMapDoGoTo(note, offset);
}

TextViewPolicy::TextViewPolicy(WispMapView* view) : ViewPolicy(view), mWisp(view) {}

Node* TextViewPolicy::Viewing() const { return mWisp ? mWisp->Current() : nullptr; }

void TextViewPolicy::GoTo(Node* note, long offset) {
    if (!mWisp)
        return;
    // What the pane holds goes back into its note before another note is loaded.
    if (mWisp->Viewing())
        mWisp->Inscribe();
    if (note)
        mWisp->ShowText();
    else
        mWisp->HideText();
    mWisp->NoterFor(note);
    mWisp->LarchTextDoGoTo(note, offset);
    if (note)
        note->Select(false);
    mWisp->SetWindowTitle();
}
