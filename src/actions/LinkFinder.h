#pragma once
// What identifies a link for the actions that change it: the link object while it stays
// listed, else a record of its values matched against the document's links. Deleting a link
// and undoing that makes a new link object, so an action that kept only the object would act
// on a dead one.

#include "model/LinkRecord.h"

class Hypertext;
class Link;
class Node;

class LinkFinder {
public:
    LinkFinder() = default;
    explicit LinkFinder(Link* link);

    // Makes a link of the document from the record, with every value of the record: the
    // address, target, title, style class and style too, which not every link class takes
    // from a record.
    static Link* Make(Hypertext* document, const LinkRecord& record);

    // Takes the link's values again, after an action changed them or made the link anew.
    void Remember(Link* link);
    void Forget() {
        mDocument = nullptr;
        mLink = nullptr;
    }
    // The remembered link while it is listed between the same ends; otherwise the listed link with
    // the same ends, type, guard, address, target and title, the closest in anchors, rectangle,
    // style and priority when several have them; none when no link was remembered or none has them.
    Link* Find() const;
    const LinkRecord& Record() const { return mRecord; }
    Hypertext* Document() const { return mDocument; }
    // The ends as they were remembered; to be asked of the document before being used.
    Node* SourceNode() const { return mSourceNode; }
    Node* DestNode() const { return mDestNode; }
    unsigned long Priority() const { return mPriority; }

private:
    bool SameLink(const Link* link) const;
    int Closeness(const Link* link, unsigned long priority) const;

    Link* mLink = nullptr; // compared, never followed unless listed

    LinkRecord mRecord;
    Hypertext* mDocument = nullptr;
    Node* mSourceNode = nullptr;
    Node* mDestNode = nullptr;
    unsigned long mPriority = 0;
};
