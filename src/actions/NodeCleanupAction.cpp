#include "actions/NodeCleanupAction.h"

#include "foundation/Change.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <algorithm>
#include <cmath>

NodeCleanupAction::NodeCleanupAction(Node* container, double spacing, bool stagger)
    : NodeAction(container, 15, false), mStagger(stagger), mSpacing(spacing),
      mContainer(container) {}

bool NodeCleanupAction::Fixed(const Node* note) {
    return note->IsLocked() || note->IsAdornment() || note->IsSeparator();
}

void NodeCleanupAction::Record(Node* note, double x, double y) {
    double ox, oy;
    note->GetPosition(ox, oy);
    mMoved.push_back(note);
    mOldX.push_back(ox);
    mOldY.push_back(oy);
    mNewX.push_back(x);
    mNewY.push_back(y);
}

void NodeCleanupAction::RedoSelf() {
    StChanges batch(mTarget);
    if (!mPrepared)
        Prepare();
    for (std::size_t i = 0; i < mMoved.size(); ++i)
        mMoved[i]->DoMoveTo(mContainer, mNewX[i], mNewY[i]);
}

void NodeCleanupAction::UndoSelf() {
    StChanges batch(mTarget);
    for (std::size_t i = 0; i < mMoved.size(); ++i)
        mMoved[i]->DoMoveTo(mContainer, mOldX[i], mOldY[i]);
}

NodeVector NodeCleanupAction::MovedNodes(const NodeVector& adornments) const {
    NodeVector kept, selected;
    for (Node* child = mContainer->Son(); child; child = child->Brother()) {
        if (Fixed(child) || OnSmartAdornment(child, adornments))
            continue;
        kept.Add(child);
        if (child->IsSelected())
            selected.Add(child);
    }
    return selected.size() >= 2 ? selected : kept;
}

bool NodeCleanupAction::OnSmartAdornment(Node* note, const NodeVector& adornments) const {
    for (Node* adornment : adornments) {
        if (!adornment->GetString("AgentQuery").empty() && note->OnAdornment(adornment))
            return true;
    }
    return false;
}

bool NodeCleanupAction::OnlySelectedNotes(const NodeVector& notes) const {
    return notes.size() != mContainer->ChildCount();
}

void NodeCleanupAction::Prepare() {
    if (!mContainer || !mContainer->HasChildren())
        return;
    const NodeVector notes = MovedNodes(mContainer->Adornments());
    const int n = notes.size();
    if (n == 0)
        return;
    const int columns = int(std::lround(std::sqrt(double(n))));
    double widths = 0.0;
    for (Node* note : notes)
        widths += note->GetWidth();
    const double cell = widths / n + mSpacing;
    const double scale = mContainer->GetDouble("InteriorScale");
    const double width = mContainer->GetWidth(), height = mContainer->GetHeight();
    double sx, sy;
    if (OnlySelectedNotes(notes)) {
        sx = sy = 1e30;
        for (Node* note : notes) {
            double x, y;
            note->GetPosition(x, y);
            sx = std::min(sx, x);
            sy = std::min(sy, y);
        }
    } else {
        sx = scale * width * -0.5 + 0.5;
        sy = scale * height * -0.5 + 0.5;
    }
    sx = double(std::lround(2.0 * sx)) / 2.0;
    sy = double(std::lround(2.0 * sy)) / 2.0;
    if (!mContainer->IsRoot() && !mContainer->IsAgent())
        sy += scale * height * 0.25;
    const double limit = cell * columns + sx;
    double x = sx, y = sy, rowHeight = 0.0;
    int rows = 0;
    for (Node* note : notes) {
        if (note->IsAdornment()) {
            double ox, oy;
            note->GetPosition(ox, oy);
            Record(note, ox, oy);
            continue;
        }
        rowHeight = std::max(rowHeight, note->GetHeight());
        Record(note, x, y);
        x += note->GetWidth() + mSpacing;
        if (x >= limit) {
            ++rows;
            y += rowHeight + mSpacing;
            rowHeight = 0.0;
            x = mStagger && rows % 2 == 1 ? sx + cell * 0.5 + mSpacing * 0.5 : sx;
        }
    }
    mPrepared = true;
}

NodeNudgeAction::NodeNudgeAction(Node* container, double factor)
    : NodeCleanupAction(container, 0.5, false), mFactor(factor) {}

void NodeNudgeAction::Prepare() {
    for (Node* note : MovedNodes(mContainer->Adornments())) {
        if (note->IsLocked() || note->IsAdornment())
            continue;
        double x, y;
        note->GetPosition(x, y);
        Record(note, mFactor * x, mFactor * y);
    }
    mPrepared = true;
}

void NodeCleanupColumnAction::Prepare() {
    const NodeVector notes = MovedNodes(mContainer->Adornments());
    if (notes.empty())
        return;
    double x0, y;
    notes.at(0)->GetPosition(x0, y);
    for (Node* note : notes) {
        if (Fixed(note))
            continue;
        Record(note, x0, y);
        y += note->GetHeight() + mSpacing;
    }
    mPrepared = true;
}

void NodeCleanupRowAction::Prepare() {
    const NodeVector notes = MovedNodes(mContainer->Adornments());
    if (notes.empty())
        return;
    double x, y0;
    notes.at(0)->GetPosition(x, y0);
    for (Node* note : notes) {
        if (Fixed(note))
            continue;
        Record(note, x, y0);
        x += note->GetWidth() + mSpacing;
    }
    mPrepared = true;
}

void NodeCleanupBoxAction::Prepare() {
    const NodeVector notes = MovedNodes(mContainer->Adornments());
    const int n = notes.size();
    if (n <= 1)
        return;
    const int q = n / 4;
    const int side = std::max(q, 1);
    const int top = std::max((n - 2 * q + 1) / 2, 2);
    enum { kRight, kDown, kLeft, kUp } state = kRight;
    double x = 0.0, y = 0.0;
    int k = 0;
    for (Node* note : notes) {
        if (Fixed(note)) {
            ++k;
            continue;
        }
        Record(note, x, y);
        switch (state) {
        case kRight:
            x += note->GetWidth() + mSpacing;
            if (k == top - 2) {
                state = kDown;
                k = 1;
            } else {
                ++k;
            }
            break;
        case kDown:
            y += note->GetHeight() + mSpacing;
            if (k == side + 1) {
                state = kLeft;
                k = 1;
            } else {
                ++k;
            }
            break;
        case kLeft:
            x -= note->GetWidth() + mSpacing;
            if (++k == top)
                state = kUp;
            break;
        case kUp:
            y -= note->GetHeight() + mSpacing;
            ++k;
            break;
        }
    }
    mPrepared = true;
}
