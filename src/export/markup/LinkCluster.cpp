/*
 * Merges text links into one span of text with a set of destinations, and writes those
 * destinations as an HTML list. Callers ask Contains before Add, because Add itself tests no
 * overlap and widens the span to cover whatever text link it gets. A start of -1 marks a cluster
 * without links.
 */
#include "export/markup/LinkCluster.h"

#include "export/ExportTemplate.h"
#include "export/markup/HTMLMarkup.h"
#include "model/Link.h"
#include "model/Node.h"

bool LinkCluster::Contains(const Link* link) const {
    if (link == nullptr || !link->IsTextLink())
        return false;
    if (mStart < 0)
        return true;
    // Touching ends do not overlap: a cluster from 5 to 10 takes a link from 9 to 12 but not one
    // from 10 to 12.
    return link->GetSourceStart() < mEnd && link->GetSourceEnd() > mStart;
}

void LinkCluster::Add(const Link* link) {
    if (link == nullptr || !link->IsTextLink())
        return;
    // A web link overwrites these three, so the last one added wins; the class, name and a missing
    // title come from the first link that has one.
    if (link->IsWebLink()) {
        mURL = link->URL();
        mTarget = link->Target();
        mTitle = link->Title();
    }
    if (mCSSClass.empty())
        mCSSClass = link->GetCSSClass();
    if (mTitle.empty())
        mTitle = link->Title();
    const long start = link->GetSourceStart();
    const long end = link->GetSourceEnd();
    if (mStart < 0) {
        mStart = start;
        mEnd = end;
    } else {
        mStart = std::min(mStart, start);
        mEnd = std::max(mEnd, end);
    }
    if (mName.empty())
        mName = link->Name();
    mDestinations.insert(link->DestNode());
}

const Node* LinkCluster::GetDestination() const {
    // The set is ordered by pointer, so the choice is meaningful only when GetCount is 1.
    return mDestinations.empty() ? nullptr : *mDestinations.begin();
}

void LinkCluster::ToHTML(std::string& out, const ExportTemplate* tmpl, const Node* note) const {
    if (tmpl == nullptr)
        return;
    out = "<ul>\r";
    for (const Node* d : mDestinations) {
        // An entry without a note has nothing to name.
        if (d == nullptr)
            continue;
        out += "   <li><a HREF=\"";
        out += HTMLMarkup::AttributeValue(tmpl->URLFor(d, note));
        out += "\">";
        out += tmpl->TextFilter(d->Name());
        out += "</a></li>\r";
    }
    out += "</ul>\r";
}

SInt32 LinkStartComparator::Compare(const void* item1, const void* item2, UInt32, UInt32) const {
    const Link* a = item1 ? *static_cast<const Link* const*>(item1) : nullptr;
    const Link* b = item2 ? *static_cast<const Link* const*>(item2) : nullptr;
    if (a == nullptr)
        return 1;
    if (b == nullptr)
        return -1;
    const long sa = a->GetSourceStart();
    const long sb = b->GetSourceStart();
    return sa == sb ? 0 : (sa > sb ? 1 : -1);
}

// Unlike Compare, this form needs both links to be non-null.
bool LinkStartComparator::operator()(const Link* a, const Link* b) const {
    return a->GetSourceStart() < b->GetSourceStart();
}
