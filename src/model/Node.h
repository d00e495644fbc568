#pragma once
// A note: a node of the document's note tree holding its own attribute values and its
// identity, and the end of links. Everything that reads or writes a note's values, name or
// place, moves, hides or re-homes it, or reports that it changed goes through here.

#include "foundation/Tree.h"
#include "model/AliasList.h"
#include "model/Attribute.h"
#include "model/Linked.h"
#include "model/NodeID.h"
#include "model/ValueTable.h"
#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AliasNode;
class ChangeHolder;
class LAction;
class Content;
class PColor;
class SMenu;
class FgvCellStruct;
class TextSpan;
class UnicodeString;
class Hypertext;
class HypertextView;
class Prefs;
class ScriptingPolicy;
class SFile;
class SoundPolicy;
class LAction;
class Link;
class LinkBundle;
class Lynx;
class NodeVector;
class Value;

class Node : public TTree<Node*>, public Linked {
public:
    using ValueMap = ValueTable;

    // Change flag bits.
    static constexpr unsigned long kChangeNote = 1;
    static constexpr unsigned long kChangeChildren = 2;
    static constexpr unsigned long kChangeText = 4;
    static constexpr unsigned long kChangeSelection = 16;
    static constexpr unsigned long kChangeLinks = 32;
    static constexpr unsigned long kChangeHidden = 64;
    static constexpr unsigned long kChangeSound = 128;
    static constexpr unsigned long kChangeDefinitions = 256;
    static constexpr unsigned long kChangeGeometry = 512;
    // One of the note's own values changed; the definitions stand. What it can move is what
    // a change of the note can: its place among its siblings, the containers above it, its
    // own children's order, and the same for the notes standing for it or inheriting from it.
    static constexpr unsigned long kChangeValue = 1024;

    static const std::string kEntryScript;
    static const std::string kExitScript;

    // The bytes at the start of a note that hiding and showing it read and write of the note
    // itself: what a walk over many notes asks for ahead.
    static constexpr std::size_t kBusyBytes = 144;

    explicit Node(Hypertext* hypertext);
    Node(const char* name, Node* parent, Node* after, double x, double y);
    // A note at the top left of its place, to be filled from a file: the file gives its name,
    // number, place and dates, so none are set, filed or stamped yet. Made in a change batch
    // it joins the document's index only when FiledAsRead is called; otherwise at once.
    struct FromFile {};
    Node(Node* parent, Node* after, FromFile);
    // A note made from a file is filed under the number it was given, with the name, place
    // and dates the file did not give set as a new note's are: empty, at the origin, now.
    struct ReadNames {
        const Attribute* name;
        const Attribute* created;
        const Attribute* modified;
        const Attribute* x;
        const Attribute* y;
    };
    void FiledAsRead(const ReadNames& names);
    // A copy of one note, not of its children, with a fresh identity and a copy's name; with
    // links, also clones of the links that start at the source, prototype links excepted.
    Node(const Node& source, bool withLinks);
    // A note of the document made from a sibling-format note record; it is not indexed or
    // placed in the tree, and its text blocks are not read.
    Node(Hypertext* hypertext, const FgvCellStruct* record);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    static Node* Create(Hypertext* hypertext) { return new Node(hypertext); }
    static Node* Create(const char* name, Node* parent, Node* after, double x, double y) {
        return new Node(name, parent, after, x, y);
    }
    static Node* Create(Hypertext* hypertext, const FgvCellStruct* record) {
        return new Node(hypertext, record);
    }

    // Copying.
    virtual Node* Clone(bool withLinks) const { return new Node(*this, withLinks); }
    // "x" gives "x copy", "x copy" gives "x copy 1", "x copy n" gives "x copy n+1".
    static std::string MakeNameForCopy(const std::string& name);
    // The other note's own values of the attributes that are neither hidden nor inherited,
    // written out and read back in the attribute's type.
    virtual void CopyAttributesFrom(const Node& other);

    // Document access.
    Hypertext* GetHypertext() const override { return mHypertext; }
    virtual ChangeHolder* GetChangeHolder() const;
    // The document's preferences; none without a document.
    virtual Prefs* GetPreferences() const;
    bool CanEdit() const override;
    virtual void ValidateHypertext() const;
    virtual Node* FindNodeNamed(const std::string& name) const;

