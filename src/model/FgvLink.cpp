#include "model/FgvLink.h"

#include "hypertext/Hypertext.h"
#include "model/GuardField.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Linked.h"
#include "toolbox/framework/LException.h"

FgvLink::FgvLink(const LinkRecord& record) : AnchoredLink(record), mRect(record.mRect) {
    // The document comes from the source end, so a record without one cannot make a link.
    ThrowIfNil_(record.mSource);
    if (Hypertext* document = GetHypertext()) {
        if (LinkManager* links = document->Links())
            links->Add(this);
    }
}

Link* FgvLink::Clone() const { return new FgvLink(LinkRecord(this)); }

bool FgvLink::GuardSatisfied(const char* word) {
    GuardField guard(Guard(), GetHypertext(), 0);
    return guard.Satisfied(word);
}
