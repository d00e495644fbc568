#pragma once
// An alias: a second place in the tree for another note, its original. Text, name, prototype
// and every value that may be inherited are the original's, and writes of those go to the
// original; the values that may not be inherited, such as its place on the map, are its own.
// "Created" and "Modified" always come from the original.

#include "model/CNode.h"
#include "model/Value.h"

class AliasNode : public CNode {
public:
    // The value pointer that the setters take over.
    using TakenValue = decltype(Value::ForInt(0));

    // Right after `near`, beside it on the map.
    AliasNode(Node* original, Node* near);
    AliasNode(Node* original, Node* parent, Node* after, double x, double y);
    ~AliasNode() override;

    // None for a hidden note, one that cannot be aliased, or the root; an alias of an alias
    // stands for the first original. Neither is initialised.
    static AliasNode* CreateFor(Node* note);
    static AliasNode* CreateFor(Node* note, Node* parent, Node* after, double x, double y,
                                bool finish);

    // Another alias of the same original, beside this one.
    Node* Clone(bool) const override;

    Linked* GetOriginal() override { return Original(); }
    const Linked* GetOriginal() const override { return Original(); }
    Node* Original() override { return mForwarding && mOriginal ? mOriginal : this; }
    const Node* Original() const override { return mForwarding && mOriginal ? mOriginal : this; }
    bool IsAlias() const override { return true; }
    bool IsAliasFor(const Node* note) const override { return note && note == mOriginal; }
    bool CanBeAliased() const override { return true; }
    bool AcceptsDrop(const Node*) const override { return false; }
    bool CanReceiveChildren() const override { return false; }
    int Do(NodeVector&, bool) override { return 0; }
    long RecursiveWordCount() const override { return 0; }
    virtual unsigned long GetAliasID() const;

    Content* GetContent() override;
    const Content* GetContent() const override;
    Node* GetPrototype() const override;
    void SetPrototype(Node* prototype, bool withChildren) override;

    const Value* DoGet(const Attribute* a) const override;
    void DoSet(const Attribute* a, TakenValue v) override;
    void Hide(bool hide) override;

    // The original's profile; the alias's own while forwarding is off.
    Lynx* GetLynx() const override {
        return Original() == this ? CNode::GetLynx() : Original()->GetLynx();
    }

    void CanForward(bool on) override { mForwarding = on; }
    bool CanForward() const override { return mForwarding; }
    // The original is going: the alias keeps only what it holds itself.
    void OriginalGone() { mOriginal = nullptr; }

private:
    void Prepare(Node* original);

    Node* mOriginal;
    Node* mSavedFather = nullptr;
    Node* mSavedElder = nullptr;
    double mSavedX = 0.0;
    double mSavedY = 0.0;
    bool mForwarding = false;
};