    // Identity.
    virtual const NodeID& GetID() const { return mID; }
    unsigned long GetFablegroveID() const override { return mID.GetID(); }
    virtual const std::string& GetFablegroveCreator() const { return mID.GetCreator(); }
    std::string Creator() const override { return mID.GetCreator(); }
    virtual void SetID(unsigned long number, const std::string& creator);
    virtual void SetID(const NodeID& id) { SetID(id.GetID(), id.GetCreator()); }
    virtual bool equal(const Node& other) const;
    virtual bool equal(unsigned long number, const std::string& creator) const;
    virtual bool operator==(const Node& other) const { return equal(other); }

    // Attributes and values.
    virtual Attribute* GetAttribute(const std::string& name) const;
    virtual bool HasAttribute(const std::string& name) const;
    virtual const Value* Get(const Attribute* a) const;
    virtual const Value* Get(const std::string& name) const;
    virtual std::string GetString(const std::string& name) const;
    virtual std::string GetShortString(const std::string& name) const;
    virtual double GetDouble(const std::string& name) const;
    virtual long GetLong(const std::string& name) const;
    // Through prototypes and the default, as Get; 0 without a value.
    virtual long GetLong(const Attribute* a) const;
    virtual unsigned long GetUnsignedLong(const std::string& name) const;
    virtual bool GetBoolean(const std::string& name) const;
    virtual long long GetDate(const std::string& name) const;
    // The value in its export form; the format matters for dates.
    virtual std::string GetExportString(const Attribute* a, const std::string& format) const;
    virtual std::string GetExportString(const std::string& name, const std::string& format) const;
    // The file a file value names; an empty file for any other value.
    virtual SFile GetFile(const std::string& name) const;
    // The attribute's default value for this note, as text.
    virtual std::string GetDefaultAsString(const std::string& name) const;
    virtual bool GetDefaultAsBoolean(const std::string& name) const;
    // The note's value of the attribute, read as an expression and evaluated for the other
    // note; empty for no other note or an empty expression.
    virtual std::string EvaluateActionFor(const std::string& name, const Node* other) const;
    virtual long long Created() const { return GetDate("Created"); }
    virtual long long Modified() const { return GetDate("Modified"); }
    // "Modified" becomes now, by the clock that stamps "Created", and never before "Created".
    void StampModified();
    // The setters take over the value handed to them.
    virtual void Set(const Attribute* a, const Value* v);
    virtual void Set(const Attribute* a, const std::string& text);
    virtual void Set(const std::string& name, const Value* v);
    virtual void Set(const std::string& name, const std::string& text) override;
    virtual void Set(const char* name, const std::string& text) { Set(std::string(name), text); }
    virtual void Set(const char* name, const Value* v) { Set(std::string(name), v); }
    virtual void SetSet(const std::string& name, const std::string& text);
    virtual void SetDouble(const std::string& name, double d);
    virtual void SetLong(const std::string& name, long n);
    virtual void SetUnsigned(const std::string& name, unsigned long n);
    virtual void SetBoolean(const std::string& name, bool b);
    virtual void Remove(const Attribute* a);
    virtual void Remove(const std::string& name);
    virtual bool HasImmediate(const Attribute* a) const;
    virtual bool HasImmediate(const std::string& name) const;
    virtual bool UsesDefault(const Attribute* a) const;
    virtual bool UsesDefault(const std::string& name) const {
        return UsesDefault(GetAttribute(name));
    }
    virtual const ValueMap& Properties() const { return mValues; }
    // Whether an own value goes into the document file.
    virtual bool NeedToWrite(const ValueMap::value_type& entry) const;
    // The storage steps under the attribute definitions.
    virtual const Value* DoGet(const Attribute* a) const;
    virtual void DoSet(const Attribute* a, const Value* v);
    virtual void DoRemove(const Attribute* a);

    // Keywords: boolean attributes held as 1.
    virtual bool HasKeyword(const std::string& name) const;
    virtual bool HasKeyword(const Attribute* a) const;
    virtual bool AddKeyword(const std::string& name);
    virtual bool AddKeyword(const Attribute* a);
    virtual bool RemoveKeyword(const std::string& name);
    virtual bool RemoveKeyword(const Attribute* a);

