#pragma once
// The functions that read, test, make and remove a note's links, and the base of every
// function that resolves a target note from a designator.

#include "language/AAUnaryOperator.h"

class Link;

// A target resolved afresh for each note: relative designators such as "parent" name a
// different note each time. A hidden target is never answered.
class AAUnaryWithTarget : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    Node* TargetNode(const std::string& designator, Node* note) override;
};

// "linkedTo(target [, type])": whether a link of that exact type, or any for "*", joins the
// note to the target itself (a link to an alias's original does not count).
class AALinkedTo : public AAUnaryWithTarget {
public:
    using AAUnaryWithTarget::AAUnaryWithTarget;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    virtual bool Test(const Node* note, const Node* target, const std::string& type) const;
};

class AALinkedFrom : public AALinkedTo {
public:
    using AALinkedTo::AALinkedTo;
    bool Test(const Node* note, const Node* target, const std::string& type) const override;
};

// Link-making functions: a designator and an optional link type as their arguments. Links
// are made and removed at once, outside the undo history.
class AALinkTo : public AAValue {
public:
    explicit AALinkTo(AAValue* arguments);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    AAValue* GetValue() const override { return mFirst.get(); }

    // The first link from the source to the destination of the type: with no type given,
    // one untyped or of the untitled type; else by the type's pattern.
    virtual Link* AlreadyLinked() const;
    virtual void DoIt();
    virtual void Prepare(Node* note, Node* target);

protected:
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;
    // Deletes the first matching link; further matches stay.
    void Unlink() const;

    std::string mDesignator = "?";
    std::string mType = "?";
    std::unique_ptr<AAValue> mFirst;
    AAValue* mSecond = nullptr; // the first argument's next
    Node* mSource = nullptr;
    Node* mDest = nullptr;
    bool mTypeGiven = false;
};

class AALinkFrom : public AALinkTo {
public:
    using AALinkTo::AALinkTo;
    void Prepare(Node* note, Node* target) override;
};

class AAUnlinkTo : public AALinkTo {
public:
    using AALinkTo::AALinkTo;
    void DoIt() override;
};

class AAUnlinkFrom : public AALinkFrom {
public:
    using AALinkFrom::AALinkFrom;
    void DoIt() override;
};

// "links": a note designator and a dotted specification (direction, type, attribute), read
// as tokens; the attribute of each note at the far end, gathered into a set.
class AALinks : public AAValue {
public:
    AALinks(const std::string& designator, const std::string& specification);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    const std::string& Designator() const { return mDesignator; }
    const std::string& Specification() const { return mSpecification; }

private:
    std::string mDesignator;
    std::string mSpecification;
};
