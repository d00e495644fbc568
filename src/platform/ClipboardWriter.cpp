/*
 * Turns a subtree of notes into tagged records in a memory stream, all of it during construction;
 * Get then detaches the finished bytes. Notes are numbered in one pass and written in a second, so
 * a record can name another note by its number. Links follow the notes and use the same table to
 * tell an end inside the stream from one outside it. Inside a record, a field is a name and a type
 * tag from Field, followed at once by the payload that the tag promises.
 */
#include "platform/ClipboardWriter.h"

#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/Value.h"
#include "platform/SRect.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"

namespace {
// Counted strings in the stream hold Mac Roman text.
} // namespace

// Virtual calls made during construction reach this class's own versions, so an override in a
// derived class takes no part in this pass. The stream has to exist before Serialize writes to it.
ClipboardWriter::ClipboardWriter(const Node* root) : mOut(std::make_unique<LHandleStream>()) {
    Serialize(root);
}

// Defined here because destroying mOut needs the complete LHandleStream, which the header only
// declares.
ClipboardWriter::~ClipboardWriter() = default;

Handle ClipboardWriter::Get() { return mOut->DetachDataHandle(); }

void ClipboardWriter::Serialize(const Node* root) {
    // Only the numbers start afresh; the stream is not reset.
    mNumbers.clear();
    if (root == nullptr)
        return;
    // Numbers start at 1 because NumberOf answers 0 for a note that has none.
    unsigned long number = 0;
    // The walk stops at the first note outside the subtree, so it relies on Next() giving the
    // descendants of root without a gap.
    for (const Node* n = root; n && (n == root || n->IsDescendedFrom(root)); n = n->Next())
        mNumbers[n] = ++number;
    // The same walk again, now with a full table, so ForNode can look up a father or brother
    // whatever the order.
    for (const Node* n = root; n && (n == root || n->IsDescendedFrom(root)); n = n->Next())
        ForNode(n, mNumbers[n]);

    const Hypertext* document = root->GetHypertext();
    if (document == nullptr || document->Links() == nullptr)
        return;
    // A link that merely arrives in the subtree is left out; one that leaves it is written.
    for (Link* link : document->Links()->All())
        if (IsOutboundLink(link))
            ForLink(link);
}

void ClipboardWriter::Field(const char* name, const char* tag) {
    mOut->WriteCountedString(name);
    mOut->WriteCountedString(tag);
}

// Null is never a key, since the numbering loop ends at it, so a missing father or brother also
// gives 0.
unsigned long ClipboardWriter::NumberOf(const Linked* end) const {
    auto it = mNumbers.find(end);
    return it == mNumbers.end() ? 0 : it->second;
}

void ClipboardWriter::ForNode(const Node* note, unsigned long number) {
    mOut->WriteCountedString(kNodeKind);
    *mOut << UInt32(number);
    mOut->WriteCountedString(kOpenBracket);

    // A note without content still writes all four handle fields, each with a null handle, so the
    // record keeps its shape.
    const Content* content = note->GetContent();
    StHandleBlock text(content ? content->GetTextHandle() : nullptr);
    For("Text ", text.Get());
    StHandleBlock style(content ? content->MakeStyleHandle(RGBColor{0, 0, 0}, 1.0) : nullptr);
    For("Style ", style.Get());
    StHandleBlock pictures(content ? content->GetFablegrovePictures() : nullptr);
    For("Pics ", pictures.Get());
    StHandleBlock descriptors(content ? content->GetFablegroveDescriptors() : nullptr);
    For("Picdes ", descriptors.Get());
    // The root's father lies outside the table and is written as 0. With root 1 and children 2 and
    // 3, note 3 writes father 1 and elder 2.
    ForObject("Father ", kNodeKind, note->Father());
    ForObject("Elder ", kNodeKind, note->ElderBrother());
    ForProperties("Properties ", note);

    mOut->WriteCountedString(kEndBracket);
}

// Null text becomes an empty string, so the field is still present.
void ClipboardWriter::ForString(const char* name, const char* text) {
    ForString(name, std::string(text ? text : ""));
}