    // Change reporting.
    void Changed(unsigned long flags) override;
    void Changed(const Attribute* a) override;
    virtual void ChangedAttribute(const std::string& name);
    // Asks the document to update its agents at once.
    virtual void UpdateAgentsNow();

    // Names.
    virtual Attribute* NameAttribute() const;
    std::string Name() const override;
    // The note's display expression evaluated for it, or its name when that is empty.
    virtual std::string DisplayName() const;
    virtual bool IsUntitled() const;
    virtual void SetName(const std::string& name);
    virtual Node* FindChildNamed(const std::string& name) const;
    // A name made from a text: at most 23 characters as they are, otherwise whole words
    // within 24 characters followed by "...".
    static std::string MakeName(const std::string& text);
    virtual std::string MakeName() const { return MakeName(GetText()); }
    virtual void SetNameFromText() { SetName(MakeName()); }

    // Text, held in the note's content.
    virtual Content* GetContent() { return mContent.get(); }
    virtual const Content* GetContent() const { return mContent.get(); }
    virtual std::string GetText() const;
    virtual UnicodeString GetUnicodeText() const;
    virtual long UnicodeTextSize() const;
    virtual long TextSize() const;
    // A hidden note has no text.
    virtual bool HasText() const;
    virtual void SetText(const std::string& text);
    virtual void AppendText(const std::string& text);
    virtual void SetRTF(Handle rtf);
    // Mac Roman text with a style scrap and, optionally, its RTF form.
    virtual void SetText(Handle text, Handle styles, Handle rtf);
    // A text view writes the note back: its text, style scrap and embedded objects.
    virtual void Inscribe(Handle text, Handle styles, Handle soup, double scale);
    virtual void SetSoup(Handle soup, double scale);
    // Moves the text-link anchors that lie past pictures back by delta for each, once after
    // the text views asked for it.
    virtual void RestoreLinks(int delta);
    // Keeps the RTF form only; nothing is reported.
    virtual void SetRTF(const std::string& rtf);
    virtual std::string GetRTF() const;
    virtual void SetStrike(const std::vector<TextSpan>& spans);
    virtual void ForPicture(Handle picture);
    virtual UInt16 CountPictures() const;
    // The words of the text as the note's open text window holds it, typing included;
    // without one, of the stored text.
    virtual long WordCount() const;
    // The open text window of the note: its note window (view kind 5), else the explorer
    // (kind 203) while it shows the note; none otherwise.
    virtual HypertextView* TextWindow() const;
    virtual long RecursiveWordCount() const;
    // Whether the text holds the target: never for a null target, always for an empty one.
    virtual bool Find(const char* target, long& position, bool caseSensitive) const;
    static void downcase(std::string& text);

    // Tree and structure.
    virtual Node* begin() const;
    virtual Node* end() const { return nullptr; }
    virtual int SiblingOrder() const { return 1 + CountElderSiblings(); }
    // "/" and each name from the top level down, each followed by "/"; "/" for the root.
    virtual std::string PathName() const;
    // The sibling positions from the top level down, joined by "."; empty for the root.
    virtual std::string GetSectionNumber() const;
    virtual NodeVector Children() const;
    virtual NodeVector Adornments() const;
    virtual NodeVector Siblings() const;
    virtual bool IsContainer() const;
    virtual bool CanReceiveChildren() const { return true; }
    virtual bool AcceptsDrop(const Node*) const { return true; }
    virtual void SetOutlineOrder(unsigned long n) { mOutlineOrder = n; }
    virtual unsigned long GetOutlineOrder() const { return mOutlineOrder; }
    virtual void NeedsUpdate(bool on) { mNeedsUpdate = on; }
    virtual bool NeedsUpdate() const { return mNeedsUpdate; }
    virtual void LinksNeedToBeRestored(bool on) { mLinksNeedRestoring = on; }
    bool IsHidden() const override { return mHidden; }
    virtual bool IsSeparator() const;
    virtual bool IsTemplate() const { return GetBoolean("IsTemplate"); }
    virtual bool CanBePrototype() const;

