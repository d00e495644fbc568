#pragma once
// Links from one run of a note's text to several notes: a link with many destinations.

#include "hypertext/Hypertext.h"
#include "model/LinkRecord.h"
#include "model/Node.h"

#include <initializer_list>

namespace testsupport {

inline void LinkTextTo(Hypertext& document, Node* from, std::initializer_list<Node*> to, long start,
                       long length) {
    for (Node* destination : to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = destination;
        r.mSourceStart = start;
        r.mSourceLength = length;
        document.CreateLink(r);
    }
}

} // namespace testsupport
