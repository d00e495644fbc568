/*
 * Rebuilds notes and links from a flat stream of records. The constructor runs Serialize, which
 * reads each record's header and passes nodes to ReadNode and links to ReadLink. ReadNode gathers
 * the fields before it makes the note, and Serialize then files the note in mNodes under its
 * stream number. Later records name a father, an elder or a link's ends by that number, so they
 * find only notes that came before them. mProperties holds the properties of the note being read.
 */
#include "platform/ClipboardReader.h"

#include "platform/PColor.h"

#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"

namespace {

Rect ReadRect(LStream& in) {
    Rect r;
    in >> r.top >> r.left >> r.bottom >> r.right;
    return r;
}

} // namespace

ClipboardReader::ClipboardReader(char** data, Node* parent, Node* after)
    : mData(data), mParent(parent), mAfter(after) {
    // Called from the constructor, so these versions of Serialize and the Read methods run, even
    // when the object is of a derived class.
    Serialize();
}

void ClipboardReader::Serialize() {
    // A null handle is an empty paste and leaves no result. A handle whose block is gone throws
    // instead, and as that happens outside the try below, the caller sees it.
    if (mData == nullptr)
        return;
    if (*mData == nullptr)
        Throw_(err_AssertFailed); // purged
    // The stream works on a copy of its own, which leaves the caller's handle untouched.
    LHandleStream in(NewHandleCopy(mData));
    mNodes.clear();
    try {
        while (!in.AtEnd()) {
            const std::string kind = in.ReadCountedString();
            UInt32 number = 0;
            in >> number;
            in.ReadCountedString(); // the opener
            if (kind == kNodeKind) {
                Node* note = ReadNode(in);
                // Without a note the whole paste ends, not just this record.
                if (note == nullptr)
                    break;
                // If a number occurs twice, later records refer to the newer note.
                mNodes[number] = note;
                if (mResult == nullptr)
                    mResult = note;
            } else if (kind == kLinkKind) {
                ReadLink(in);
            }
        }
    } catch (const LException&) {
        // A malformed record ends the paste; what was made before it stays.
    }
}

Node* ClipboardReader::ReadNode(LStream& in) {
    std::string name;
    // These own the blocks read into them, so a field that throws later in the record does not
    // leak the earlier ones.
    StHandleBlock text, style, pictures, descriptors;
    bool hasText = false, hasStyle = false, hasPictures = false;
    Rect windowPlace{100, 100, 250, 450};
    RGBColor colour{0, 0, 0};
    double x = 0.0, y = 0.0;
    UInt32 father = 0, elder = 0;
    // The map is shared between records; without this a note that has no properties would take
    // those of the note before it.
    mProperties.clear();

    // Data that ends between two fields also ends the loop, and the note is made from the fields
    // read so far.
    while (!in.AtEnd()) {
        const std::string field = in.ReadCountedString();
        if (field == kEndBracket)
            break;
        in.ReadCountedString(); // the tag: the field's name decides
        if (field == "Text ") {
            text.Adopt(in.ReadHandleBlock());
            hasText = true;
        } else if (field == "Style ") {
            style.Adopt(in.ReadHandleBlock());
            hasStyle = true;
        } else if (field == "Pics ") {
            pictures.Adopt(in.ReadHandleBlock());
            hasPictures = true;
        } else if (field == "Picdes ") {
            descriptors.Adopt(in.ReadHandleBlock());
        } else if (field == "Properties ") {
            ReadProperties(in);
        } else if (field == "Father " || field == "Elder ") {
            in.ReadCountedString(); // the object kind
            in >> (field == "Father " ? father : elder);
        } else if (field == "Name ") {
            name = UnicodeString::UTF8FromMacRoman(in.ReadCountedString());
        } else if (field == "Windowplace ") {
            windowPlace = ReadRect(in);
        } else if (field == "Color ") {
            in >> colour.red >> colour.green >> colour.blue;
        } else if (field == "X ") {
            in >> x;
        } else if (field == "Y ") {
            in >> y;
        } else {
            // Each field has its own layout and no overall length, so an unknown one cannot be
            // skipped.
            Throw_(err_AssertFailed);
        }
    }

    // Uses find rather than the index operator, which would add an empty entry for an unknown
    // number.
    auto found = [this](UInt32 number) {
        auto it = mNodes.find(number);
        return it == mNodes.end() ? nullptr : it->second;
    };
    Node* parent = found(father);
    Node* after = found(elder);
    // A father that is not in the stream means the top of what was copied. If a note names father
    // 7 and no note 7 was read, it goes under mParent after mAfter, and its own elder is ignored.
    if (parent == nullptr) {
        parent = mParent;
        after = mAfter;
    } else if (after != nullptr && after->Father() != parent) {
        after = nullptr; // a corrupted elder must not splice the tree
    }
    Hypertext* document = parent ? parent->GetHypertext() : nullptr;
    if (document == nullptr)
        return nullptr;
    Node* note = document->MakeNode(name, parent, after, x, y);
    if (note == nullptr)
        return nullptr;

    if (Content* content = note->GetContent()) {
        if (hasText)
            content->SetText(text.Get());
        if (hasStyle && style.Get() != nullptr)
            content->SetStyle(style.Get(), 1.0, RGBColor{0, 0, 0});
        if (hasPictures)
            content->SetFablegrovePictureData(pictures.Get(), descriptors.Get());
    }
    note->SetWindowPosition(windowPlace);
    note->SetColor(PColor(colour));
    for (const auto& [property, value] : mProperties)
        note->Set(UnicodeString::UTF8FromMacRoman(property),
                  UnicodeString::UTF8FromMacRoman(value));
    return note;
}

