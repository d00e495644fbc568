#pragma once
// Intrusive tree node: notes and attribute definitions carry their own father, brother and
// son links, so no separate container holds them. The tree never owns its nodes.

#include <functional>
#include <memory>
#include <vector>

class Tree;

// The order a sort puts sons in: true when a goes before b.
class TreeComparison {
public:
    virtual bool operator()(const Tree* a, const Tree* b) const = 0;
    virtual ~TreeComparison() = default;
};

// A copyable handle on a shared comparison, passed by value into every sort.
class TreeComparator {
public:
    // Takes over the comparison.
    explicit TreeComparator(TreeComparison* comparison) : mComparison(comparison) {}
    virtual ~TreeComparator() = default;

    bool operator()(const Tree* a, const Tree* b) const { return (*mComparison)(a, b); }

private:
    std::shared_ptr<TreeComparison> mComparison;
};

class Tree {
public:
    Tree() = default;
    // Links are the node's place in a tree, not part of its value: a copy starts unlinked
    // and assignment leaves the target where it is.
    Tree(const Tree&) {}
    Tree& operator=(const Tree&) { return *this; }
    // Owners unlink a node before deleting it.
    virtual ~Tree() = default;

    virtual bool Validate() { return true; }
    virtual bool ValidateInternal(std::vector<Tree*>& seen);
    virtual int CountElderSiblings() const;
    virtual void AddSon(Tree* t);
    virtual void AddFirstSon(Tree* t);
    virtual void AddBrother(Tree* t);
    virtual void AddElderBrother(Tree* t);
    virtual int ChildCount() const;
    virtual bool HasChildren() const { return mSon != nullptr; }
    virtual long Descendants() const;
    virtual int Depth() const;
    virtual bool IsRoot() const { return mFather == nullptr || mFather == this; }
    virtual bool IsDescendedFrom(const Tree* t) const;
    virtual void Unhook();
    virtual void Sort(TreeComparator comparator);
    virtual void SortChildren(TreeComparator comparator);
    // Puts the children in the order `order` leaves the list of them in; it reorders the
    // list, keeping every child once.
    void ArrangeChildren(const std::function<void(std::vector<Tree*>&)>& order);

    Tree* Father() const { return mFather; }
    Tree* Brother() const { return mBrother; }
    Tree* Son() const { return mSon; }
    Tree* ElderBrother() const { return mElderBrother; }
    Tree* YoungestSon() const { return mYoungestSon; }
    // Pre-order successor and predecessor; a walk from a root stays inside its tree.
    Tree* Next() const;
    Tree* Previous() const;
    // The pre-order successor of the last node inside this one, where a walk of this
    // subtree ends; none for a root.
    Tree* AfterDescendants() const;
    // Grows whenever any tree takes, loses or reorders a node, so that what is worked out
    // from the order of a tree can tell that it is still current.
    static unsigned long long ShapeGeneration() { return sShapeGeneration; }

protected:
    // Told after the node has taken its place under a new father.
    virtual void Adopted() {}

private:
    inline static unsigned long long sShapeGeneration = 0;
    Tree* mFather = nullptr;
    Tree* mBrother = nullptr; // the younger brother
    Tree* mSon = nullptr;     // the first son
    Tree* mElderBrother = nullptr;
    // Kept so that adding a last son costs the same in a container of any size.
    Tree* mYoungestSon = nullptr;
};

// The tree node of an element type T (a pointer to a class derived from TTree<T>): the
// links come back as that type.
template <typename T> class TTree : public Tree {
public:
    T Father() const { return static_cast<T>(Tree::Father()); }
    T Brother() const { return static_cast<T>(Tree::Brother()); }
    T Son() const { return static_cast<T>(Tree::Son()); }
    T ElderBrother() const { return static_cast<T>(Tree::ElderBrother()); }
    T YoungestSon() const { return static_cast<T>(Tree::YoungestSon()); }
    T Next() const { return static_cast<T>(Tree::Next()); }
    T Previous() const { return static_cast<T>(Tree::Previous()); }
    T AfterDescendants() const { return static_cast<T>(Tree::AfterDescendants()); }
};
