/*
 * Copies a link's fields into a plain value, and writes that value to a character stream or reads
 * it back. Ends do not travel as pointers: each goes out as a number and creator, and reading
 * looks the pair up in the document given, so a record can be read into another document than its
 * own. The writer and reader must handle the fields in one order, and neither touches the CSS
 * class or the style, which a record that is read keeps as it had them.
 */
#include "model/LinkRecord.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/Linked.h"
#include "model/Node.h"

#include <istream>
#include <ostream>

LinkRecord::LinkRecord() = default;

LinkRecord::LinkRecord(const Link* link)
    : mSource(link->Source()), mDest(link->Dest()), mSourceStart(link->GetSourceStart()),
      mSourceLength(link->GetSourceLength()), mDestStart(link->GetDestStart()),
      mDestLength(link->GetDestLength()), mRect(link->GetGraphicRect()), mGuard(link->Guard()),
      mName(link->Name()), mURL(link->URL()), mTarget(link->Target()), mTitle(link->Title()),
      mCSSClass(link->GetCSSClass()), mStyle(link->GetStyle()) {}

LinkRecord::LinkRecord(Linked* source, long sourceStart, long sourceLength, const Rect& rect)
    : mSource(source), mSourceStart(sourceStart), mSourceLength(sourceLength), mRect(rect) {
    // With no source, or a source that has no document, the name stays empty.
    if (Hypertext* document = source ? source->GetHypertext() : nullptr)
        mName = document->GetDefaultPathname();
}

bool LinkRecord::IsWebLink() const { return mSource && mDest && mDest->IsDestinationOfWebLink(); }

// Null both for an absent end and for an end that is not a note.
Node* LinkRecord::SourceNode() const { return dynamic_cast<Node*>(mSource); }

Node* LinkRecord::DestNode() const { return dynamic_cast<Node*>(mDest); }

namespace {

// An absent end is written as identity 0 with no creator, which no note has.
void WriteEnd(std::ostream& out, const Linked* end) {
    if (end)
        out << end->GetFablegroveID() << ' ' << end->Creator();
    else
        out << 0UL << ' ';
    out << '\0';
}

void WriteText(std::ostream& out, const std::string& text) { out << text << '\0'; }

// Reads into a local first, so a failure leaves the caller's text alone. Two NULs in a row read as
// an empty text, not as a failure.
bool ReadText(std::istream& in, std::string& text) {
    std::string s;
    if (!std::getline(in, s, '\0'))
        return false;
    text = std::move(s);
    return true;
}

// The space after the number is optional: streams written without it still read, though
// there a creator that begins with a digit runs into the number.
bool ReadEnd(std::istream& in, Hypertext* document, Linked*& end) {
    unsigned long number = 0;
    if (!(in >> number))
        return false;
    // Only one space is dropped, so a creator's own spaces survive: "12 A B" ended by NUL gives 12
    // and "A B".
    if (in.peek() == ' ')
        in.get();
    std::string creator;
    if (!std::getline(in, creator, '\0'))
        return false;
    // Without a document the record still reads through, with both ends null, so the stream stays
    // in step for the next record.
    Node* note = document ? document->FindNode(number, creator) : nullptr;
    end = note;
    return true;
}

template <typename T> bool ReadNumber(std::istream& in, T& field) {
    long long n = 0;
    if (!(in >> n))
        return false;
    field = static_cast<T>(n);
    return true;
}

} // namespace

void LinkRecord::FromStream(std::istream& in, Hypertext* document) {
    if (!ReadEnd(in, document, mSource) || !ReadEnd(in, document, mDest))
        return;
    for (std::string* text : {&mName, &mGuard, &mURL, &mTarget, &mTitle})
        if (!ReadText(in, *text))
            return;
    for (long* number : {&mSourceStart, &mSourceLength, &mDestStart, &mDestLength})
        if (!ReadNumber(in, *number))
            return;
    // The edges are gathered before the rectangle is touched, so a failure at the third one leaves
    // the old rectangle whole.
    long edges[4];
    for (long& edge : edges)
        if (!ReadNumber(in, edge))
            return;
    // Each edge keeps its low 16 bits.
    mRect.Set(short(edges[0]), short(edges[1]), short(edges[2]), short(edges[3]));
    in >> std::ws;
    // The space after the last number was skipped just above, or it would look like the start of
    // another record. The record is complete here even when the stream is marked as failed, so a
    // caller must not drop it for that.
    if (in.peek() == std::char_traits<char>::eof())
        in.setstate(std::ios::failbit);
}

std::ostream& operator<<(std::ostream& out, const LinkRecord& record) {
    WriteEnd(out, record.mSource);
    WriteEnd(out, record.mDest);
    for (const std::string* text :
         {&record.mName, &record.mGuard, &record.mURL, &record.mTarget, &record.mTitle})
        WriteText(out, *text);
    // The 16-bit edges are widened because the braced list needs a single type.
    for (long n : {record.mSourceStart, record.mSourceLength, record.mDestStart, record.mDestLength,
                   long(record.mRect.Left()), long(record.mRect.Top()), long(record.mRect.Right()),
                   long(record.mRect.Bottom())})
        out << n << ' ';
    return out;
}
