/*
 * Passes animation and visibility questions on to the link itself; without a link, the state reads
 * 0, setting it does nothing and nothing is visible.
 */
#include "map/render/LinkInfo.h"

#include "map/render/Arrow.h"
#include "model/Link.h"

LinkInfo::LinkInfo(Link* l, double s, int a, int t, int p)
    : link(l), scale(s), arrowSize(a), type(t), priority(p) {}

LinkInfo::~LinkInfo() = default;

int LinkInfo::AnimationState() const { return link ? link->AnimationState() : 0; }

void LinkInfo::AnimationState(int state) const {
    if (link)
        link->AnimationState(state);
}

void LinkInfo::AdvanceAnimation(int delta) const { AnimationState(AnimationState() + delta); }

void LinkInfo::AnimationCycle(int cycle) const {
    // Subtracts one cycle at most: with a cycle of 8, 9 becomes 1 and 8 stays.
    if (AnimationState() > cycle)
        AnimationState(AnimationState() - cycle);
}

bool LinkInfo::IsVisible() const { return link && link->Visible() && !link->IsHidden(); }
