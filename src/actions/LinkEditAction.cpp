/*
 * Holds two full sets of link values, old and new, and writes either through Apply; redo and undo
 * differ only in which set is written and which is replaced. Apply also keeps the destination's
 * prototype cache in step with the link's type.
 */
#include "actions/LinkEditAction.h"

#include "model/Link.h"
#include "model/Node.h"

namespace {

// Building a std::string from a null pointer is undefined, so null becomes empty text.
std::string Text(const char* text) { return text ? text : ""; }

} // namespace

LinkEditAction::LinkEditAction(Link* link, const std::string& type, const std::string& guard,
                               const std::string& url, const std::string& target,
                               const std::string& title, const std::string& styleClass,
                               const LinkStyle& style)
    : NodeAction(link ? link->SourceNode() : nullptr, 10, false),
      mLink(link), mNew{type, guard, url, target, title, styleClass, style} {
    if (link)
        mOld = {link->Name(),
                link->Guard(),
                link->URL(),
                link->Target(),
                link->Title(),
                link->GetCSSClass(),
                link->GetStyleImmediate()};
}

LinkEditAction::LinkEditAction(Link* link, const char* type, const char* guard,
                               const LinkStyle& style)
    : LinkEditAction(link, Text(type), Text(guard), link ? link->URL() : std::string(),
                     link ? link->Target() : std::string(), link ? link->Title() : std::string(),
                     link ? link->GetCSSClass() : std::string(), style) {}

void LinkEditAction::Apply(const Values& values, const Values& replaced) {
    Link* link = mLink.Find();
    if (!link)
        return;
    // The destination keeps the link that makes its prototype.
    if (Node* dest = link->DestNode()) {
        // Clearing comes before setting, so an edit from prototype to prototype ends with the
        // cache on this link, while a change to another type leaves it null.
        if (replaced.type == Link::kPrototype)
            dest->SetPrototypeCache(nullptr);
        if (values.type == Link::kPrototype)
            dest->SetPrototypeCache(link);
    }
    link->SetName(values.type);
    link->SetGuard(values.guard);
    link->SetURL(values.url);
    link->SetTarget(values.target);
    link->SetTitle(values.title);
    link->SetCSSClass(values.styleClass);
    link->SetStyle(values.style);
    // The record is taken again after the edit; a stale one would search for the old values once
    // the pointer is no longer listed.
    mLink.Remember(link);
    if (mTarget)
        mTarget->Changed(Node::kChangeLinks);
}

void LinkEditAction::RedoSelf() { Apply(mNew, mOld); }

void LinkEditAction::UndoSelf() { Apply(mOld, mNew); }
