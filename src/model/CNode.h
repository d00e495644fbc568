#pragma once
// The note of the application's documents: values inherited through a chain of prototypes,
// sorting of its children, appearance and export settings read from attributes, hiding its
// aliases with it, and its membership of adornments. Aliases and adornments derive from it.

#include "model/Node.h"
#include "model/NodeVector.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>

class AliasNode;
class Lynx;
class NodeSpec;
class UserTextAttributes;
struct FSSpec;

class CNode : public Node {
public:
    explicit CNode(Hypertext* hypertext);
    CNode(const char* name, Node* parent, Node* after, double x, double y);
    CNode(Node* parent, Node* after, FromFile);
    // A copy of the other note, outside the tree; with links, also its outbound links. The
    // copy starts with no prototype link and no hidden aliases: the other's belong to it.
    CNode(const Node& other, unsigned char withLinks);
    CNode(const CNode& other);
    // A note of the document read from a sibling-format record, with the record's identity.
    CNode(Hypertext* hypertext, const FgvCellStruct* record);
    CNode& operator=(const CNode&) = delete;
    ~CNode() override;

    // Notes lie side by side in a pool of their own, so that a walk over many of them reads
    // few lines of memory; a derived class of another size is allocated as any object is.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* note, std::size_t size) noexcept;
    static void operator delete(void* note, std::size_t size, std::align_val_t alignment) noexcept;

    static CNode* Create(Hypertext* hypertext);
    // With `finish`, the note is initialised, runs its container's "OnAdd" action and the
    // actions of the adornments it lies on.
    static CNode* Create(const char* name, Node* parent, Node* after, double x, double y,
                         bool finish);
    // Not finished: the reader fills it and files it (FiledAsRead).
    static CNode* Create(Node* parent, Node* after, FromFile);
    // Finished with the copy's or the read note's own father.
    static CNode* Create(const Node& other, unsigned char withLinks);
    static CNode* Create(Hypertext* hypertext, const FgvCellStruct* record);
    // Named as the sheet says and finished, with the sheet's settings applied after the
    // note's initialisation and before its container's "OnAdd" action runs.
    static CNode* Create(const NodeSpec& sheet, Node* parent, Node* after, double x, double y);
    Node* Clone(bool withLinks) const override { return Create(*this, withLinks); }

    // Writes go through the attribute's definition; a null attribute raises 'nilP', and a
    // name that names no valid attribute is ignored. Text is read by the attribute's type.
    using Node::Set;
    void Set(const Attribute* a, const Value* v) override;
    void Set(const Attribute* a, const std::string& text) override;
    void Set(const std::string& name, const Value* v) override;
    // Colon path text as a file value: the file of that name beside the default file, else the
    // file by that folder and name beside the document's own file, else the text as it is.
    virtual void SetFileValue(const Attribute* a, const std::string& path);
    static bool file_exists(const FSSpec& spec);

    // Prototypes.
    using Node::InheritFromPrototype;
    const Value* InheritFromPrototype(const Attribute* a) const override;
    Node* GetPrototype() const override;
    bool CanBePrototype(Node* candidate) const override;
    using Node::CanBePrototype;
    void SetPrototype(Node* prototype, bool withChildren) override;
    void SetPrototypeCache(const Link* link) override {
        mPrototypeLink = link;
        PrototypeUseChanged();
    }
    void ClearPrototypeCache() override {}
    const Link* PrototypeLink() const { return mPrototypeLink; }
    bool HoldsPrototypeLink() const override { return mPrototypeLink != nullptr; }
    virtual void RemovePrototype();
    virtual void InheritTextFromPrototype(const Node* prototype, const Node* old);
    virtual void ClonePrototypeChildren(const Node* prototype);

    // Names: an untitled note's name comes from the first line or sentence of its text.
    std::string MakeName() const override;
    static std::string MakeName(const std::string& text);

