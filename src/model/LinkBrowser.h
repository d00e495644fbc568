#pragma once
// The modal chooser that lets the user pick one link of a bundle (dialog 207): one row per
// link that is not hidden, its type and the name of the note it leads to.

class LCommander;
class Link;
class LinkBundle;
class Node;

class LinkBrowser {
public:
    static constexpr short kDialog = 207;
    static constexpr long kTable = 2000;
    static constexpr long kDoubleClick = 20; // the table's message for a double-clicked row

    explicit LinkBrowser(LCommander* commander) : mCommander(commander) {}
    virtual ~LinkBrowser() = default;

    // The chosen link, or null when the user cancelled or chose no row; 'nilP' when the
    // dialog has no table.
    virtual Link* Pick(const LinkBundle& links);
    // Picks one of the note's outbound links; null for no note.
    virtual Link* Pick(const Node* note);

    // No link for an empty bundle, the only link of a one-link bundle without asking, else
    // the user's pick.
    static Link* Browse(LCommander* commander, const LinkBundle& links);

private:
    LCommander* mCommander;
};
