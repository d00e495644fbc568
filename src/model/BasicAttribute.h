#pragma once
// The stored attribute kinds: a basic attribute keeps its values in the notes and owns its
// default; a read-only one refuses writes; a cached one computes a whole number afresh on
// every request and keeps the last answer; the null attribute stands for any undefined name.

#include "model/Attribute.h"

class BasicAttribute : public Attribute {
public:
    // The default follows the type: false, never, 0, or else the empty string.
    BasicAttribute(const std::string& name, Attribute* parent, bool editable, int type);
    ~BasicAttribute() override;

    const Value* ValueFor(const Node* note) const override;
    const Value* ImmediateValue(const Node* note) const override;
    void Set(Node* note, const Value* value) const override;
    void Remove(Node* note) const override;
    using Attribute::SetDefault;
    void SetDefault(const Value* value) override;
    const Value* GetDefaultValue(const Node* note) const override;
    const Value* GetTheDefaultValue() const override { return mDefault; }
    // The default while no note holds a value; kinds that answer in their own way are asked
    // note by note.
    const Value* ValueForEveryNote() const override;
    // Numbers new notes and gives them their own copy of a dated default.
    void NewlyCreated(Node* note) override;
    bool CaresForNewNotes() const override;

protected:
    // Replaces the kept default, releasing the old one.
    void KeepDefault(const Value* value) const;

private:
    mutable const Value* mDefault = nullptr;
};

class ReadOnlyAttribute : public BasicAttribute {
public:
    using BasicAttribute::BasicAttribute;

    // Nothing is changed; the value handed in is released.
    void Set(Node* note, const Value* value) const override;
    void Remove(Node* note) const override;
};

class CachedAttribute : public ReadOnlyAttribute {
public:
    using ReadOnlyAttribute::ReadOnlyAttribute;
    ~CachedAttribute() override;

    // Valid until the next request.
    const Value* ValueFor(const Node* note) const override;
    void Changed() const override;

    virtual SInt32 DoGetValue(const Node* note) const;

private:
    mutable const Value* mLast = nullptr;
};

class NullAttribute : public ReadOnlyAttribute {
public:
    NullAttribute(const std::string& name, Attribute* parent);

    bool IsValid() const override { return false; }
};
