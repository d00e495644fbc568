/*
 * Gives a smart adornment its tidy rows, makes adornments bare or from a property sheet, and keeps
 * a private copy of the picture. Cleanup gathers the siblings lying on the adornment and hands
 * them to an AdornmentValet, whose Do reads the rectangle, sorts the notes and then sets their map
 * positions one by one. Picture handles are copied on the way in and out, so each has a single
 * owner.
 */
#include "model/Adornment.h"

#include "actions/AdornmentSpec.h"
#include "actions/ModifyNoteAction.h"
#include "foundation/Change.h"
#include "model/Attribute.h"
#include "model/AttributeValueComparator.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <vector>

namespace {

// A purged picture copies as none.
Handle CopyOf(Handle h) { return h && *h ? NewHandleCopy(h) : nullptr; }

} // namespace

Adornment::Adornment(const char* name, Node* parent, Node* after, double x, double y)
    : CNode(name, parent, after, x, y) {
    // While the base placed it, it did not yet answer as an adornment.
    MarkFatherAsHoldingAdornments();
}

Adornment::Adornment(const Adornment& other) : CNode(other), mPicture(CopyOf(other.mPicture)) {
    Initialize();
    if (other.Name().empty())
        SetName(std::string());
}

Adornment::~Adornment() { DisposeHandle(mPicture); }

Adornment* Adornment::Create(Node* parent, Node* after, double x, double y, bool finish) {
    Adornment* adornment = new Adornment("", parent, after, x, y);
    // Without finish the adornment comes back with Initialize not yet run.
    if (finish)
        adornment->Initialize();
    return adornment;
}

void Adornment::ForPicture(Handle picture) {
    // Copied before the old picture is disposed of, so that even a handle equal to mPicture is
    // still readable here. A null picture clears the one held.
    Handle copy = CopyOf(picture);
    DisposeHandle(mPicture);
    mPicture = copy;
}

Handle Adornment::GetPicture() const { return CopyOf(mPicture); }

void Adornment::Cleanup() {
    if (GetString("AgentQuery").empty() || GetLong("AgentPriority") < 0 || !Father())
        return;
    // The list is complete before the valet moves the first note, so moving one cannot change
    // which others are found.
    NodeVector on;
    for (Node* child = Father()->Son(); child; child = child->Brother()) {
        if (child != this && child->OnAdornment(this))
            on.push_back(child);
    }
    if (!on.empty())
        AdornmentValet(this, on).Do();
}

AdornmentValet::AdornmentValet(Node* adornment, const NodeVector& notes)
    : mAdornment(adornment), mNotes(notes) {}

void AdornmentValet::Place(Node* note, double x, double y) {
    if (!note)
        return;
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
}

// Without a valid sort attribute the notes stay in the order given. Otherwise mNotes itself is
// replaced, and Notes() then shows the sorted order.
void AdornmentValet::Sort() {
    Attribute* primary = mAdornment->SortAttribute();
    if (!primary || !primary->IsValid())
        return;
    Attribute* secondary = mAdornment->GetAttribute(mAdornment->GetString("SortAlso"));
    if (secondary && !secondary->IsValid())
        secondary = nullptr;
    const AttributeValueComparator before(
        primary, secondary, mAdornment->GetBoolean("SortBackward"),
        mAdornment->GetBoolean("SortBackwardAlso"), mAdornment->GetString("SortTransform"),
        mAdornment->GetString("SortAlsoTransform"));
    std::vector<Node*> notes = mNotes.GetList();
    // Stable, so notes that compare equal keep the order in which Cleanup met them among the
    // siblings.
    std::stable_sort(notes.begin(), notes.end(), [&](Node* a, Node* b) { return before(a, b); });
    mNotes = NodeVector(notes);
}

void AdornmentValet::Do() {
    mAdornment->GetPosition(mX, mY);
    mWidth = mAdornment->GetDouble("Width");
    mHeight = mAdornment->GetDouble("Height");
    Sort();
    // An adornment at (10, 20), 5 by 5, gives left 10.5, right 14.5, top 21 and bottom 25.
    const double left = mX + 0.5, right = mX + mWidth - 0.5, top = mY + 1.0, bottom = mY + mHeight;
    double x = left, y = top, rowBottom = top, offset = 0.0;
    for (Node* note : mNotes.GetList()) {
        const double width = note->GetDouble("Width"), height = note->GetDouble("Height");
        // With those edges and notes 3 wide and 2 high, the first goes to (10.5, 21); the second
        // would reach 16.5, past 14.5, and wraps to (10.5, 23). A note wider than the row is still
        // placed at its start.
        if (x > left && x + width > right) {
            x = left;
            y = rowBottom;
        }
        Place(note, x, y);
        rowBottom = std::max(rowBottom, y + height);
        x += width;
        if (x >= right) {
            x = left;
            y = rowBottom;
        }
        if (y >= bottom) {
            // Each piled note lies 0.1 further right and down than the last: (10.5, 21), then
            // (10.6, 21.1).
            Place(note, left + offset, top + offset);
            offset += 0.1;
        }
    }
}

Adornment* Adornment::Create(const AdornmentSpec& sheet, Node* parent, Node* after, double x,
                             double y, bool finish) {
    auto* adornment = new Adornment("", parent, after, x, y);
    // Stays open until the return, so the settings, the geometry change and Initialize all fall
    // inside it.
    StChanges batch(adornment);
    // Set before the sheet is applied, so that a size from the sheet would win.
    adornment->SetDouble("Width", 5);
    adornment->SetDouble("Height", 5);
    sheet.Set(adornment);
    adornment->Changed(kChangeGeometry);
    if (finish)
        adornment->Initialize();
    return adornment;
}

void Adornment::Rename(bool) {
    if (IsRoot() || !CanEdit())
        return;
    // The sheet starts from the present settings. Nothing is changed here: an accepted sheet
    // travels in the posted action.
    AdornmentSpec sheet(this);
    if (sheet.Ask(GetHypertext()))
        PostAction(new ModifyAdornmentAction(this, sheet));
}