void ClipboardReader::ReadProperties(LStream& in) {
    mProperties.clear();
    in.ReadCountedString(); // the opener
    // The opener just read counts as the first level. Another opener followed by two end brackets
    // takes the depth through 2, 1 and 0, and 0 ends the list.
    int depth = 1;
    while (!in.AtEnd()) {
        const std::string name = in.ReadCountedString();
        // Only strings in the name position are tested, so a bracket inside a value does not
        // change the depth.
        if (name.find('[') != std::string::npos) {
            ++depth;
            continue;
        }
        if (name == kEndBracket) {
            if (--depth < 1)
                break;
            continue;
        }
        // Nested levels share one flat map, so a repeated name keeps its last value.
        mProperties[name] = in.ReadCountedString();
    }
}

void ClipboardReader::ReadLink(LStream& in) {
    LinkRecord record;
    UInt32 source = 0, dest = 0;
    bool sourceByIdentity = false, destByIdentity = false;
    Hypertext* document = mParent ? mParent->GetHypertext() : nullptr;

    while (!in.AtEnd()) {
        const std::string field = in.ReadCountedString();
        if (field == kEndBracket)
            break;
        const std::string tag = in.ReadCountedString();
        // The tag is tested before the field's name: with this tag the end is given by id and
        // creator and looked up in the whole document, so a link can reach a note that was not
        // copied.
        if (tag == kExternalNodeType) {
            UInt32 id = 0;
            in >> id;
            const std::string creator = UnicodeString::UTF8FromMacRoman(in.ReadCountedString());
            Node* end = document ? document->FindNode(id, creator) : nullptr;
            if (field == "Source ") {
                record.mSource = end;
                // Set even when no note was found, so that the lookup by stream number below does
                // not run for this end.
                sourceByIdentity = true;
            } else if (field == "Dest ") {
                record.mDest = end;
                destByIdentity = true;
            }
        } else if (field == "Source " || field == "Dest ") {
            in.ReadCountedString(); // the object kind
            in >> (field == "Source " ? source : dest);
        } else if (field == "Sstart " || field == "Slen " || field == "Dstart " ||
                   field == "Dlen ") {
            // Read through a 32-bit variable because long can be wider, while the stream holds 32
            // bits.
            SInt32 n = 0;
            in >> n;
            long& into = field == "Sstart "   ? record.mSourceStart
                         : field == "Slen "   ? record.mSourceLength
                         : field == "Dstart " ? record.mDestStart
                                              : record.mDestLength;
            into = n;
        } else if (field == "Path ") {
            record.mName = UnicodeString::UTF8FromMacRoman(in.ReadCountedString());
        } else if (field == "Guard ") {
            record.mGuard = UnicodeString::UTF8FromMacRoman(in.ReadCountedString());
        } else if (field == "Graphrect ") {
            record.mRect = ReadRect(in);
        } else {
            warn(UnicodeString::UTF8FromMacRoman(field));
            Throw_(err_AssertFailed);
        }
    }

    auto found = [this](UInt32 number) -> Node* {
        auto it = mNodes.find(number);
        return it == mNodes.end() ? nullptr : it->second;
    };
    if (!sourceByIdentity)
        record.mSource = found(source);
    if (!destByIdentity)
        record.mDest = found(dest);
    // A link with an end that was not found is dropped and the paste goes on, as when only one of
    // two linked notes was copied.
    if (record.mSource != nullptr && record.mDest != nullptr && document != nullptr)
        document->CreateLink(record);
}