void ClipboardWriter::ForString(const char* name, const std::string& text) {
    Field(name, kStringType);
    mOut->WriteCountedString(UnicodeString::MacRomanFromUTF8(text));
}

void ClipboardWriter::ForObject(const char* name, const char* kind, Node* note) {
    ForObjectRef(name, kind, NumberOf(note));
}

void ClipboardWriter::ForObjectRef(const char* name, const char* kind, unsigned long number) {
    Field(name, kObjectType);
    mOut->WriteCountedString(kind);
    *mOut << UInt32(number);
}

void ClipboardWriter::For(const char* name, char** handle) {
    Field(name, kHandleType);
    mOut->WriteHandleBlock(handle);
}

void ClipboardWriter::ForRect(const char* name, const Rect& rect) {
    Field(name, kRectType);
    *mOut << rect.top << rect.left << rect.bottom << rect.right;
}

void ClipboardWriter::For(const char* name, const RGBColor& colour) {
    Field(name, kColorType);
    *mOut << colour.red << colour.green << colour.blue;
}

void ClipboardWriter::For(const char* name, double d) {
    Field(name, kDoubleType);
    *mOut << d;
}

void ClipboardWriter::For(const char* name, long n) {
    // The cast fixes the payload at 32 bits, even where long is wider.
    Field(name, kSInt32Type);
    *mOut << SInt32(n);
}

void ClipboardWriter::For(const char* name, const Linked* end) {
    // An end outside the stream has no number, so it is identified by its ID and creator; null
    // gives 0 and an empty string.
    Field(name, kExternalNodeType);
    *mOut << UInt32(end ? end->GetFablegroveID() : 0);
    mOut->WriteCountedString(end ? UnicodeString::MacRomanFromUTF8(end->Creator()) : std::string());
}

void ClipboardWriter::ForProperties(const char* name, const Node* note) {
    Field(name, kPropertyListType);
    mOut->WriteCountedString(kOpenBracket);
    for (const auto& [attribute, value] : note->Properties()) {
        // No count is written, so pairs can be skipped freely; the end bracket closes the list.
        if (attribute == nullptr || value == nullptr)
            continue;
        mOut->WriteCountedString(UnicodeString::MacRomanFromUTF8(attribute->GetName()));
        mOut->WriteCountedString(UnicodeString::MacRomanFromUTF8(value->AsString()));
    }
    mOut->WriteCountedString(kEndBracket);
}

void ClipboardWriter::ForLink(Link* link) {
    // Links are not numbered; the 0 stands where a note record has its number.
    mOut->WriteCountedString(kLinkKind);
    *mOut << UInt32(0);
    mOut->WriteCountedString(kOpenBracket);
    if (IsExported(link->Source()))
        ForObjectRef("Source ", kNodeKind, NumberOf(link->Source()));
    else
        For("Source ", static_cast<const Linked*>(link->Source()));
    // The type tag tells a reader which form follows: a number in this stream, or an ID with a
    // creator.
    if (IsExported(link->Dest()))
        ForObjectRef("Dest ", kNodeKind, NumberOf(link->Dest()));
    else
        For("Dest ", static_cast<const Linked*>(link->Dest()));
    For("Sstart ", link->GetSourceStart());
    For("Slen ", link->GetSourceLength());
    For("Dstart ", link->GetDestStart());
    For("Dlen ", link->GetDestLength());
    ForRect("Graphrect ", *link->GetGraphicRect().GetMacRect());
    ForString("Path ", link->Name());
    ForString("Guard ", link->Guard());
    mOut->WriteCountedString(kEndBracket);
}

bool ClipboardWriter::IsExported(const Linked* end) const {
    return end != nullptr && mNumbers.count(end) > 0;
}

bool ClipboardWriter::IsInternalLink(const Link* link) const {
    return IsOutboundLink(link) && IsInboundLink(link);
}

bool ClipboardWriter::IsOutboundLink(const Link* link) const {
    return link && IsExported(link->Source());
}

bool ClipboardWriter::IsInboundLink(const Link* link) const {
    return link && IsExported(link->Dest());
}
