#pragma once
// The program's list of links, in a meaningful order (the link manager's order is priority),
// with the filters the rest of the program composes. It owns no link and never holds null.

#include <initializer_list>
#include <string>
#include <vector>

class Link;
class Linked;
class Path;
class TextSpan;

class LinkBundle : public std::vector<Link*> {
public:
    LinkBundle() = default;
    LinkBundle(std::initializer_list<Link*> links) : std::vector<Link*>(links) {}
    LinkBundle(const LinkBundle&) = default;
    LinkBundle& operator=(const LinkBundle&) = default;

    // Appends the other's links in order, duplicates kept.
    void Add(const LinkBundle& other);
    bool Has(const Link* link) const;
    // The first position of the link; size() when it is absent.
    unsigned long IndexOf(const Link* link) const;
    // Removes every occurrence.
    void Remove(const Link* link);
    // The link, taken out first, goes to index (one further with after, unless that is the
    // end); an index past the end appends it.
    void Insert(Link* link, unsigned long index, bool after);
    // The link, taken out first, goes just before the anchor, or just after it; at the end
    // when the anchor is absent.
    void Insert(Link* link, const Link* anchor, bool after);

    // Filters keep the order. A null end matches links whose end is absent; hidden links
    // are left out unless includeHidden.
    LinkBundle ListLinks(const Linked* end, bool includeHidden) const;
    LinkBundle ListLinksFrom(const Linked* end, bool includeHidden) const;
    LinkBundle ListLinksTo(const Linked* end, bool includeHidden) const;
    LinkBundle ListBasicLinksFrom(const Linked* end, bool includeHidden) const;
    LinkBundle ListBasicLinksTo(const Linked* end, bool includeHidden) const;
    LinkBundle ListTextLinksFrom(const Linked* end, bool includeHidden) const;
    LinkBundle ListTextLinksTo(const Linked* end, bool includeHidden) const;
    LinkBundle ListWebLinksFrom(const Linked* end, bool includeHidden) const;
    LinkBundle OmitHidden() const;
    LinkBundle OmitPrototypes() const;
    LinkBundle OmitWebLinks() const;
    // The first link of each source note; links without a source note count as one source.
    LinkBundle WithUniqueSources() const;
    // The visible links whose type the pattern (a case-sensitive regular expression) is
    // found in, an empty type searched as "untitled". An empty pattern, "*", or one that
    // does not compile keeps every link.
    LinkBundle OnPath(const std::string& pattern) const;
    LinkBundle LinksOnPath(const Path& path, bool includeHidden) const;

    // The text stream form of the links anchored in the span, their source anchors cut to
    // end within it and made relative to its start; links left with no length are skipped.
    std::string ToString(const TextSpan& span) const;

private:
    template <typename Keep> LinkBundle Select(Keep keep) const;
};