    // Sound and script, owned by the note.
    // A note starts with empty policies, made when first asked for.
    virtual SoundPolicy* GetSoundPolicy() const;
    // Takes the policy over; the one it replaces is deleted.
    virtual void SetSoundPolicy(SoundPolicy* policy);
    virtual ScriptingPolicy* GetScriptingPolicy() const;
    virtual void SetScriptingPolicy(ScriptingPolicy* policy);

    // Selection.
    virtual bool IsSelected() const;
    virtual void Select() { Select(false); }
    virtual void Select(bool extend);
    virtual void ToggleSelection();

    // Hooks that the concrete notes replace.
    // The value the note inherits through its prototypes; none here.
    virtual const Value* InheritFromPrototype(const Attribute*) const { return nullptr; }
    virtual const Value* InheritFromPrototype(const std::string& name) const {
        return InheritFromPrototype(GetAttribute(name));
    }
    // The note's own value, never inherited.
    virtual const Value* DoGetImmediate(const Attribute* a) const;
    // What the document counts of this note towards its use of prototypes.
    int CountedPrototypeUses() const { return mPrototypeUses; }
    void CountedPrototypeUses(int uses) { mPrototypeUses = static_cast<unsigned char>(uses); }
    // Whether the document counts this note among those holding a link to a prototype.
    bool CountedAsHeir() const { return mCountedAsHeir; }
    void CountedAsHeir(bool counted) { mCountedAsHeir = counted; }
    // Whether the note was ever given a prototype mark of its own; one never given any holds
    // none, and counting it reads none of its values.
    bool MayHoldPrototypeMark() const { return mMayHoldMark; }
    // The note's mark or prototype changed: the document counts it again.
    void PrototypeUseChanged();
    // The note holds a "Rule" value of its own.
    bool HoldsRule() const;
    virtual Node* GetPrototype() const { return nullptr; }
    // Whether a link names a prototype of this note, shown or hidden.
    virtual bool HoldsPrototypeLink() const { return false; }
    virtual bool CanBePrototype(Node*) const { return false; }
    virtual void SetPrototype(Node*, bool) {}
    virtual void SetPrototypeCache(const Link*) {}
    virtual void ClearPrototypeCache() {}
    virtual bool IsAliasFor(const Node*) const { return false; }
    virtual bool CanBeAliased() const { return true; }
    virtual Attribute* SortAttribute() const { return GetAttribute(GetString("Sort")); }
    virtual bool SortNow() { return false; }
    virtual int Do(NodeVector&, bool) { return 0; }
    // Whether the note's background work is finished; an agent may need several calls.
    virtual bool HasBeenDone() const { return true; }
    virtual void OnAddAction(Node*) {}
    virtual void AdornmentActions() {}
    virtual void PutOnAdornment(Node*) {}
    virtual void MoveOffAdornment(Node*, int) {}
    virtual void Cleanup() {}
    virtual void Initialize() {}
    virtual bool CanExportChildren() const { return true; }
    virtual bool IsExportable() const { return true; }
    virtual bool CanBeExported() const { return IsExportable(); }
    // Hands an undoable action to the document, which performs it and owns it; without a
    // document the action is performed once and dropped.
    virtual void PostAction(LAction* action);
    virtual void CanForward(bool) {}
    virtual bool CanForward() const { return false; }
    // A file name made of the name's plain ASCII characters.
    virtual std::string DefaultFileName() const;
    virtual std::string ExportFileName() const { return DefaultFileName(); }
    Linked* GetOriginal() override { return this; }
    const Linked* GetOriginal() const override { return this; }
    virtual Node* Original() { return this; }
    virtual const Node* Original() const { return this; }
    virtual bool IsAlias() const { return false; }
    // The aliases that stand for this note, which are told when it goes.
    std::vector<AliasNode*> Aliases() const;
    bool HasAliases() const { return !mAliases.Empty(); }
    void AliasMade(AliasNode* alias);
    virtual void AliasGone(AliasNode* alias);
    virtual bool IsAdornment() const { return false; }
    virtual bool IsAgent() const { return false; }
    virtual bool IsLocked() const { return false; }
    virtual bool IsSticky() const { return false; }
    // The word profile of the note's texts; plain notes keep none.
    virtual void Index() {}
    virtual void SuspendIndexing() {}
    virtual void ResumeIndexing() {}
    virtual Lynx* GetLynx() const { return nullptr; }
    virtual bool AboutToMove(Node*, Node*, double, double) { return true; }
    virtual bool JustMoved(bool) { return true; }
    bool IsDestinationOfWebLink() const override { return IsRoot(); }
    bool CanLink() const override { return true; }
    Node* LinkedNote() override { return this; }

