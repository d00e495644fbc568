#pragma once
// The ordered list of notes passed around the program (selections, query results, the notes
// an action works on), with the questions editors ask of a selection. It owns no note.

#include <string>
#include <vector>

class Linked;
class Node;
class PColor;

class NodeVector {
public:
    NodeVector() = default;
    explicit NodeVector(std::vector<Node*> notes) : mNotes(std::move(notes)) {}
    NodeVector(const NodeVector&) = default;
    NodeVector& operator=(const NodeVector&) = default;
    virtual ~NodeVector() = default;

    virtual bool Has(const Linked* end) const;
    virtual void Add(Node* note) { mNotes.push_back(note); }
    virtual int GetCount() const { return int(mNotes.size()); }
    virtual bool empty() const { return mNotes.empty(); }
    virtual void clear() { mNotes.clear(); }
    virtual int size() const { return int(mNotes.size()); }
    // Removes every entry of the note.
    virtual void Remove(const Node* note);
    virtual NodeVector RemoveAliases() const;
    virtual NodeVector RemoveAdornments() const;
    virtual bool OnlyAdornments() const;
    // Some notes, and every one of them may be deleted.
    virtual bool AllCanBeDeleted() const;
    // Raise std::out_of_range outside 0 .. size() - 1.
    virtual Node* at(int i) const;
    virtual Node* operator[](int i) const { return at(i); }
    virtual void push_back(Node* note) { mNotes.push_back(note); }
    // Puts the note first.
    virtual void Insert(Node* note);
    // Appends the notes of the other list that this one lacks.
    virtual NodeVector Append(const NodeVector& other);
    virtual NodeVector Unlocked() const;
    virtual std::string SharedValue(const std::string& name) const;
    virtual std::string ColorOf(const std::string& name) const { return SharedValue(name); }
    virtual long SharedNumber(const std::string& name) const;
    // 0 all false, 1 all true, 2 mixed.
    virtual int SharedBoolean(const std::string& name) const;
    // Mid grey when two notes differ or there are none.
    virtual PColor SharedColor(const std::string& name) const;
    // True, with the prototype's short text, when every note inherits the very same value
    // of the attribute from its prototype.
    virtual bool GetCommonInheritedValueAsString(const std::string& name, std::string& text) const;
    // One line a note, indented by tabs below the shallowest note, each ended by a return.
    virtual std::string TitleListUnicode() const;
    // The same lines in Mac Roman, for the platform's text flavour.
    virtual std::string TitleList() const;
    // Sets the value on every note inside one change batch.
    virtual void Set(const std::string& name, const std::string& text);
    virtual bool SameParent() const;
    virtual bool AgentsAndContainers() const;
    // The n newest notes by "Created" (all for 0), newest first; notes without a date first.
    virtual NodeVector Newest(int n) const;
    virtual NodeVector MostRecentlyModified(int n) const;
    virtual bool operator==(const NodeVector& other) const { return mNotes == other.mNotes; }

    std::vector<Node*>& GetList() { return mNotes; }
    const std::vector<Node*>& GetList() const { return mNotes; }
    std::vector<Node*>::const_iterator begin() const { return mNotes.begin(); }
    std::vector<Node*>::const_iterator end() const { return mNotes.end(); }

    static bool CreateComparator(const Node* a, const Node* b);
    static bool ModifiedComparator(const Node* a, const Node* b);

private:
    NodeVector FirstBy(int n, bool (*comparator)(const Node*, const Node*)) const;

    std::vector<Node*> mNotes;
};

// A plain list of read-only notes.
class ConstNodeVector {
public:
    ConstNodeVector() = default;
    ConstNodeVector(const ConstNodeVector&) = default;
    virtual ~ConstNodeVector() = default;

    virtual void AddItem(const Node* note) { mNotes.push_back(note); }
    virtual void push_back(const Node* note) { mNotes.push_back(note); }
    virtual const Node* at(int i) const { return mNotes.at(std::size_t(i)); }
    virtual const Node* operator[](int i) const { return at(i); }
    virtual bool empty() const { return mNotes.empty(); }
    virtual void clear() { mNotes.clear(); }
    virtual int size() const { return int(mNotes.size()); }

private:
    std::vector<const Node*> mNotes;
};
