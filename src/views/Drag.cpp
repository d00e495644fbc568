/*
 * Sorts each dragged item into a typed reader by the flavours it carries, then fetches the bytes
 * from the drag whenever a reader is asked. A plain Drag makes the tests and is copied into the
 * chosen kind; that reader hands itself to the recipient, whose overload for the kind takes over.
 * Plain data passes through Find, which the sizing and copying calls share. Flavours that stand
 * for live objects pass through Token and a lookup of the running drag, so they give nothing for a
 * drag from another process.
 */
#include "views/Drag.h"

#include "foundation/LineBreaks.h"
#include "foundation/Parser.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "views/DragFlavors.h"
#include "views/DragSources.h"
#include "views/Recipient.h"

#include <algorithm>
#include <cctype>
#include <cstring>

std::unique_ptr<Drag> Drag::Create(DragReference drag, ItemReference item) {
    // The temporary Drag only runs the flavour tests. The reader copies the drag and item
    // references from it, so it can outlive the temporary.
    return Drag(drag, item).DragFactory();
}

std::unique_ptr<Drag> Drag::DragFactory() const {
    // The first test that holds decides.
    if (HasFlavor(kNodeDragFlavor) || HasFlavor(kNodeRecordFlavor) || HasFlavor(kXMLClipFlavor) ||
        HasFlavor(kXMLDragFlavor))
        return std::make_unique<NativeDrag>(*this);
    // Stands before the attribute text test because an attribute drag can carry both flavours:
    // with QfAt and QfAn it becomes an AttributeDrag, with QfAn alone an AttributeTableDrag.
    if (HasFlavor(kAttributeFlavor))
        return std::make_unique<AttributeDrag>(*this);
    if (HasFlavor(kAttributeTextFlavor))
        return std::make_unique<AttributeTableDrag>(*this);
    if (HasFlavor(kColorFlavor))
        return std::make_unique<ColorDrag>(*this);
    if (HasFlavor(kLinkFlavor))
        return std::make_unique<LinkDrag>(*this);
    if (HasFlavor(kNewsSourceFlavor) || HasFlavor(kNewsItemFlavor))
        return std::make_unique<SyndicationDrag>(*this);
    if (HasFlavor(kMacroFlavor))
        return std::make_unique<MacroDrag>(*this);
    if (HasFlavor(kVCardFlavor))
        return std::make_unique<VCardDrag>(*this);
    if (HasFlavor(kColumnFlavor))
        return std::make_unique<ColumnDrag>(*this);
    if (HasFlavor(kURLFlavor) || (HasFlavor(kTextFlavor) && IsURL()))
        return std::make_unique<URLDrag>(*this);
    // Text wins over picture, sound and file: an item with both TEXT and PICT is read as text.
    if (HasFlavor(kTextFlavor))
        return std::make_unique<TextDrag>(*this);
    if (HasFlavor(kPictureFlavor))
        return std::make_unique<PictureDrag>(*this);
    if (HasFlavor(kSoundFlavor))
        return std::make_unique<SoundDrag>(*this);
    if (HasFlavor(kFileFlavor))
        return std::make_unique<FileDrag>(*this);
    // The fallback means the factory always hands back a reader, so callers can use the result
    // without a null test.
    return std::make_unique<UnknownDrag>(*this);
}

// Answers a borrowed pointer, null without a drag or without the flavour. The methods here use or
// copy the bytes before they return and don't keep the pointer.
const std::string* Drag::Find(OSType flavor) const {
    return mDrag ? mDrag->FindFlavor(mItem, flavor) : nullptr;
}

bool Drag::HasFlavor(OSType flavor) const { return Find(flavor) != nullptr; }

// An empty flavour also gives 0; HasFlavor tells it from an absent one.
long Drag::GetSize(OSType flavor) const {
    const std::string* data = Find(flavor);
    return data ? long(data->size()) : 0;
}

long Drag::GetData(OSType flavor, void* buffer, long length) const {
    const std::string* data = Find(flavor);
    // The length must be known to be positive before the cast below, since a negative one would
    // turn into a huge unsigned count.
    if (!data || !buffer || length <= 0)
        return 0;
    // A 10-byte flavour read with length 4 copies 4 bytes and answers 4. No terminating zero is
    // added.
    const std::size_t count = std::min(data->size(), std::size_t(length));
    std::memcpy(buffer, data->data(), count);
    return long(count);
}

