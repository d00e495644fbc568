/*
 * One class does all the work of setting and restoring an attribute as text. The classes after it
 * only fix the attribute's name and the text index handed to the base, and inherit doing and
 * undoing unchanged.
 */
#pragma once
// Sets one attribute to one value text on every note of a set, keeping each note's old
// value for undo. "inherited" and "normal" stand for no value of the note's own.

#include "actions/NodeBundleAction.h"

#include <map>
#include <string>

class BundleAttributeAction : public NodeBundleAction {
public:
    // Passes text index 37, for an attribute without a class of its own below.
    BundleAttributeAction(const NodeVector& notes, const std::string& name,
                          const std::string& value);
    BundleAttributeAction(const NodeVector& notes, short textIndex, const std::string& name,
                          const std::string& value);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;

private:
    // Shared by DoOne and UndoOne, so new and old values follow the same rule for removal.
    void Apply(Node* note, const std::string& value) const;

    std::string mName;
    std::string mValue;
    // Filled by the constructor and keyed by note, so a note listed twice has one entry, its value
    // before the action.
    std::map<const Node*, std::string> mOld;
};

class BundleColorAction : public BundleAttributeAction {
public:
    BundleColorAction(const NodeVector& notes, const std::string& value)
        : BundleAttributeAction(notes, 2, "Color", value) {}
};

class BundleBorderColorAction : public BundleAttributeAction {
public:
    BundleBorderColorAction(const NodeVector& notes, const std::string& value)
        : BundleAttributeAction(notes, 30, "BorderColor", value) {}
};

// The attribute written is "BorderBevel"; the text index is the same 38 that the pattern action
// uses.
class BundleBorderStyleAction : public BundleAttributeAction {
public:
    BundleBorderStyleAction(const NodeVector& notes, const std::string& value)
        : BundleAttributeAction(notes, 38, "BorderBevel", value) {}
};

class BundlePatternStyleAction : public BundleAttributeAction {
public:
    BundlePatternStyleAction(const NodeVector& notes, const std::string& value)
        : BundleAttributeAction(notes, 38, "Pattern", value) {}
};

class BundleBadgeAction : public BundleAttributeAction {
public:
    BundleBadgeAction(const NodeVector& notes, const std::string& value)
        : BundleAttributeAction(notes, 39, "Badge", value) {}
};
