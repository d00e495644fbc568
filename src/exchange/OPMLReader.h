#pragma once
// Reads an outline file into notes under a given note: every outline element becomes a note
// named after its "text", with its description as text, its address as "URL" and its other
// attributes as user attributes of the document, which also become the document's key
// attributes. The head's expansion state is kept for the outline view that shows the
// notes.

#include "foundation/XMLReader.h"

#include <set>
#include <string>
#include <unordered_map>

class Attribute;
class Node;

class OPMLReader : public XMLReader {
public:
    // The notes go under the parent, which is not owned.
    explicit OPMLReader(Node* parent);

    // The head's "expansionState" text: positions of the rows to open, separated by ",".
    virtual const std::string& ExpansionState() const { return mExpansionState; }
    virtual void DoHead(const XMLItem* head);
    virtual void DoBody(const XMLItem* body);
    // The note of the outline, made after `after` (first when none), with the notes of every
    // element inside it; raises 'nilP' without a parent or when no note can be made.
    virtual Node* DoOutline(const XMLItem* outline, Node* parent, Node* after);
    // The text up to the first "&#10;" written in it, or all of it.
    virtual std::string MakeName(const std::string& text);
    // Decimal character references replaced by their characters; other entities stay.
    virtual std::string MakeText(const std::string& text);
    virtual void SetURL(Node* note, const std::string& url);
    // Each line end becomes the note's own line break.
    virtual void SetText(Node* note, const std::string& text);
    // Gathers the names of the element's attributes, and of every element inside it, that
    // are not one of the names read for themselves.
    virtual void Prescan(const XMLItem* element);
    // Makes the user attributes gathered and makes them the document's key attributes.
    virtual void MakeUserAttributes();
    virtual void MakeUserAttribute(const std::string& name);
    virtual void ImportUserAttributes(Node* note, const XMLItem* outline);

    // The first element named "body" is required ('nilP' without one); false without a
    // document element.
    bool Finish() override;
    // A parse message is shown only when the caller asks for it.
    void HandleErrors(bool show) override;
    void ShowErrors(bool show) { mShowErrors = show; }

    // Whether an outline gave an address.
    bool HadURL() const { return mURLFlag != 0; }
    const std::set<std::string>& UserAttributeNames() const { return mUserAttributeNames; }

protected:
    // One outline's note, without the notes inside it.
    virtual Node* MakeNote(const XMLItem* outline, Node* parent, Node* after);

private:
    Node* mParent;
    long mURLFlag = 0;
    std::string mExpansionState;
    std::set<std::string> mUserAttributeNames;
    const std::set<std::string> mReservedNames;
    // The attribute each gathered name sets, once made: names are normalised as attributes
    // are named, and a name whose value the program would run sets nothing.
    std::unordered_map<std::string, const Attribute*> mUserAttributes;
    bool mShowErrors = true;
};
