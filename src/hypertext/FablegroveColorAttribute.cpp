/*
 * Keeps a note's colour keywords exclusive and its "Color" in step with them.
 * FablegroveColorAttributes::Set gives each colour attribute the full set, itself included;
 * setting a true value then strips that whole set from the note before storing its own entry. The
 * set is not owned, so a dying attribute has its siblings forget it.
 */
#include "hypertext/FablegroveColorAttribute.h"

#include "model/Node.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "toolbox/framework/LException.h"

FablegroveColorAttribute::FablegroveColorAttribute(const std::string& name, Attribute* category,
                                                   const RGBColor& colour)
    : BasicAttribute(name, category, false, Value::kString), mColour(colour) {}

FablegroveColorAttribute::~FablegroveColorAttribute() {
    // Siblings destroyed earlier have already erased themselves from this set, so the pointers
    // left in it are live. Its own entry is harmless, as Deleting ignores it.
    for (Attribute* sibling : std::set<Attribute*>(mColours)) {
        if (auto* colour = dynamic_cast<FablegroveColorAttribute*>(sibling))
            colour->Deleting(this);
    }
}

void FablegroveColorAttribute::Set(Node* note, const Value* value) const {
    if (note == nullptr) {
        if (value)
            value->Delete();
        Throw_(err_AssertFailed);
    }
    // This must come before DoSet: the set includes this attribute, so clearing later would remove
    // the value just stored. A zero value is stored without clearing the others.
    if (value && value->AsLong() != 0)
        RemoveColorsFrom(note);
    // A note keeps no empty entry.
    if (value)
        note->DoSet(this, value);
    note->Set("Color", Value::ForColor(PColor(mColour)));
}

void FablegroveColorAttribute::Remove(Node* note) const {
    ThrowIf_(note == nullptr);
    note->DoRemove(this);
    // What the concrete notes' colour setter stores for black.
    note->Set("Color", Value::ForColor(PColor::Black()));
}

void FablegroveColorAttribute::Deleting(Attribute* sibling) {
    if (sibling != this)
        mColours.erase(sibling);
}

bool FablegroveColorAttribute::HasColor(const RGBColor& colour) const {
    return colour.red == mColour.red && colour.green == mColour.green &&
           colour.blue == mColour.blue;
}

void FablegroveColorAttribute::RemoveColorsFrom(Node* note) const {
    // DoRemove takes away just the entry; Remove would also paint the note black for each colour.
    for (Attribute* colour : mColours)
        note->DoRemove(colour);
}

void FablegroveColorAttributes::Set(const std::set<Attribute*>& colours) {
    for (Attribute* a : colours) {
        Add(a);
        if (auto* colour = dynamic_cast<FablegroveColorAttribute*>(a))
            colour->SetColors(colours);
    }
}

FablegroveColorAttribute* FablegroveColorAttributes::Find(const PColor& colour) const {
    for (Attribute* a : *this) {
        auto* attribute = dynamic_cast<FablegroveColorAttribute*>(a);
        if (attribute && attribute->HasColor(colour.GetRGBColor()))
            return attribute;
    }
    return nullptr;
}
