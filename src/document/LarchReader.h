#pragma once
// Reads the program's own XML document format into a document model: a whole document into
// a new model whose root note exists already, or a clipping into a container after a given
// note. It is lenient: elements and attributes it does not know are passed over, links and
// aliases that cannot be resolved are dropped, and only a file of a newer format version is
// refused.

#include "document/LarchReaderNames.h"
#include "foundation/XMLReader.h"
#include "toolbox/framework/MacTypes.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Attribute;
class Hypertext;
class Larch;
class MapPolicy;
class Node;
class NodeVector;
class SFile;
class StyleElement;
class XMLItem;

class LarchReader : public XMLReader {
public:
    static constexpr int kProgressStep = 10;
    // The address the newer-version warning sends the user to.
    static std::string sUpgradeAddress;

    LarchReader(Node* parent, Node* after, bool asDocument);
    ~LarchReader() override;

    // Whether the file's root element names this format.
    static bool CouldBeXML(SFile& file);
    // Reads the file as a whole document under the root of its model, then closes the
    // model's data fork; false when it could not be read, which the reader has told the user.
    // The model is then to be thrown away: it may hold what was read before the file broke
    // off.
    static bool ReadDocument(Node* root, SFile& file);

    // A whole document is read as the parser goes, when its text allows (see
    // LarchReaderStream); anything else through the element tree.
    using XMLReader::Parse;
    bool Parse(const std::string& text) override;
    bool Parse(SFile& file) override;
    bool Finish() override;
    // Whether a child of the root element of that name is one of the format's sections.
    static bool IsSectionName(const std::string& kind);
    // Whether a child of a note's element of that name is part of the note (a value or a text
    // item) rather than a note inside it.
    static bool IsNotePart(const std::string& kind);

    virtual Node* FirstNode() const { return mFirst; }
    // The top-level notes read, in order, aliases in place of the proxies they replaced.
    virtual NodeVector GetNodeList() const;
    virtual bool HasImage() const { return mHasImage; }
    virtual void HasImage(bool on) { mHasImage = mHasImage || on; }
    long Version() const { return mVersion; }
    long Revision() const { return mRevision; }
    // A clipping's read: whether it carried the seal of a trusted source, and how many
    // code-bearing values it left out because the user would not run them.
    bool SourceTrusted() const { return mSourceTrusted; }
    int LeftOut() const { return mLeftOut; }

    // The walk over the sections.
    virtual void Make();
    // One child of a note element: a text item read into parent, answering after; or a
    // note made under parent after after, with everything below it.
    virtual Node* MakeNodes(const XMLItem* item, Node* parent, Node* after, bool first);
    virtual void GetText(const XMLItem* item, Node* note);
    virtual void GetRTF(const XMLItem* item, Node* note);
    virtual void GetStrike(const XMLItem* item, Node* note);
    virtual void GetStyles(const XMLItem* item, Node* note);
    virtual StyleElement GetStyleRecord(const XMLItem* item);
    virtual void GetPictures(const XMLItem* item, Node* note);
    virtual void GetPicture(const XMLItem* item, Node* note, int index);
    virtual void GetScript(const XMLItem* item, Node* note);
    virtual void MakeAttribute(const XMLItem* item, Attribute* parent);
    virtual void MakeColors(const XMLItem* item);
    virtual void MakeMenu(const XMLItem* item);
    virtual void MakeStamps(const XMLItem* item);
    virtual void MakeLinkTypes(const XMLItem* item);
    virtual void MakeAliases();
    virtual void MakeLinks(const XMLItem* item);
    virtual void MakeLink(const XMLItem* item);
    virtual void MakeMacros(const XMLItem* item);
    virtual void MakePrefs(const XMLItem* item);
    virtual void MakeWindows(const XMLItem* item);
    virtual void MakeWindow(const XMLItem* item);
    // Expands or collapses in the view the notes of the numbers, separated by spaces.
    void ExpandWindowNotes(MapPolicy* map, const std::string& numbers, bool expand);
    virtual bool IsItem(const XMLItem* item) const;
    // The first visible note of that identity: a note this read made under that clipping
    // number first, else one of the document's.
    virtual Node* FindNode(unsigned long number, const std::string& creator);
    virtual bool ParseRect(const std::string& text, Rect& r) const;
    // A hook on every picture read.
    virtual void AdaptPicture(Handle*) {}
    virtual void Bump();

private:
    friend class LarchReaderStream;

    // The root element's version and revision read; false, with the newer-version warning,
    // for a file of a newer format, and false when there is no model to read into.
    bool Accept(const XMLItem& root);
    // What follows the walk: the model checked, and the warnings of older files.
    bool Finished();

    struct IdentityHash {
        std::size_t operator()(const std::pair<UInt32, std::string>& key) const;
    };
    using Identity = std::pair<UInt32, std::string>;
    // A note this read made, in the order made: its identity in the text, and whether it
    // stands at the top of what was read. An alias takes the place of the proxy it
    // replaces; a proxy dropped leaves no note.
    struct MadeNote {
        Node* note;
        Identity identity;
        bool top;
    };

    // Steps 2 to 9 of a note: made, its picture, values and number set. The values are the
    // element's "attribute" children, or those given, read from them already.
    using Values = std::vector<std::pair<std::string, std::string>>;
    Node* MakeNote(const XMLItem* item, Node* parent, Node* after, bool first,
                   const Values* values = nullptr);
    // A text item of a note; false for any other element.
    bool ReadItem(const XMLItem* item, Node* note);
    // The note's text item of that character data.
    void GetText(const std::string& text, Node* note);
    // A link of the element the parser gives: its name and value pairs up to a null.
    void MakeLink(const char** attributes);
    // The texts of a link element's attributes, by field.
    struct LinkFields;
    void MakeLink(const LinkFields& fields);
    void ReadRect(const XMLItem* item, Rect& r) const;

    Node* mParent;
    Node* mAfter;
    Node* mFirst = nullptr;
    Hypertext* mHypertext;
    Larch* mLarch;
    bool mAsDocument;
    long mVersion = 0;
    long mRevision = 0;
    int mCount = 0;
    int mStep = kProgressStep;
    int mProgress = 0;
    bool mHasImage = false;
    // Set when a parse is only to tell the user where the text breaks off.
    bool mParseOnly = false;
    bool mSourceTrusted = false;
    // Set for a clipping from elsewhere whose code the user would not run: what would run is
    // left out of the notes, definitions, stamps, macros and preferences read, and counted.
    bool mWithoutCode = false;
    int mLeftOut = 0;
    // Whether the value may be read; a code-bearing one left out is counted.
    bool Admits(const Attribute* attribute, const std::string& value);
    // Whether a section of that many entries, all of which would run or configure code, may be
    // read; one left out counts each of its entries.
    bool AdmitsSection(std::size_t entries);
    // The notes this read made, and (for a clipping) the first of them by each identity the
    // text gave; the document's notes by identity, built once for the links.
    std::vector<MadeNote> mMadeNotes;
    std::unordered_map<Identity, std::size_t, IdentityHash> mMade;
    struct ExistingNotes;
    std::unique_ptr<ExistingNotes> mExisting;
    // The definitions named by the notes' element attributes, by their values, and by the
    // names the making reads back.
    LarchReaderNames mElementNames;
    LarchReaderNames mValueNames;
    LarchReaderNames mFixedNames;
};