Handle Drag::GetDataHandle(OSType flavor) const {
    const std::string* data = Find(flavor);
    if (!data || data->empty())
        return nullptr;
    return NewHandleFrom(*data);
}

std::string Drag::Read(OSType flavor) const {
    const std::string* data = Find(flavor);
    return data ? *data : std::string();
}

std::optional<UInt32> Drag::Token(OSType flavor) const {
    // A token means something only in the process that issued it, and another program's drag may
    // use the same flavour code, so the origin is checked before the bytes are read.
    if (!mDrag || !mDrag->IsFromThisProcess())
        return std::nullopt;
    const std::string* data = Find(flavor);
    return data ? toolbox::DragReference::TokenFromBytes(*data) : std::nullopt;
}

SPoint Drag::WhereLocal() const {
    Point where = mDrag ? mDrag->MouseLocation() : Point{};
    // Converts by whatever port is current, so the caller must have set the port first. Without a
    // drag the starting point is the global origin, which need not come out as (0, 0).
    GlobalToLocal(&where);
    return SPoint(where);
}

bool Drag::OptionKey() const { return mDrag && (mDrag->Modifiers() & optionKey); }

bool Drag::CommandKey() const { return mDrag && (mDrag->Modifiers() & cmdKey); }

bool Drag::IsURL() const {
    return HasFlavor(kTextFlavor) && Parser::Trim(Read(kTextFlavor)).starts_with("http://");
}

