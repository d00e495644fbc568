#pragma once
// Text links whose anchors overlap, gathered to become one anchor: to the one destination's
// page, to a web address, or to a page that lists the destinations.

#include "toolbox/framework/LComparator.h"

#include <set>
#include <string>

class ExportTemplate;
class Link;
class Node;

class LinkCluster {
public:
    LinkCluster() = default;
    LinkCluster(const LinkCluster&) = delete;
    LinkCluster& operator=(const LinkCluster&) = delete;
    virtual ~LinkCluster() = default;

    virtual const std::string& URL() const { return mURL; }
    virtual const std::string& Target() const { return mTarget; }
    virtual const std::string& Title() const { return mTitle; }
    // Whether a text link's anchor overlaps the cluster; an empty cluster holds any.
    virtual bool Contains(const Link* link) const;
    virtual void Add(const Link* link);
    virtual long Start() const { return mStart; }
    virtual long End() const { return mEnd; }
    virtual long GetCount() const { return long(mDestinations.size()); }
    virtual const std::string& GetName() const { return mName; }
    virtual const std::string& GetCSSClass() const { return mCSSClass; }
    virtual const Node* GetDestination() const;
    // The page that lists the destinations, relative to the note's page.
    virtual void ToHTML(std::string& out, const ExportTemplate* tmpl, const Node* note) const;

private:
    long mStart = -1;
    long mEnd = -1;
    std::string mName;
    std::string mURL;
    std::string mTarget;
    std::string mTitle;
    std::string mCSSClass;
    std::set<const Node*> mDestinations;
};

// Orders links by the start of their source anchors.
class LinkStartComparator : public LComparator {
public:
    SInt32 Compare(const void* item1, const void* item2, UInt32 size1, UInt32 size2) const override;
    bool operator()(const Link* a, const Link* b) const;
};
