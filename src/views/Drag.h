#pragma once
// Readers of dragged items by kind: Drag::Create looks at an item's flavours and makes the
// reader of the kind it carries, which answers the recipient's operation for that kind.
// A reader lives for one question inside a drop target's hook; it keeps no data, so every
// read goes to the drag.

#include "platform/SPoint.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/framework/LDragAndDrop.h"

#include <memory>
#include <string>

class Attribute;
class Link;
class Node;
class NodeVector;
class Recipient;

class Drag {
public:
    Drag(DragReference drag, ItemReference item) : mDrag(drag), mItem(item) {}
    Drag(const Drag&) = default;
    Drag& operator=(const Drag&) = delete;
    virtual ~Drag() = default;

    // The reader of the item's kind.
    static std::unique_ptr<Drag> Create(DragReference drag, ItemReference item);

    virtual bool HasFlavor(OSType flavor) const;
    // 0 when the flavour is absent.
    virtual long GetSize(OSType flavor) const;
    // Copies up to length bytes; answers how many were copied, 0 when the flavour is absent.
    virtual long GetData(OSType flavor, void* buffer, long length) const;
    // A new handle with the whole flavour, owned by the caller; null when it is empty or absent.
    virtual Handle GetDataHandle(OSType flavor) const;

    virtual bool IsAcceptable(Recipient*) { return false; }
    virtual bool Accept(Recipient*, DragAttributes, const Rect&) { return false; }

    DragReference GetDragReference() const { return mDrag; }
    // The drag's mouse in the current port's local coordinates.
    virtual SPoint WhereLocal() const;
    virtual bool OptionKey() const;
    virtual bool CommandKey() const;
    // Whether the item's text, trimmed, is a web address.
    virtual bool IsURL() const;
    // Whether the text starts with "http://" or "https://", the scheme in any case (the
    // readers' own test above takes only what is dragged as a web address).
    static bool IsWebAddress(const std::string& text);

protected:
    std::unique_ptr<Drag> DragFactory() const;
    // The whole flavour as bytes; empty when it is absent.
    std::string Read(OSType flavor) const;
    // The live-drag token in a four-byte flavour of a drag from this process.
    std::optional<UInt32> Token(OSType flavor) const;
    const std::string* Find(OSType flavor) const;

    DragReference mDrag;
    ItemReference mItem;
};

// Spells out a reader's double dispatch: each kind answers the recipient's operation for it.
#define QF_DRAG_KIND(Kind)                                                                         \
public:                                                                                            \
    explicit Kind(const Drag& drag) : Drag(drag) {}                                                \
    bool IsAcceptable(Recipient* recipient) override;                                              \
    bool Accept(Recipient* recipient, DragAttributes attributes, const Rect& bounds) override;

class UnknownDrag : public Drag {
public:
    explicit UnknownDrag(const Drag& drag) : Drag(drag) {}
    bool IsAcceptable(Recipient* recipient) override;
};

class NativeDrag : public Drag {
    QF_DRAG_KIND(NativeDrag)
    // The note the drag began on, with the other dragged notes in notes; null (notes left
    // alone) unless a note drag of this process is live.
    Node* GetNodeFlavorRecord(NodeVector& notes) const;
};

class AttributeDrag : public Drag {
    QF_DRAG_KIND(AttributeDrag)
    std::string Get() const;
    Attribute* GetAttribute() const;
};

class LinkDrag : public Drag {
    QF_DRAG_KIND(LinkDrag)
    Link* GetLink() const;
};

class SyndicationDrag : public Drag {
    QF_DRAG_KIND(SyndicationDrag)
};

class TextDrag : public Drag {
    QF_DRAG_KIND(TextDrag)
    std::string Get() const;
    // The text from the UTF-8 flavour, its line breaks made returns, when the drag has one;
    // else the platform's Mac Roman text.
    Handle GetText() const;
    bool HasUTF8Text() const;
    // The style runs of the platform text.
    Handle GetStyle() const;
};

class PictureDrag : public Drag {
    QF_DRAG_KIND(PictureDrag)
    Handle GetPicture() const;
};

class SoundDrag : public Drag {
    QF_DRAG_KIND(SoundDrag)
    Handle GetSound() const;
};

class FileDrag : public Drag {
    QF_DRAG_KIND(FileDrag)
    // True only for a whole record this process wrote.
    bool GetFileInfo(HFSFlavor& info) const;
};

class URLDrag : public Drag {
    QF_DRAG_KIND(URLDrag)
    std::string GetURLData() const;
    std::string GetURLName() const;
    // The name in UTF-8: from its UTF-8 flavour, else the platform text's converted.
    std::string GetUnicodeURLName() const;
    // The UTF-8 text when there is one (see HasUTF8Text), else the platform text. Beeps when
    // there is no text.
    std::string GetText() const;
    bool HasUTF8Text() const;
    bool IsEmail() const;
};

class AttributeTableDrag : public Drag {
    QF_DRAG_KIND(AttributeTableDrag)
    std::string Get() const;
};

class ColorDrag : public Drag {
    QF_DRAG_KIND(ColorDrag)
    std::string Get() const;
};

class MacroDrag : public Drag {
    QF_DRAG_KIND(MacroDrag)
    std::string GetName() const;
    std::string GetValue() const;
};

class ColumnDrag : public Drag {
    QF_DRAG_KIND(ColumnDrag)
    std::string GetName() const;
    SInt32 GetValue() const;
};

class VCardDrag : public Drag {
    QF_DRAG_KIND(VCardDrag)
    std::string Get() const;
};

#undef QF_DRAG_KIND