bool Drag::IsWebAddress(const std::string& text) {
    const auto startsWith = [&text](const std::string& scheme) {
        // The size test guards std::equal, which reads as many characters from the text as the
        // scheme has: "http:/" has 6 against 7 and fails here.
        return text.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), text.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Each kind answers the recipient's operations for itself.
#define QF_DRAG_DISPATCH(Kind)                                                                     \
    bool Kind::IsAcceptable(Recipient* recipient) {                                                \
        return recipient && recipient->IsAcceptable(this);                                         \
    }                                                                                              \
    bool Kind::Accept(Recipient* recipient, DragAttributes attributes, const Rect& bounds) {       \
        return recipient && recipient->Accept(this, attributes, bounds);                           \
    }

// The bodies look alike but must be spelled out for each class: the type of "this" selects the
// recipient's overload, and in the base class it would always be Drag. A null recipient answers
// false.
QF_DRAG_DISPATCH(NativeDrag)
QF_DRAG_DISPATCH(AttributeDrag)
QF_DRAG_DISPATCH(LinkDrag)
QF_DRAG_DISPATCH(SyndicationDrag)
QF_DRAG_DISPATCH(TextDrag)
QF_DRAG_DISPATCH(PictureDrag)
QF_DRAG_DISPATCH(SoundDrag)
QF_DRAG_DISPATCH(FileDrag)
QF_DRAG_DISPATCH(URLDrag)
QF_DRAG_DISPATCH(AttributeTableDrag)
QF_DRAG_DISPATCH(ColorDrag)
QF_DRAG_DISPATCH(MacroDrag)
QF_DRAG_DISPATCH(ColumnDrag)
QF_DRAG_DISPATCH(VCardDrag)
#undef QF_DRAG_DISPATCH

bool UnknownDrag::IsAcceptable(Recipient* recipient) {
    // Only the question is passed on. Accept stays the base version, so an unknown item is refused
    // on delivery even if the recipient finds it acceptable.
    return recipient && recipient->IsAcceptable(this);
}

// The factory also picks this reader for record and XML flavours, which bring no note token, so
// callers must expect null.
Node* NativeDrag::GetNodeFlavorRecord(NodeVector& notes) const {
    const auto token = Token(kNodeDragFlavor);
    const NodeDragSource* source = token ? FindDragSource<NodeDragSource>(*token) : nullptr;
    if (!source)
        return nullptr;
    notes = source->AlsoDragged();
    return source->DraggedNode();
}

std::string AttributeDrag::Get() const { return Read(kAttributeTextFlavor); }

Attribute* AttributeDrag::GetAttribute() const {
    const auto token = Token(kAttributeFlavor);
    // Here the live pointer is the attribute itself and not a drag source. The cast checks
    // nothing, so whatever is registered under this flavour must be an Attribute pointer.
    return token
               ? static_cast<Attribute*>(toolbox::DragReference::FindLive(kAttributeFlavor, *token))
               : nullptr;
}

Link* LinkDrag::GetLink() const {
    const auto token = Token(kLinkFlavor);
    const LinkDragSource* source = token ? FindDragSource<LinkDragSource>(*token) : nullptr;
    return source ? source->GetLink() : nullptr;
}

std::string TextDrag::Get() const { return Read(kTextFlavor); }
Handle TextDrag::GetText() const {
    // The presence of the UTF-8 flavour decides, not its content: if it is there but empty, the
    // answer is null and the platform text isn't tried.
    if (!HasUTF8Text())
        return GetDataHandle(kTextFlavor);
    const std::string text = LineBreaks::ToReturns(Read(kUTF8Flavor));
    return text.empty() ? nullptr : NewHandleFrom(text);
}
bool TextDrag::HasUTF8Text() const { return HasFlavor(kUTF8Flavor); }
// Style runs count bytes of the platform text. An accented letter is one byte there but two in
// UTF-8, so the offsets don't fit what GetText gives from the UTF-8 flavour.
Handle TextDrag::GetStyle() const { return GetDataHandle(kStyleFlavor); }
Handle PictureDrag::GetPicture() const { return GetDataHandle(kPictureFlavor); }
Handle SoundDrag::GetSound() const { return GetDataHandle(kSoundFlavor); }

bool FileDrag::GetFileInfo(HFSFlavor& info) const {
    const std::string* data = Find(kFileFlavor);
    const auto read = data ? HFSFlavor::FromBytes(*data) : std::nullopt;
    // On failure info is left as the caller had it.
    if (!read)
        return false;
    info = *read;
    return true;
}

// The text fallback serves readers chosen by IsURL. That test trims the text but this answer
// doesn't, so surrounding blanks stay in.
std::string URLDrag::GetURLData() const {
    return Read(HasFlavor(kURLFlavor) ? kURLFlavor : kTextFlavor);
}

std::string URLDrag::GetURLName() const { return Read(kURLNameFlavor); }

std::string URLDrag::GetUnicodeURLName() const {
    return HasFlavor(kUTF8URLNameFlavor) ? Read(kUTF8URLNameFlavor)
                                         : UnicodeString::UTF8FromMacRoman(GetURLName());
}

std::string URLDrag::GetText() const {
    std::string text = HasUTF8Text() ? LineBreaks::ToReturns(Read(kUTF8Flavor)) : Read(kTextFlavor);
    // The beep sounds on each call that finds no text, so this suits a drop being carried out
    // rather than a repeated test.
    if (text.empty())
        SysBeep(1);
    return text;
}

bool URLDrag::HasUTF8Text() const { return HasFlavor(kUTF8Flavor); }

bool URLDrag::IsEmail() const { return GetURLData().starts_with("message:"); }

std::string AttributeTableDrag::Get() const { return Read(kAttributeTextFlavor); }
std::string ColorDrag::Get() const { return Read(kColorFlavor); }
std::string VCardDrag::Get() const { return Read(kVCardFlavor); }

std::string MacroDrag::GetName() const {
    const auto token = Token(kMacroFlavor);
    // The source is looked up afresh on each call, so the name is available only while the drag is
    // live; afterwards it is empty.
    const MacroDragSource* source = token ? FindDragSource<MacroDragSource>(*token) : nullptr;
    return source ? source->Name() : std::string();
}

std::string MacroDrag::GetValue() const {
    const auto token = Token(kMacroFlavor);
    const MacroDragSource* source = token ? FindDragSource<MacroDragSource>(*token) : nullptr;
    return source ? source->Value() : std::string();
}

std::string ColumnDrag::GetName() const {
    const auto token = Token(kColumnFlavor);
    const ColumnDragSource* source = token ? FindDragSource<ColumnDragSource>(*token) : nullptr;
    return source ? source->Name() : std::string();
}

SInt32 ColumnDrag::GetValue() const {
    const auto token = Token(kColumnFlavor);
    const ColumnDragSource* source = token ? FindDragSource<ColumnDragSource>(*token) : nullptr;
    // A 0 can also be a real column's value, so it doesn't prove that the drag has ended.
    return source ? source->Value() : 0;
}
