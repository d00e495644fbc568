#pragma once
// Changes a link's type, guard, address, target, title, style class and drawing style.

#include "actions/LinkFinder.h"
#include "actions/NodeAction.h"
#include "model/LinkStyle.h"

#include <string>

class Link;

class LinkEditAction : public NodeAction {
public:
    // The address, target, title and style class keep their values.
    LinkEditAction(Link* link, const char* type, const char* guard, const LinkStyle& style);
    LinkEditAction(Link* link, const std::string& type, const std::string& guard,
                   const std::string& url, const std::string& target, const std::string& title,
                   const std::string& styleClass, const LinkStyle& style);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    struct Values {
        std::string type;
        std::string guard;
        std::string url;
        std::string target;
        std::string title;
        std::string styleClass;
        LinkStyle style;
    };
    void Apply(const Values& values, const Values& replaced);

    LinkFinder mLink;
    Values mOld;
    Values mNew;
};
