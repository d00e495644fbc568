#pragma once
// The property sheet of a note: its name, actions, colour, sort, key attributes and flags,
// filled from the document's defaults for a note still to be made or from an existing note,
// shown in the note dialog, and written into a note.

#include "actions/AbstractSpec.h"

#include <string>

class Hypertext;
class Node;
class PDialog;

class NodeSpec : public AbstractSpec {
public:
    static constexpr short kDialogID = 219;
    // The key attributes of a note that has none of its own.
    static constexpr const char* kDefaultKeys = "*default";
    // The colour of a note that takes the default one.
    static constexpr const char* kNormal = "normal";

    // From the document's defaults, proposing its default prototype.
    explicit NodeSpec(Hypertext* hypertext);
    explicit NodeSpec(Node* note);
    NodeSpec(const NodeSpec&) = default;
    NodeSpec& operator=(const NodeSpec&) = default;
    ~NodeSpec() override;

    // The note dialog; true when it ended with an accepted OK.
    bool Ask(Hypertext* hypertext);
    // The prototype, and the fields and panes that follow it.
    virtual void DoChoosePrototype(PDialog& dialog, Node* prototype);
    // Raises 'asrt' for a null note.
    void Set(Node* note) const;

    const std::string& Name() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const std::string& OnAdd() const { return mOnAdd; }
    const std::string& DisplayExpression() const { return mDisplayExpression; }
    const std::string& Rule() const { return mRule; }
    const std::string& Color() const { return mColor; }
    const SortSettings& Sorting() const { return mSort; }
    const std::string& Sort() const { return mSort.sort; }
    const std::string& SortTransform() const { return mSort.transform; }
    Node* GetNote() const { return mNote; }
    const std::string& KeyAttributes() const { return mKeyAttributes; }
    bool IsSeparator() const { return mSeparator; }
    void SetSeparator(bool on) { mSeparator = on; }
    bool IsTemplate() const { return mTemplate; }
    // Only enables the dialog's separator check box.
    bool SeparatorAllowed() const { return mSeparatorAllowed; }
    void AllowSeparator(bool on) { mSeparatorAllowed = on; }

private:
    std::string mName;
    std::string mOnAdd;
    std::string mDisplayExpression;
    std::string mRule;
    std::string mColor;
    SortSettings mSort;
    Node* mNote = nullptr; // not owned
    std::string mKeyAttributes;
    bool mSeparator = false;
    bool mTemplate = false;
    bool mSeparatorAllowed = false;
};
