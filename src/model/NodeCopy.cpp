// Copying notes, making them from sibling-format records, and taking in the text that the
// text views write back.

#include "model/Node.h"

#include "app/Prefs.h"
#include "foundation/CharacterClass.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/FgvPicDes.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/Value.h"
#include "platform/CAppleScript.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <climits>
#include <cstdlib>

// The copy starts outside the tree, with a Content object of its own and a fresh identity made
// from the hypertext rather than the source's number. Inbound links are not copied, and outbound
// ones only on request.
Node::Node(const Node& source, bool withLinks)
    : TTree<Node*>(), Linked(), mHypertext(source.mHypertext),
      mLinksNeedRestoring(source.mLinksNeedRestoring), mID(source.mHypertext),
      mContent(std::make_unique<Content>(*source.GetContent())) {
    // Cloning gives the copy separate Value objects, so the two notes do not share them.
    for (const auto& [attribute, value] : source.mValues)
        Set(attribute, value->Clone());
    if (source.mSound && source.mSound->HasSound())
        GetSoundPolicy()->SetSound(source.mSound->GetSound());
    if (source.mScript && source.mScript->HasScript()) {
        StHandleBlock stored(source.mScript->GetScript());
        GetScriptingPolicy()->SetScript(new CAppleScript(stored.Get(), 16));
    }
    // The name and the times are set after the copied values, so that the loop above cannot
    // overwrite them.
    SetName(MakeNameForCopy(source.Name()));
    if (mHypertext)
        mHypertext->AddNode(this);
    StampTimes();
    if (!withLinks || !mHypertext || !mHypertext->Links())
        return;
    // The clone is listed under the source until it is moved to the copy, so the links are
    // gathered first.
    const LinkBundle outbound = mHypertext->Links()->ListLinksFrom(&source, true).OmitPrototypes();
    // SetSource moves each clone from the source to this note. The original links are left alone,
    // so both notes end up with the same outbound links, apart from those OmitPrototypes left out.
    for (Link* link : outbound) {
        Link* clone = link->Clone();
        ThrowIfNil_(clone);
        clone->SetSource(this);
    }
}

// The identity is the record's own number and creator, not a new one. Building it also moves
// NodeID's counter past that number.
Node::Node(Hypertext* hypertext, const FgvCellStruct* record)
    : mHypertext(hypertext), mID(ThrowIfNil_(record)->id, record->creator),
      mContent(std::make_unique<Content>()) {
    SetName(FgvRecord::ToUTF8(record->name));
    if (!record->entryScript.empty())
        Set(kEntryScript, Value::Create(FgvRecord::ToUTF8(record->entryScript)));
    if (!record->exitScript.empty())
        Set(kExitScript, Value::Create(FgvRecord::ToUTF8(record->exitScript)));
    StampTimes();
    // Record coordinates count 65536 to one map unit, and SetPosition then snaps to the half-unit
    // grid: 81920 becomes 1.25 and is stored as 1.5.
    SetPosition(record->x / 65536.0, record->y / 65536.0);
    // The centred bit is tested first and wins if both bits are set. With neither, the new content
    // keeps its initial justification.
    if (record->alignment & FgvCellStruct::kCentered)
        mContent->SetJustification(1);
    else if (record->alignment & FgvCellStruct::kFlushRight)
        mContent->SetJustification(-1);
}

// Repeated copying counts upward: "Plan" gives "Plan copy", then "Plan copy 1", then "Plan copy
// 2". The last " copy" in the name is the one that counts, and "Plan copying" becomes "Plan
// copying copy", since no number follows.
std::string Node::MakeNameForCopy(const std::string& name) {
    static const std::string kCopy = " copy";
    const std::size_t found = name.rfind(kCopy);
    if (found == std::string::npos)
        return name + kCopy;
    const std::size_t after = found + kCopy.size();
    if (after == name.size())
        return name + " 1";
    const char* rest = name.c_str() + after;
    while (ascii::IsSpace(static_cast<unsigned char>(*rest)))
        ++rest;
    // A word after " copy" is part of the name, which then gets a copy's suffix of its own.
    if (!ascii::IsDigit(static_cast<unsigned char>(*rest)) &&
        !((*rest == '-' || *rest == '+') && ascii::IsDigit(static_cast<unsigned char>(rest[1]))))
        return name + kCopy;
    long long n = std::strtoll(rest, nullptr, 10);
    // strtoll answers LLONG_MAX for a number too large to hold, and adding one to that would
    // overflow, so such a number stays at the maximum.
    if (n < LLONG_MAX)
        ++n;
    return name.substr(0, after) + " " + std::to_string(n);
}

