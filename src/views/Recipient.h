/*
 * Gives a drop target a pair of overloads for the kinds of drag, all refusing by default. A pane
 * derives from it and overrides just the kinds it wants; the static type of the drag pointer
 * selects the overload, so no kind has to be tested at run time.
 */
#pragma once
// A pane that takes dropped items: one question and one answer per kind of item, each
// refusing unless the pane takes that kind. The readers call the operation of their own kind.

#include "toolbox/display/DragReference.h"

// Declarations are enough, since drags are passed only by pointer; a class that looks inside one
// needs its full definition.
class AttributeDrag;
class AttributeTableDrag;
class ColorDrag;
class ColumnDrag;
class FileDrag;
class LinkDrag;
class MacroDrag;
class NativeDrag;
class PictureDrag;
class SoundDrag;
class SyndicationDrag;
class TextDrag;
class URLDrag;
class UnknownDrag;
class VCardDrag;

// Overriding one overload in a derived class hides the others of that name from calls through that
// class, unless a using declaration brings them back.
class Recipient {
public:
    virtual bool IsAcceptable(NativeDrag*) { return false; }
    // Can only be asked about: no Accept overload takes this kind.
    virtual bool IsAcceptable(UnknownDrag*) { return false; }
    virtual bool IsAcceptable(PictureDrag*) { return false; }
    virtual bool IsAcceptable(FileDrag*) { return false; }
    virtual bool IsAcceptable(TextDrag*) { return false; }
    virtual bool IsAcceptable(AttributeDrag*) { return false; }
    virtual bool IsAcceptable(SyndicationDrag*) { return false; }
    virtual bool IsAcceptable(URLDrag*) { return false; }
    virtual bool IsAcceptable(AttributeTableDrag*) { return false; }
    virtual bool IsAcceptable(ColorDrag*) { return false; }
    virtual bool IsAcceptable(MacroDrag*) { return false; }
    virtual bool IsAcceptable(LinkDrag*) { return false; }
    virtual bool IsAcceptable(SoundDrag*) { return false; }
    virtual bool IsAcceptable(VCardDrag*) { return false; }
    virtual bool IsAcceptable(ColumnDrag*) { return false; }

    // Independent of the question above: a pane that overrides only IsAcceptable still refuses the
    // drop here.
    virtual bool Accept(NativeDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(AttributeDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(URLDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(TextDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(SyndicationDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(PictureDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(FileDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(AttributeTableDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(ColorDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(MacroDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(LinkDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(SoundDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(VCardDrag*, DragAttributes, const Rect&) { return false; }
    virtual bool Accept(ColumnDrag*, DragAttributes, const Rect&) { return false; }

protected:
    // Protected and not virtual, so a pane cannot be deleted through a Recipient pointer; it is
    // destroyed through its own type.
    ~Recipient() = default;
};
