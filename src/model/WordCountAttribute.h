#pragma once
// The counting attributes: each answers a whole number worked out afresh for the note on
// every request (its words, children, descendants, text length, places in the outline and
// links). All but the sibling order count the note's original.

#include "model/BasicAttribute.h"

#define QF_COUNT_ATTRIBUTE(Kind)                                                                   \
    class Kind : public CachedAttribute {                                                          \
    public:                                                                                        \
        using CachedAttribute::CachedAttribute;                                                    \
        SInt32 DoGetValue(const Node* note) const override;                                        \
    };

QF_COUNT_ATTRIBUTE(WordCountAttribute)
QF_COUNT_ATTRIBUTE(ChildCountAttribute)
QF_COUNT_ATTRIBUTE(DescendantCountAttribute)
QF_COUNT_ATTRIBUTE(TextLengthAttribute)
QF_COUNT_ATTRIBUTE(OutlineOrderAttribute)
QF_COUNT_ATTRIBUTE(SiblingOrderAttribute)
QF_COUNT_ATTRIBUTE(OutlineDepthAttribute)
QF_COUNT_ATTRIBUTE(InboundLinksAttribute)
QF_COUNT_ATTRIBUTE(OutboundLinksAttribute)
QF_COUNT_ATTRIBUTE(WebLinksAttribute)

#undef QF_COUNT_ATTRIBUTE
