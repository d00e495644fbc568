#pragma once
// A note: a node of its document's note tree that holds its own attribute values, its
// identity, its sound and its script. Every read and write of a note's attributes and every
// report that it changed goes through here.
//
// Here: the values with their lookup, the identity, the policies and change reporting.

#include "foundation/Tree.h"
#include "model/Attribute.h"
#include "model/NodeID.h"

#include <map>
#include <memory>
#include <string>

class ChangeHolder;
class Hypertext;
class Prefs;
class ScriptingPolicy;
class SoundPolicy;
class Value;

class Node : public TTree<Node*> {
public:
    using ValueMap = std::map<const Attribute*, const Value*, AttributeComparator>;

    // A new note of the document, with a fresh identity, dated now, at the map's origin.
    explicit Node(Hypertext* hypertext);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Destroys the subtree and the note's values, and leaves the document.
    ~Node() override;

    static Node* Create(Hypertext* hypertext) { return new Node(hypertext); }

    // Identity.
    virtual const NodeID& GetID() const { return mID; }
    virtual UInt32 GetFablegroveID() const { return mID.GetID(); }
    virtual const std::string& GetFablegroveCreator() const { return mID.GetCreator(); }
    virtual std::string Creator() const { return mID.GetCreator(); }
    virtual void SetID(UInt32 number, const std::string& creator);
    virtual void SetID(const NodeID& id);
    // Seconds since 1904 of "Created" and "Modified".
    virtual SInt64 Created() const;
    virtual SInt64 Modified() const;

    // The document.
    virtual Hypertext* GetHypertext() const { return mHypertext; }
    virtual ChangeHolder* GetChangeHolder() const;
    virtual Prefs* GetPreferences() const;

    // Attributes by name: the registry's, one leading "$" removed; the null attribute for a
    // name not defined.
    virtual Attribute* GetAttribute(const std::string& name) const;
    virtual bool HasAttribute(const std::string& name) const;

    // The value the note has for the attribute: never none for a valid attribute; borrowed.
    virtual const Value* Get(const Attribute* attribute) const;
    virtual const Value* Get(const std::string& name) const;
    virtual std::string GetString(const std::string& name) const;
    virtual SInt32 GetLong(const std::string& name) const;
    virtual bool GetBoolean(const std::string& name) const;
    virtual double GetDouble(const std::string& name) const;
    virtual SInt64 GetDate(const std::string& name) const;

    // The setters take the value over.
    virtual void Set(Attribute* attribute, const Value* value);
    // The text read in the attribute's type; a null attribute raises 'nilP'.
    virtual void Set(Attribute* attribute, const std::string& text);
    // An undefined name gets a basic string attribute in the category "Fablegrove".
    virtual void Set(const std::string& name, const Value* value);
    virtual void Set(const std::string& name, const std::string& text);
    virtual void Set(const char* name, const std::string& text) { Set(std::string(name), text); }
    virtual void Remove(Attribute* attribute);
    virtual void Remove(const std::string& name);

    // The own value, else one inherited through a prototype; none otherwise.
    virtual const Value* DoGet(const Attribute* attribute) const;
    virtual const Value* DoGetImmediate(const Attribute* attribute) const;
    virtual const Value* InheritFromPrototype(const Attribute*) const { return nullptr; }
    // Stores the value, releasing the one it replaces, and reports the change.
    virtual void DoSet(const Attribute* attribute, const Value* value);
    virtual void DoRemove(const Attribute* attribute);
    virtual const ValueMap& Properties() const { return mValues; }

    // Change reporting: the document hears the note's changes unless it is hidden.
    virtual void Changed(unsigned long flags);
    virtual void Changed(const Attribute* attribute);

    virtual bool IsHidden() const { return mHidden; }
    virtual bool IsAlias() const { return false; }
    virtual Node* GetOriginal() { return this; }
    virtual const Node* GetOriginal() const { return this; }
    // Updates the note's word profile; plain notes keep none.
    virtual void Index() {}

    virtual SoundPolicy* GetSoundPolicy() const { return mSound.get(); }
    virtual void SetSoundPolicy(SoundPolicy* policy);
    virtual ScriptingPolicy* GetScriptingPolicy() const { return mScript.get(); }
    virtual void SetScriptingPolicy(ScriptingPolicy* policy);

    static const std::string kEntryScript;
    static const std::string kExitScript;

private:
    Hypertext* mHypertext; // not owned
    ValueMap mValues;
    NodeID mID;
    std::unique_ptr<SoundPolicy> mSound;
    std::unique_ptr<ScriptingPolicy> mScript;
    bool mHidden = false;
};
