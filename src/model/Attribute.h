#pragma once
// An attribute definition: a name, a type code, a default value and the settings that value
// lookup, the editor and change reporting obey. Categories are attributes with children.

#include <set>
#include <string>
#include <vector>

class Node;
class Value;

class Attribute {
public:
    Attribute(const std::string& name, Attribute* category, bool editable, int type);
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;
    virtual ~Attribute();

    virtual const std::string& GetName() const { return mName; }
    virtual int GetType() const { return mType; }
    virtual bool IsEditable() const { return mEditable; }
    virtual bool IsValid() const { return true; }
    virtual bool IsAttributeCategory() const { return !mChildren.empty() || mIsCategory; }
    virtual void MakeCategory() { mIsCategory = true; }
    // Whether the attribute lies under the root category "User".
    virtual bool IsUserAttribute() const;
    virtual bool IsSet() const { return mType == kSetType; }
    virtual bool IsHidden() const { return !mVisible; }
    virtual void VisibleInEditor(bool on) { mVisible = on; }
    virtual bool CanInherit() const { return mCanInherit; }
    virtual void CanInherit(bool on) { mCanInherit = on; }
    virtual unsigned long Changes() const { return mChanges; }
    virtual void Changes(unsigned long flags) { mChanges = flags; }
    virtual Attribute* Category() const { return mCategory; }
    virtual const std::vector<Attribute*>& Children() const { return mChildren; }

    // The value the note has: its own, else its prototype's, else the default.
    virtual const Value* ValueFor(const Node* note) const;
    virtual const Value* GetDefaultValue(const Node* note) const;
    // Takes over the value.
    virtual void SetDefault(Value* value);
    virtual void SetDefault(const std::string& text);
    // Stores the note's own value; takes over the value. Answers false when refused.
    virtual bool Set(Node* note, Value* value) const;
    virtual void Remove(Node* note) const;

    static constexpr int kStringType = 0;
    static constexpr int kNumberType = 2;
    static constexpr int kBooleanType = 4;
    static constexpr int kDateType = 5;
    static constexpr int kSetType = 8;

private:
    std::string mName;
    Attribute* mCategory;
    std::vector<Attribute*> mChildren;
    bool mEditable;
    int mType;
    bool mVisible = true;
    bool mCanInherit = true;
    bool mIsCategory = false;
    unsigned long mChanges = 0;
    Value* mDefault;
};

// The attribute that stands for every undefined name: its reads give its default and it
// refuses every value.
class NullAttribute : public Attribute {
public:
    NullAttribute() : Attribute("NoSuchAttribute", nullptr, false, kStringType) {}
    bool IsValid() const override { return false; }
    bool Set(Node* note, Value* value) const override;
    void Remove(Node*) const override {}
};
