#pragma once
// A value snapshot of a link, from which links are made, copied, pasted, edited and undone;
// its text stream form carries the links anchored in copied text.

#include "model/LinkStyle.h"
#include "platform/SRect.h"

#include <iosfwd>
#include <string>

class Hypertext;
class Link;
class Linked;
class Node;

class LinkRecord {
public:
    LinkRecord();
    explicit LinkRecord(const Link* link);
    // What the link-drawing tools start from: the source with its anchor and rectangle, no
    // destination yet, and the default link type of the source's document.
    LinkRecord(Linked* source, long sourceStart, long sourceLength, const Rect& rect);
    LinkRecord(const LinkRecord&) = default;
    LinkRecord& operator=(const LinkRecord&) = default;
    virtual ~LinkRecord() = default;

    // False without both ends; otherwise whether the destination takes web links.
    virtual bool IsWebLink() const;
    // Reads one record of the text stream form, resolving its ends in the document. A read
    // that fails leaves the stream failed and the fields after it as they were; when the
    // text ends after the record, the stream is failed too, so a caller reading records
    // until failure stops after the last one.
    virtual void FromStream(std::istream& in, Hypertext* document);
    virtual Node* SourceNode() const;
    virtual Node* DestNode() const;
    virtual void SetStyle(const LinkStyle& style) { mStyle = style; }

    Linked* mSource = nullptr;
    Linked* mDest = nullptr;
    long mSourceStart = -1;
    long mSourceLength = 0;
    long mDestStart = -1;
    long mDestLength = 0;
    SRect mRect{-1, -1, -1, -1};
    std::string mGuard;
    std::string mName;
    std::string mURL;
    std::string mTarget;
    std::string mTitle;
    std::string mCSSClass;
    LinkStyle mStyle;
};

// The text stream form: each end as its identity number, a space and its creator ended by
// NUL; then the type, guard, URL, target and title, each ended by NUL; then the two anchors
// and the rectangle's left, top, right and bottom, each number followed by one space.
std::ostream& operator<<(std::ostream& out, const LinkRecord& record);
