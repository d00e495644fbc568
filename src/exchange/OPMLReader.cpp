/*
 * Builds notes from an OPML outline once the XML is parsed. Finish drives it in two passes:
 * Prescan gathers the attribute names the outlines use and MakeUserAttributes finds or defines
 * them in the document, then DoBody walks the outlines and makes the notes. The first pass must
 * come first, since ImportUserAttributes sets only what it finds in the map that pass fills.
 */
#include "exchange/OPMLReader.h"

#include "exchange/ImportWalk.h"
#include "foundation/Change.h"
#include "foundation/LineBreaks.h"
#include "foundation/Parser.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "toolbox/framework/LException.h"

#include <sstream>
#include <vector>

namespace {

// Matched as these five characters, so a line break is found only where the attribute's value
// still holds the reference undecoded.
constexpr const char* kLineBreak = "&#10;";
constexpr const char* kKeyAttributes = "KeyAttributes";
// The outline's addresses, in the order they are preferred.
const char* const kAddresses[] = {"URL", "url", "htmlUrl", "xmlUrl"};

Hypertext* DocumentOf(Node* note) {
    Hypertext* hypertext = note ? note->GetHypertext() : nullptr;
    if (hypertext == nullptr)
        Throw_(err_NilPointer);
    return hypertext;
}

} // namespace

// These names have handling of their own in MakeNote, so Prescan must not turn them into user
// attributes.
OPMLReader::OPMLReader(Node* parent)
    : mParent(parent), mReservedNames{"url", "URL", "htmlUrl", "xmlUrl", "text", "_note"} {}

// Errors are shown only when the caller asks for it and mShowErrors allows it too.
void OPMLReader::HandleErrors(bool show) { XMLReader::HandleErrors(show && mShowErrors); }

bool OPMLReader::Finish() {
    const XMLItem* document = GetRoot();
    if (document == nullptr)
        return false;
    const XMLItem* body = document->First("body");
    if (body == nullptr)
        Throw_(err_NilPointer);
    // Raises when the parent or its document is missing, before anything is changed.
    Hypertext* hypertext = DocumentOf(mParent);
    StChanges batch(mParent);
    for (const auto& child : body->Children())
        if (child->Is("outline"))
            Prescan(child.get());
    MakeUserAttributes();
    for (const auto& child : document->Children()) {
        if (child->Is("head"))
            DoHead(child.get());
        else if (child->Is("body"))
            DoBody(child.get());
    }
    Attribute* keys = hypertext->GetAttribute(kKeyAttributes);
    if (mURLFlag != 0 && keys->IsValid())
        keys->SetDefault(std::string("URL;"));
    return true;
}

void OPMLReader::Prescan(const XMLItem* element) {
    // A list of pending elements takes the place of recursion, so deep nesting costs no call
    // stack. Elements of every kind below the outline are visited, not only outlines.
    std::vector<const XMLItem*> pending{element};
    while (!pending.empty()) {
        const XMLItem* item = pending.back();
        pending.pop_back();
        for (const auto& [name, value] : item->Attributes())
            if (!mReservedNames.count(name))
                mUserAttributeNames.insert(name);
        for (const auto& child : item->Children())
            pending.push_back(child.get());
    }
}

void OPMLReader::MakeUserAttributes() {
    Hypertext* hypertext = DocumentOf(mParent);
    std::string keys;
    std::set<std::string> listed;
    Props::Batch definitions(hypertext->Attributes());
    for (const std::string& name : mUserAttributeNames) {
        MakeUserAttribute(name);
        // Looked up again after MakeUserAttribute, which returns nothing and may have found no
        // place to create the attribute; the checks below cover that case.
        const Attribute* attribute = hypertext->GetAttribute(Attribute::NormalisedName(name));
        // A category or an attribute that holds code stays out of the map, so a value from the
        // imported file is never set on it.
        if (!attribute->IsValid() || attribute->IsAttributeCategory() || attribute->HoldsCode())
            continue;
        // Keyed by the file's own spelling, because ImportUserAttributes looks names up as the
        // outline writes them.
        mUserAttributes[name] = attribute;
        // Two spellings can lead to one attribute: both stay in the map, but its name is listed
        // once. Names A and B give "A;B", with no separator at the end.
        if (!listed.insert(attribute->GetName()).second)
            continue;
        if (!keys.empty())
            keys += ';';
        keys += attribute->GetName();
    }
    Attribute* keyAttributes = hypertext->GetAttribute(kKeyAttributes);
    if (keyAttributes->IsValid())
        keyAttributes->SetDefault(keys);
}