    // Attribute-backed settings.
    bool IsLocked() const override { return GetBoolean("Lock"); }
    bool IsSticky() const override { return GetBoolean("Sticky"); }
    double GetWidth() const override { return GetDouble("Width"); }
    double GetHeight() const override { return GetDouble("Height"); }
    virtual double LineSpacing() const { return GetDouble("LineSpacing") / 100.0 - 1.0; }
    std::string TextFont() const override { return GetString("TextFont"); }
    long TextFontSize() const override { return GetLong("TextFontSize"); }
    virtual int GetNameAlignment() const;
    // Colours: "normal" takes the prototype's colour, else the default's; the text is read as
    // a colour, else as a colour name of the document.
    PColor GetColor(const std::string& name) const override;
    using Node::GetColor;
    void SetColor(const PColor& colour) override;
    // "normal" removes the note's own colour.
    void SetColor(const std::string& text) override;
    RGBColor TextColor() const override;
    void GetTextColors(PColor& text, PColor& background) const override;

    // The font family number of "NameFont"; 1 for none.
    int NameFont() const override;

    // Asks the document to fetch the note, at most every five minutes unless forced.
    virtual void UpdateFromNetwork(bool force);

    // Export settings.
    std::string GetHTMLExtension() const override { return GetString("HTMLExportExtension"); }
    // The name set for the note's original, unless it would leave the export folder.
    std::string ExportFileName() const override;
    bool CanExportChildren() const override { return GetBoolean("HTMLExportChildren"); }
    bool IsExportable() const override;
    bool CanBeExported() const override;
    std::string OpenParagraphMarkup(int index, char first) const override;
    std::string CloseParagraphMarkup(int index, char first) const override;

    // Identity: the number and creator are also kept in "ID" and "Creator".
    using Node::SetID;
    void SetID(const NodeID& id) override;
    void SetID(unsigned long number, const std::string& creator) override {
        SetID(NodeID(number, creator));
    }

    void Initialize() override;
    bool SortNow() override;
    // The note's property sheet; the flag lets it offer the separator choice.
    void Rename(bool flag) override;

    // Moves and adornment membership.
    void CalculateMapPosition(Node* parent, Node* after, Node* next, double& x, double& y) override;
    Node* PreceedsInMap(const Node* moving, double x, double y) const override;
    // A drop of the note and the selection: an alias when asked (before a duplicate), else a
    // duplicate, else a move, posted as one undoable action.
    void MoveTo(Node* parent, double x, double y, bool duplicate, bool alias,
                const NodeVector& selection) override;
    void MoveTo(Node* parent, Node* after, bool duplicate, bool alias,
                const NodeVector& selection) override;
    bool AboutToMove(Node*, Node*, double, double) override { return true; }
    bool JustMoved(bool reparented) override;
    void OnAddAction(Node* container) override;
    void PutOnAdornment(Node* adornment) override;
    void MoveOffAdornment(Node* adornment, int index) override;
    void AdornmentActions() override;
    int Do(NodeVector& found, bool) override;

    // Aliases hide and show with the note, and are told when it goes.
    const NodeVector& HiddenAliases() const;
    void AliasGone(AliasNode* alias) override;

    // The word profile: the text, then the name and the user string attributes. A note
    // edited through an alias is indexed as the original.
    void Index() override;
    // A run of edits indexes once, when it resumes.
    void SuspendIndexing() override;
    void ResumeIndexing() override;
    // Counts the words first when an edit made while changes accumulated left them waiting.
    Lynx* GetLynx() const override;

protected:
    // The note's aliases hide with it and show again with it.
    void WillHide(bool hide) override;
    void DidHide(bool hide) override;
    // Writes the identity the note has into "ID" and "Creator" on the note itself, leaving
    // its filing in the document's index alone.
    void WriteID();

private:
    // Initialised, then the father's and the adornments' "OnAdd" actions.
    void Finish();
    // Counts the words of the text, the name and the user texts afresh.
    void CountWords();
    // The values of the counted user attributes the note has, in the definitions' order.
    void UserValues(const UserTextAttributes& counted, std::vector<const Value*>& values) const;

    // Made when the note first hides with aliases: most notes never do.
    std::unique_ptr<NodeVector> mHiddenAliases;
    // Made when the note is first indexed.
    std::unique_ptr<Lynx> mLynx;
    bool mIndexing = true;
    // Words waiting to be counted when the profile is first read.
    bool mIndexWaiting = false;
};
