#pragma once
// What the property sheets of notes, agents and adornments share: the prototype with the
// list behind the prototype pop-up, the new-note and is-prototype flags, writing a value into
// a note only where it differs from what the note would inherit, bringing dialog panes in
// line with a newly chosen prototype, and checking action and query texts.

#include <initializer_list>
#include <string>
#include <vector>

class Hypertext;
class Node;
class PDialog;
class SheetDialog;
class SMenu;

// The sort settings that every sheet carries: the attributes, their transforms and
// directions ("Sort", "SortAlso", "SortTransform", "SortAlsoTransform", "SortBackward",
// "SortBackwardAlso"), and the panes of a dialog that show them.
struct SortSettings {
    std::string sort;
    std::string sortAlso;
    std::string transform;
    std::string alsoTransform;
    bool backward = false;
    bool backwardAlso = false;
};
struct SortPanes {
    long sort;
    long sortAlso;
    long transform;
    long alsoTransform;
    long backward;
    long backwardAlso;
};

class AbstractSpec {
public:
    AbstractSpec() = default;
    AbstractSpec(const AbstractSpec&) = default;
    AbstractSpec& operator=(const AbstractSpec&) = default;
    virtual ~AbstractSpec();

    // Each writes the value as the note's own when it differs from the inherited one (the
    // sheet's prototype's, else the document's default); otherwise it removes the note's own
    // value when that differs, so that the note inherits again, and writes nothing when the
    // note already shows the value.
    virtual void SetIfNotInherited(Node* note, const std::string& attribute,
                                   const std::string& value) const;
    virtual void SetIfNotInherited(Node* note, const std::string& attribute, bool value) const;
    // A literal would pick the boolean form.
    void SetIfNotInherited(Node*, const std::string&, const char*) const = delete;
    virtual void SetIfNotInheritedInt(Node* note, const std::string& attribute, long value) const;
    // False only for "", "false" and "False".
    virtual bool ToBoolean(const std::string& text) const;
    virtual bool HasImmediate(Node* note, const std::string& attribute) const;
    // With a prototype, the value becomes the prototype's and, when that changed it, the pane
    // shows it.
    virtual void AdaptToPrototype(PDialog& dialog, Node* prototype, const std::string& attribute,
                                  std::string& value, long pane) const;
    virtual void AdaptToPrototype(PDialog& dialog, Node* prototype, const std::string& attribute,
                                  bool& value, long pane) const;
    virtual void AdaptPopupToPrototype(PDialog& dialog, Node* prototype,
                                       const std::string& attribute, std::string& value,
                                       long pane) const;
    // The empty text passes.
    virtual bool ValidateAction(Hypertext* hypertext, const std::string& text) const;
    virtual bool ValidateQuery(Hypertext* hypertext, const std::string& text) const;

    // Nothing for a null note.
    static void SetPrototype(Node* note, Node* prototype);
    // Item 1 "none", item 2 a separator, then the document's prototypes, private ones too;
    // answers them in item order.
    static std::vector<Node*> BuildPrototypeMenu(Hypertext* hypertext, Node* currentPrototype,
                                                 Node* note, SMenu* menu);
    // The document's default of the attribute as text; empty without a document or an
    // attribute of that name.
    static std::string DocumentDefault(const Hypertext* hypertext, const std::string& attribute);

    Node* GetPrototype() const { return mPrototype; }
    const std::vector<Node*>& GetPrototypeList() const { return mPrototypeList; }
    bool IsNewNote() const { return mNewNote; }
    bool IsPrototype() const { return mIsPrototype; }
    void SetIsPrototype(bool on) { mIsPrototype = on; }

protected:
    static SortSettings SortOf(const Node* note);
    // The attribute pop-ups list the document's attributes after "don't sort".
    static void ShowSort(SheetDialog& dialog, const SortSettings& sort, const SortPanes& panes);
    static void ReadSort(const SheetDialog& dialog, SortSettings& sort, const SortPanes& panes);
    void AdaptSortToPrototype(PDialog& dialog, Node* prototype, SortSettings& sort,
                              const SortPanes& panes) const;
    void WriteSort(Node* note, const SortSettings& sort) const;

    // Fills the prototype pop-up of the dialog (when it has one) for the sheet's note and
    // keeps its list.
    void ShowPrototypes(SheetDialog& dialog, Hypertext* hypertext, Node* note, long pane);
    // Checks the action texts of the panes in order; the first bad one is rejected (its pane
    // selected for the user to fix), and the answer is false.
    bool AcceptActions(SheetDialog& dialog, Hypertext* hypertext,
                       std::initializer_list<long> panes) const;

    // The prototype a pop-up value stands for: item 3 onwards in list order, else none.
    Node* PrototypeAt(int item) const;
    // A sheet made from a note: its original's prototype and its own is-prototype.
    void FillFrom(Node* note);

    Node* mPrototype = nullptr; // not owned
    std::vector<Node*> mPrototypeList;
    bool mNewNote = false;
    bool mIsPrototype = false;
};