void OPMLReader::MakeUserAttribute(const std::string& name) {
    Hypertext* hypertext = DocumentOf(mParent);
    const Attribute* existing = hypertext->GetAttribute(Attribute::NormalisedName(name));
    // An existing attribute keeps its type and definition; only a missing one is made, as a string
    // in "User".
    if (existing->IsValid() && !existing->IsAttributeCategory())
        return;
    if (Props* props = hypertext->Attributes())
        props->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
}

void OPMLReader::DoHead(const XMLItem* head) {
    for (const auto& child : head->Children())
        if (child->Is("expansionState"))
            mExpansionState = child->UnicodeText();
}

void OPMLReader::DoBody(const XMLItem* body) {
    Node* previous = nullptr;
    // Each note made is passed on as the one the next outline follows, which keeps the file's
    // order.
    for (const auto& child : body->Children())
        if (child->Is("outline"))
            previous = DoOutline(child.get(), mParent, previous);
    // Once, after the last: every arrangement before it would be undone by the next.
    ImportWalk::Arrange(mParent);
}

Node* OPMLReader::DoOutline(const XMLItem* outline, Node* parent, Node* after) {
    const ImportWalk walk([this](const XMLItem* element, Node* into,
                                 Node* previous) { return MakeNote(element, into, previous); },
                          [](const XMLItem*, Node* note) { ImportWalk::Arrange(note); });
    return walk.Walk(outline, parent, after);
}

Node* OPMLReader::MakeNote(const XMLItem* outline, Node* parent, Node* after) {
    Node* note = ImportWalk::NewNote(parent, after);

    const std::string& text = outline->Get("text");
    // With the text "Plan&#10;Buy milk" the name is "Plan". The lengths then differ, so without a
    // description or "_note" the whole text also becomes the note's text and nothing after the
    // break is lost.
    const std::string name = MakeName(text);
    note->SetName(name);
    if (outline->Has("description"))
        SetText(note, MakeText(outline->Get("description")));
    else if (outline->Has("_note"))
        SetText(note, MakeText(outline->Get("_note")));
    else if (name.size() != text.size())
        SetText(note, MakeText(text));

    // The first address present wins, even when its value is empty: an outline with both "htmlUrl"
    // and "xmlUrl" gets the "htmlUrl".
    for (const char* address : kAddresses) {
        if (outline->Has(address)) {
            SetURL(note, outline->Get(address));
            break;
        }
    }
    ImportUserAttributes(note, outline);
    return note;
}

std::string OPMLReader::MakeName(const std::string& text) {
    const std::size_t end = text.find(kLineBreak);
    return end == std::string::npos ? text : text.substr(0, end);
}

std::string OPMLReader::MakeText(const std::string& text) {
    std::istringstream in(text);
    return EntityParser(in).Token();
}

void OPMLReader::SetURL(Node* note, const std::string& url) {
    note->Set("URL", url);
    // Tells Finish, after the walk, that at least one note was given an address.
    mURLFlag = 1;
}

void OPMLReader::SetText(Node* note, const std::string& text) {
    note->SetText(LineBreaks::ToReturns(text));
}

void OPMLReader::ImportUserAttributes(Node* note, const XMLItem* outline) {
    for (const auto& [name, value] : outline->Attributes()) {
        // Names not in the map, such as the reserved ones, are passed over silently.
        const auto found = mUserAttributes.find(name);
        if (found != mUserAttributes.end())
            note->Set(found->second, value);
    }
}
