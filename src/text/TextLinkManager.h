#pragma once
// Keeps the text-link anchors of an edited note in step with one edit: anchors after it
// move, anchors around it grow or shrink, anchors it swallows collapse, and an outbound text
// link whose anchor has become empty is removed unless it may still be meant. Lives for one
// edit.

class Hypertext;
class Link;
class LinkBundle;
class TextDisplay;
class TextModRecord;
class TextSpan;

class TextLinkManager {
public:
    // The no-break space typed right after a link does not extend it.
    static constexpr int kOptionSpace = 160;

    TextLinkManager(Hypertext* document, TextDisplay* display)
        : mDocument(document), mDisplay(display) {}
    TextLinkManager(const TextLinkManager&) = delete;
    TextLinkManager& operator=(const TextLinkManager&) = delete;
    virtual ~TextLinkManager() = default;

    // Links that end at the edited note.
    virtual void UpdateInboundLinks(const LinkBundle& links, const TextModRecord& edit);
    // Links that start from it; with `scavenge`, emptied ones are removed.
    virtual void UpdateOutboundLinks(const LinkBundle& links, const TextModRecord& edit,
                                     bool scavenge);
    virtual void UpdateInboundLink(Link* link, const TextModRecord& edit);
    virtual void UpdateOutboundLink(Link* link, const TextModRecord& edit);
    virtual bool IsValid(const Link* link) const;
    virtual bool IsEmpty(const Link* link) const;
    virtual bool WasGraphicLink(const Link* link) const;
    virtual bool PictureAt(long offset) const;
    virtual bool TypingWhereTheLinkUsedToBe(const Link* link, const TextModRecord& edit) const;
    virtual bool IsOptionSpace(int c) const { return c == kOptionSpace; }
    // The anchor after an edit of the span by the signed change; with `grow`, an insertion at
    // the anchor's end extends it.
    static TextSpan AdjustSpan(const TextSpan& anchor, const TextSpan& edit, long delta, bool grow);
    virtual void DontColorOptionSpace(long offset);
    virtual void DeleteLink(Link* link);

private:
    static TextSpan EditSpan(const TextModRecord& edit);

    Hypertext* mDocument;  // not owned
    TextDisplay* mDisplay; // not owned
};
