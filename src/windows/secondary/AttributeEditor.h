#pragma once
// The modal dialog that defines a user attribute or changes an attribute's definition: name,
// type, sequential flag (numbers only) and default. It changes nothing itself: OK posts the
// creation or the edit to the document, undoably. Read-only, only the default can change.

#include <string>

class Attribute;
class Hypertext;
class LCommander;
class PDialog;

class AttributeEditor {
public:
    static constexpr short kDialogID = 2650;
    static constexpr long kName = 10;
    static constexpr long kType = 11;
    static constexpr long kDefault = 12;
    static constexpr long kSequential = 13;
    static constexpr long kOK = 1;
    // The type pop-up's item of the number type.
    static constexpr int kNumberItem = 3;

    // attribute: none for a new one.
    AttributeEditor(Hypertext* hypertext, Attribute* attribute, bool readOnly);
    virtual ~AttributeEditor();

    // Runs the dialog to its end under the commander; true when OK posted an action.
    virtual bool Edit(LCommander* commander);
    // The sequential box shows for the number type only; OK is enabled for a name that is
    // valid and no other attribute's.
    virtual void UpdateSelf(PDialog& dialog);
    // Posts the action the dialog's values ask for; 'nilP' without a document.
    virtual void Finish(PDialog& dialog);

private:
    // Whether another attribute of the document has the name.
    bool IsTaken(const std::string& name) const;

    Attribute* mAttribute; // not owned
    Hypertext* mHypertext; // not owned
    bool mReadOnly;
    std::string mShownDefault; // the default field's text as the dialog opened
};
