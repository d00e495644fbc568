#pragma once
// The colours of the sibling format's notes, one attribute each: setting one paints the note
// in its colour and clears the others of its set. The document keeps a bundle of them to find
// the attribute for a colour.

#include "hypertext/AttributeBundle.h"
#include "model/BasicAttribute.h"
#include "toolbox/framework/MacTypes.h"

#include <set>

class PColor;

class FablegroveColorAttribute : public BasicAttribute {
public:
    FablegroveColorAttribute(const std::string& name, Attribute* category, const RGBColor& colour);
    // Tells the siblings, so none keeps a pointer to this one.
    ~FablegroveColorAttribute() override;

    // A true value clears the other colours first; either way the note takes this colour.
    void Set(Node* note, const Value* value) const override;
    // The note keeps no value of this colour and turns black.
    void Remove(Node* note) const override;

    virtual void Deleting(Attribute* sibling);
    virtual bool HasColor(const RGBColor& colour) const;
    virtual void SetColors(const std::set<Attribute*>& colours) { mColours = colours; }

    void RemoveColorsFrom(Node* note) const;
    const RGBColor& GetColor() const { return mColour; }

private:
    std::set<Attribute*> mColours;
    RGBColor mColour;
};

class FablegroveColorAttributes : public AttributeBundle {
public:
    // Lists each attribute and hands each colour attribute the whole set.
    void Set(const std::set<Attribute*>& colours);
    // The first colour attribute of that colour, or none.
    FablegroveColorAttribute* Find(const PColor& colour) const;
};