// Takes over only values whose attribute is neither hidden nor inheritable; for the others this
// note keeps what it has. Each value is rebuilt from its XML text according to the attribute's
// type. A null entry throws, and values set before it remain.
void Node::CopyAttributesFrom(const Node& other) {
    for (const auto& [attribute, value] : other.Properties()) {
        if (attribute == nullptr || value == nullptr)
            Throw_(err_AssertFailed);
        if (attribute->IsHidden() || attribute->CanInherit())
            continue;
        Set(attribute, Value::Create(attribute->GetType(), value->AsXML()));
    }
}

// The text goes in before the styles and the optional RTF that belong to it, and Index runs last
// so that it works from the finished content.
void Node::SetText(Handle text, Handle styles, Handle rtf) {
    mContent->SetText(UnicodeString(HandleToString(text), false).UTF8());
    mContent->SetStyle(styles, 1.0, TextColor());
    if (rtf)
        mContent->SetRTF(rtf);
    Changed(kChangeText);
    Index();
}

// A note that cannot be edited is left untouched, without an error. Otherwise the view's text,
// styles and soup are stored in that order, with styles and soup taken at the view's scale. Unlike
// SetText, this does not itself call Changed.
void Node::Inscribe(Handle text, Handle styles, Handle soup, double scale) {
    if (!CanEdit())
        return;
    mContent->SetText(text);
    mContent->SetStyle(styles, scale, TextColor());
    SetSoup(soup, scale);
    Index();
}

// Link offsets can only be corrected once the content knows its pictures, so RestoreLinks follows
// the soup, with one character per picture.
void Node::SetSoup(Handle soup, double scale) {
    mContent->SetSoup(soup, scale);
    RestoreLinks(1);
}

// Takes delta characters per picture out of the offsets of text links at both ends. The correction
// must happen once only, or the links would drift further each time, so the flag is cleared on the
// first run. While the content has no pictures the flag is kept for a later call.
void Node::RestoreLinks(int delta) {
    const int pictures = mContent->CountPictures();
    if (pictures == 0 || !mLinksNeedRestoring)
        return;
    mLinksNeedRestoring = false;
    // A hidden note still finds its links.
    const bool hidden = mHidden;
    mHidden = false;
    const LinkBundle outbound = OutboundLinks();
    const LinkBundle inbound = InboundLinks();
    mHidden = hidden;

    using Get = long (Link::*)() const;
    using Put = void (Link::*)(long);
    // With delta 1 and a link from 10 to 15, a picture at 4 moves the start to 9, a picture at 12
    // shortens the length by one, and a picture at 20 changes nothing.
    auto shift = [delta](Link* link, unsigned long p, Get start, Get end, Get length, Put setStart,
                         Put setLength) {
        if (!link->IsTextLink())
            return;
        const long s = (link->*start)();
        if (p < static_cast<unsigned long>(s))
            (link->*setStart)(s - delta);
        else if (p < static_cast<unsigned long>((link->*end)()))
            (link->*setLength)((link->*length)() - delta);
    };
    // Going from the last picture to the first keeps the offsets comparable with the positions
    // still to come. With pictures at 3 and 8 and a link starting at 9, the start goes to 8 and
    // then 7. In the other order it would reach 8 first, and the picture at 8 would then wrongly
    // shorten the link.
    for (int i = pictures - 1; i >= 0; --i) {
        const unsigned long p = static_cast<unsigned long>(mContent->GetPicturePosition(i));
        for (Link* link : outbound)
            shift(link, p, &Link::GetSourceStart, &Link::GetSourceEnd, &Link::GetSourceLength,
                  &Link::SetSourceStart, &Link::SetSourceLength);
        for (Link* link : inbound)
            shift(link, p, &Link::GetDestStart, &Link::GetDestEnd, &Link::GetDestLength,
                  &Link::SetDestStart, &Link::SetDestLength);
    }
}
