/*
 * Each filter hands a test to Select, which builds a new bundle and leaves this one as it was, so
 * filters can be chained. The bundles hold bare pointers, so a result is good just as long as its
 * links live. The two Insert methods also serve as moves, since they take the link out before they
 * place it. ToString works on records made from the links and trims those.
 */
#include "model/LinkBundle.h"

#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/Path.h"
#include "model/TextSpan.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <set>
#include <sstream>

// Calls keep once for each link, from front to back. WithUniqueSources depends on that, since its
// test remembers what it has seen.
template <typename Keep> LinkBundle LinkBundle::Select(Keep keep) const {
    LinkBundle result;
    for (Link* link : *this)
        if (keep(link))
            result.push_back(link);
    return result;
}

void LinkBundle::Add(const LinkBundle& other) { insert(end(), other.begin(), other.end()); }

bool LinkBundle::Has(const Link* link) const { return std::find(begin(), end(), link) != end(); }

unsigned long LinkBundle::IndexOf(const Link* link) const {
    return static_cast<unsigned long>(std::find(begin(), end(), link) - begin());
}

void LinkBundle::Remove(const Link* link) { erase(std::remove(begin(), end(), link), end()); }

// The index counts positions after the link has been taken out. Moving A to index 1 in {A, B, C}
// first leaves {B, C}, then gives {B, A, C}, or {B, C, A} with after.
void LinkBundle::Insert(Link* link, unsigned long index, bool after) {
    Remove(link);
    if (index < size()) {
        if (after)
            ++index;
        insert(begin() + static_cast<long>(index), link);
    } else {
        push_back(link);
    }
}

// A link given as its own anchor is gone by the time the anchor is looked up, so it ends up last.
void LinkBundle::Insert(Link* link, const Link* anchor, bool after) {
    Remove(link);
    auto at = std::find(begin(), end(), anchor);
    if (at == end()) {
        push_back(link);
        return;
    }
    if (after)
        ++at;
    insert(at, link);
}

namespace {

// Tested last in the end filters, so IsHidden, which may look at both ends, runs just for links
// that match otherwise.
bool Shown(const Link* link, bool includeHidden) { return includeHidden || !link->IsHidden(); }

} // namespace

LinkBundle LinkBundle::ListLinks(const Linked* end, bool includeHidden) const {
    // One test covers both ends, so a link from the end to itself is listed once for each place it
    // has in the bundle.
    return Select([&](const Link* link) {
        if (!link)
            Throw_(err_AssertFailed);
        return (link->Source() == end || link->Dest() == end) && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListLinksFrom(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        if (!link)
            Throw_(err_AssertFailed);
        return link->Source() == end && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListLinksTo(const Linked* end, bool includeHidden) const {
    return Select(
        [&](const Link* link) { return link->Dest() == end && Shown(link, includeHidden); });
}

LinkBundle LinkBundle::ListBasicLinksFrom(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        return link->Source() == end && link->IsPlainLink() && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListBasicLinksTo(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        return link->Dest() == end && link->IsPlainLink() && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListTextLinksFrom(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        return link->Source() == end && link->IsTextLink() && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListTextLinksTo(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        return link->Dest() == end && link->IsTextLink() && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::ListWebLinksFrom(const Linked* end, bool includeHidden) const {
    return Select([&](const Link* link) {
        return link->Source() == end && link->IsWebLink() && Shown(link, includeHidden);
    });
}

LinkBundle LinkBundle::OmitHidden() const {
    return Select([](const Link* link) { return !link->IsHidden(); });
}

LinkBundle LinkBundle::OmitPrototypes() const {
    return Select([](const Link* link) { return !link->IsPrototype(); });
}

LinkBundle LinkBundle::OmitWebLinks() const {
    return Select([](const Link* link) { return !link->IsWebLink(); });
}

LinkBundle LinkBundle::WithUniqueSources() const {
    std::set<const Node*> seen;
    // insert(...).second is true just for a node not met before. Sources N, null, N, null keep the
    // first and second links.
    return Select([&](const Link* link) { return seen.insert(link->SourceNode()).second; });
}

LinkBundle LinkBundle::OnPath(const std::string& pattern) const {
    // This return, like the one for a pattern that fails to compile, keeps hidden links as well,
    // while a pattern that is really searched leaves them out.
    if (pattern.empty() || pattern == "*")
        return *this;
    boost::regex expression;
    try {
        expression.assign(pattern, boost::regex::perl);
    } catch (const boost::regex_error&) {
        return *this;
    }
    return Select([&](const Link* link) {
        if (link->IsHidden())
            return false;
        std::string name = link->Name();
        if (name.empty())
            name = "untitled";
        try {
            // A search, not a full match: "agree" also finds "disagree", and "^agree$" is needed
            // for that type alone.
            return boost::regex_search(name, expression);
        } catch (const std::runtime_error&) {
            // A search too complex to finish keeps nothing rather than stalling.
            return false;
        }
    });
}

LinkBundle LinkBundle::LinksOnPath(const Path& path, bool includeHidden) const {
    return Select(
        [&](const Link* link) { return Shown(link, includeHidden) && path.IsNamed(link->Name()); });
}

std::string LinkBundle::ToString(const TextSpan& span) const {
    std::ostringstream out;
    for (const Link* link : *this) {
        LinkRecord record(link);
        // For a span from 10 to 30, an anchor at 25 of length 10 would end at 35, so its length
        // becomes 5 and its start is then written as 15. An anchor starting at 30 is cut to length
        // 0 and skipped.
        if (record.mSourceStart + record.mSourceLength > span.End())
            record.mSourceLength = span.End() - record.mSourceStart;
        if (record.mSourceLength > 0) {
            record.mSourceStart -= span.Start();
            out << record;
        }
    }
    return out.str();
}