    // Links: the visible links from and to the note, in priority order.
    virtual LinkBundle OutboundLinks() const;
    virtual LinkBundle InboundLinks() const;
    virtual bool HasTextLinks() const;

    // Placement on the map.
    static double Grid(double v);
    virtual void GetPosition(double& x, double& y) const;
    virtual void SetPosition(double x, double y);
    virtual double GetWidth() const { return 2.0; }
    virtual double GetHeight() const { return 1.0; }
    virtual int ComparePosition(double x, double y) const;
    virtual bool IsBefore(double x, double y) const;
    virtual bool IsBefore(const Node* other) const;
    virtual Node* PreceedsInMap(const Node* moving, double x, double y) const;
    virtual void GetMapBounds(double& left, double& top, double& right, double& bottom) const;
    virtual void CalculateMapPosition(Node* parent, Node* after, Node* next, double& x, double& y);
    virtual void FindAPlaceNear(const Node* before, const Node* after, double& x, double& y);
    virtual void ChoosePositionNear(double& x, double& y);
    virtual void AvoidCollision(const Node* container, double& x, double& y);
    virtual bool OnAdornment(const Node* adornment) const;
    virtual NodeVector OnAdornments() const;
    virtual NodeVector SmartAdornments() const;

    // Moving, hiding and re-homing.
    // Requests of the user interface, posted as undoable actions; the selection and `alias`
    // serve the concrete notes.
    virtual void MoveTo(Node* parent, double x, double y, bool duplicate, bool alias,
                        const NodeVector& selection);
    virtual void MoveTo(Node* parent, Node* after, bool duplicate, bool alias,
                        const NodeVector& selection);
    virtual void DoMoveTo(Node* parent, Node* after);
    virtual void DoMoveTo(Node* parent, double x, double y);
    virtual void DoMoveToInternal(Node* parent, Node* after, double x, double y);
    virtual void SetHypertext(Hypertext* hypertext);
    void Hide(bool hide) override;
    // Hides or shows the note and its subtree, each note reported after its children.
    virtual void DoHide(bool hide);
    virtual bool CanBeDeleted() const;
    // The user renames the note, posted as an undoable action; nothing for the root or when
    // the document cannot be edited. The flag means something to the concrete notes only.
    virtual void Rename(bool flag);

    // Appearance, from the document's preferences and a few of the note's attributes.
    virtual PColor GetColor(const std::string& name) const;
    virtual PColor GetColor() const;
    virtual PColor TranslateColor(const std::string& name) const;
    // Held as the keyword of the sibling format's colour attribute for it, or else "black";
    // the note's other colour keywords stay.
    virtual void SetColor(const PColor& c);
    // Colour text means nothing to a plain note.
    virtual void SetColor(const std::string&) {}
    virtual PColor GetOutlineColor() const;
    virtual PColor GetOutlineTextColor() const;
    virtual PColor GetOutlineBackgroundColor() const;
    virtual PColor GetBorderColor() const;
    virtual RGBColor TextColor() const;
    virtual void GetTextColors(PColor& text, PColor& background) const;
    virtual std::string TextFont() const;
    virtual int TextFontNumber() const;
    virtual long TextFontSize() const;
    virtual int NameFont() const;
    virtual int MapBodyFontSize(double width) const;
    virtual int OutlineTextSize(int base) const;
    virtual int MapTextSize(int base) const;
    // One plain run in the text font and colour over the whole text.
    virtual void PlainStyle();
    virtual int Justification() const;
    virtual void SetJustification(int j);
    virtual void ToggleBold();
    virtual void ToggleStrike();
    virtual bool OpenTextImmediately() const;
    virtual Rect GetWindowPosition() const;
    virtual void SetWindowPosition(const Rect& r);
    // "normal", a separator, then the distinct values the attribute takes in the document,
    // which the list receives in item order as Mac Roman text cut for the menu; `whole`, when
    // given, receives each value as it is, UTF-8.
    virtual void BuildValueMenu(SMenu* menu, const Attribute* a, std::vector<std::string>& values,
                                std::vector<std::string>* whole = nullptr) const;

