#include "foundation/Tree.h"

#include "toolbox/framework/LException.h"

#include <algorithm>

namespace {

// The pre-order successor of node that stays below top.
template <typename T> T* NextBelow(T* node, const Tree* top) {
    if (node->Son())
        return node->Son();
    for (; node != top; node = node->Father()) {
        if (node->Brother())
            return node->Brother();
    }
    return nullptr;
}

} // namespace

bool Tree::ValidateInternal(std::vector<Tree*>& seen) {
    // Brothers are checked in a loop rather than by recursion, so long sibling lists cannot
    // exhaust the stack; the result is that of checking each brother in turn.
    for (Tree* node = this; node; node = node->mBrother) {
        if (std::find(seen.begin(), seen.end(), node) != seen.end())
            return false;
        seen.push_back(node);
        if (Tree* son = node->mSon) {
            if (son->mFather != node || !son->ValidateInternal(seen))
                return false;
        }
        if (Tree* brother = node->mBrother) {
            if (brother->mElderBrother != node || brother->mFather != node->mFather)
                return false;
        }
    }
    return true;
}

int Tree::CountElderSiblings() const {
    int count = 0;
    for (const Tree* t = mElderBrother; t; t = t->mElderBrother)
        ++count;
    return count;
}

void Tree::AddSon(Tree* t) {
    if (t == this)
        return;
    // A note made the child of its own descendant would leave a cycle no walk leaves; a
    // note without children descends from nothing, so the usual append costs nothing.
    if (t->mSon != nullptr)
        for (const Tree* up = mFather; up != nullptr; up = up->mFather)
            if (up == t)
                Throw_(err_AssertFailed);
    t->Unhook();
    t->mFather = this;
    if (Tree* last = mYoungestSon) {
        last->mBrother = t;
        t->mElderBrother = last;
    } else {
        mSon = t;
    }
    mYoungestSon = t;
    t->Adopted();
}

void Tree::AddFirstSon(Tree* t) {
    if (t == this)
        return;
    t->Unhook();
    t->mFather = this;
    t->mBrother = mSon;
    if (mSon)
        mSon->mElderBrother = t;
    else
        mYoungestSon = t;
    mSon = t;
    t->Adopted();
}

void Tree::AddBrother(Tree* t) {
    if (t == this)
        return;
    t->Unhook();
    t->mFather = mFather;
    t->mElderBrother = this;
    t->mBrother = mBrother;
    if (mBrother)
        mBrother->mElderBrother = t;
    else if (mFather && mFather->mYoungestSon == this)
        mFather->mYoungestSon = t;
    mBrother = t;
    t->Adopted();
}

void Tree::AddElderBrother(Tree* t) {
    if (t == this)
        return;
    if (mElderBrother)
        mElderBrother->AddBrother(t);
    else if (mFather)
        mFather->AddFirstSon(t);
}

int Tree::ChildCount() const {
    int count = 0;
    for (const Tree* t = mSon; t; t = t->mBrother)
        ++count;
    return count;
}

long Tree::Descendants() const {
    long count = 0;
    for (const Tree* t = mSon; t; t = NextBelow(t, this))
        ++count;
    return count;
}

int Tree::Depth() const {
    // The deepest node below, found by one pre-order walk that keeps its level.
    int deepest = 1;
    int level = 1;
    const Tree* node = this;
    while (true) {
        if (node->mSon) {
            node = node->mSon;
            deepest = std::max(deepest, ++level);
            continue;
        }
        while (node != this && !node->mBrother) {
            node = node->mFather;
            --level;
        }
        if (node == this)
            return deepest;
        node = node->mBrother;
    }
}

bool Tree::IsDescendedFrom(const Tree* t) const {
    for (const Tree* node = this;; node = node->mFather) {
        if (node == t)
            return true;
        if (node->IsRoot())
            return false;
    }
}

void Tree::Unhook() {
    // Every move of a node starts here.
    ++sShapeGeneration;
    if (mElderBrother)
        mElderBrother->mBrother = mBrother;
    else if (mFather && mFather->mSon == this)
        mFather->mSon = mBrother;
    if (mBrother)
        mBrother->mElderBrother = mElderBrother;
    else if (mFather && mFather->mYoungestSon == this)
        mFather->mYoungestSon = mElderBrother;
    mFather = mBrother = mElderBrother = nullptr;
}

void Tree::Sort(TreeComparator comparator) {
    // Each node's sons are sorted before the walk goes down to them, which orders the
    // subtree level by level without recursion.
    for (Tree* node = this; node; node = NextBelow(node, this))
        node->SortChildren(comparator);
}

void Tree::SortChildren(TreeComparator comparator) {
    ArrangeChildren(
        [&](std::vector<Tree*>& sons) { std::stable_sort(sons.begin(), sons.end(), comparator); });
}

void Tree::ArrangeChildren(const std::function<void(std::vector<Tree*>&)>& order) {
    if (!mSon || !mSon->mBrother)
        return;
    std::vector<Tree*> sons;
    for (Tree* t = mSon; t; t = t->mBrother)
        sons.push_back(t);
    order(sons);
    ++sShapeGeneration;
    mSon = sons.front();
    mYoungestSon = sons.back();
    for (size_t i = 0; i < sons.size(); ++i) {
        sons[i]->mElderBrother = i ? sons[i - 1] : nullptr;
        sons[i]->mBrother = i + 1 < sons.size() ? sons[i + 1] : nullptr;
    }
}

Tree* Tree::Next() const {
    if (mSon)
        return mSon;
    if (mBrother)
        return mBrother;
    for (const Tree* father = mFather;; father = father->mFather) {
        if (!father || father->IsRoot())
            return nullptr;
        if (father->mBrother)
            return father->mBrother;
    }
}

Tree* Tree::AfterDescendants() const {
    for (const Tree* t = this; t && !t->IsRoot(); t = t->mFather)
        if (t->mBrother)
            return t->mBrother;
    return nullptr;
}

Tree* Tree::Previous() const {
    if (IsRoot())
        return nullptr;
    if (!mElderBrother)
        return mFather;
    Tree* t = mElderBrother;
    while (Tree* last = t->YoungestSon())
        t = last;
    return t;
}