    // Export.
    virtual std::string XMLKind() const { return "item"; }
    virtual std::string ToXML() const { return std::string(); }
    virtual std::string OpenParagraphMarkup(int, char) const { return "<p>"; }
    virtual std::string CloseParagraphMarkup(int, char) const { return "</p>"; }
    virtual std::string GetHTMLExtension() const;
    virtual std::string FileName() const { return ExportFileName() + GetHTMLExtension(); }

protected:
    // As each note of a subtree that is hidden or shown is reached, and once its subtree is
    // done.
    virtual void WillHide(bool) {}
    virtual void DidHide(bool) {}
    // An adornment that joins a container marks it, so that containers without any are
    // never searched for the adornments a note lies on. A class that answers as an
    // adornment marks its father from its constructor, where placing it could not yet ask.
    void Adopted() override;
    void MarkFatherAsHoldingAdornments();

private:
    // The writer asks for the script without making a policy for each note it writes.
    friend class LarchWriter;
    const ScriptingPolicy* ScriptingPolicyIfMade() const { return mScript.get(); }
    // The document's index keeps the note's place in the list of all notes on the note.
    friend class NodeIndex;
    // A selection counts itself on each note it holds.
    friend class LarchSelectionPolicy;

    void Initialize(Hypertext* hypertext);
    // This note alone joins the document.
    void ReHome(Hypertext* hypertext);
    // The steps of hiding for this note alone.
    void HideOne(bool hide);
    void HiddenOne(bool hide);
    void StampTimes();
    // Without `place` the note keeps the place it has.
    void MoveInto(Node* parent, Node* after, double x, double y, bool place);

    Hypertext* mHypertext;

    // What hiding and showing a note, and a change set entering it, read and write of the
    // note itself comes first, beside the tree's links: a large batch then touches as few of
    // each note's lines as it can, and a walk asks ahead for those alone (kBusyBytes).
    // Whether a policy was handed over, so that none handed over stays none.
    bool mSoundGiven = false;
    bool mScriptGiven = false;
    bool mNeedsUpdate = false;
    bool mHidden = false;
    bool mLinksNeedRestoring = false;
    // Lets the hiding report through although the hidden flag is already set.
    bool mReportingHidden = false;
    // Set once an adornment has been among the sons; never cleared, so it may overstate.
    bool mMayHoldAdornments = false;
    unsigned char mPrototypeUses = 0;
    bool mCountedAsHeir = false;
    bool mMayHoldMark = false;

    // How many selections hold the note, or kManySelections for good once too many to count:
    // a note that none holds is known to be unselected without searching a selection's table.
    // A selection destroyed while holding notes leaves its count on them, which only costs a
    // search.
    static constexpr unsigned char kManySelections = 255;
    unsigned char mSelections = 0;

    // The note's place in its document's list of all notes, read and written by that
    // document's index alone, so that hiding and showing a note touch no table. Two values
    // at the top say the note is not in the list: kIndexUnknown while the index holds no
    // record of the note at all, kIndexUnlisted while it does (a hidden note).
    static constexpr std::uint32_t kIndexUnknown = ~std::uint32_t(0);
    static constexpr std::uint32_t kIndexUnlisted = kIndexUnknown - 1;
    std::uint32_t mIndexPlace = kIndexUnknown;

    // The change set that last entered the note, by its serial, and the note's place in that
    // set's entries; the set checks both before it believes them.
    friend class Change;
    mutable std::uint16_t mChangeSerial = 0;
    mutable std::uint32_t mChangePlace = 0;

protected:
    // The link that gives the note its prototype, kept by the concrete note; held here, among
    // what hiding reads, since each note hidden or shown is counted as an heir or not.
    const Link* mPrototypeLink = nullptr;

private:
    AliasList mAliases;
    ValueMap mValues;
    NodeID mID;

    // What a batch of hiding leaves alone.
    std::unique_ptr<Content> mContent;
    mutable std::unique_ptr<SoundPolicy> mSound;
    mutable std::unique_ptr<ScriptingPolicy> mScript;
    unsigned long mOutlineOrder = 0;
};
