#pragma once
// The link of the application's documents: text anchors at both ends, a CSS class for
// export and an own drawing style; its label, colour, style and visibility come from its
// type in the document's link types. Made from a record, it lists itself with its
// document's link manager.

#include "model/AnchoredLink.h"

#include <memory>
#include <string>

class LinkRecord;
class LinkType;
class SRect;

class CLink : public AnchoredLink {
public:
    // 'nilP' for a record without a source.
    explicit CLink(const LinkRecord& record);
    ~CLink() override = default;

    Link* Clone() const override;
    // Also marks the source of a prototype link as a prototype; 'nilP' for null.
    void SetSource(Linked* end) override;

    bool IsGraphicLink() const override { return false; }
    bool GuardSatisfied(const char*) override { return true; }
    bool GuardSatisfied(const std::string&) override { return true; }

    std::string Label() const override;
    PColor GetColor() const override;
    std::string GetColorString() const override;
    // The own style, else the type's.
    LinkStyle GetStyle() const override;
    LinkStyle GetStyleImmediate() const override { return LinkStyle(int(mStyle)); }
    void SetStyle(const LinkStyle& style) override { mStyle = StyleBits(style); }
    bool Visible() const override;
    bool ShowLabel() const override;

    std::string GetCSSClass() const override { return mCSSClass ? *mCSSClass : std::string(); }
    void SetCSSClass(const std::string& cssClass) override;
    // Always empty: links of these documents are not drawn from a picture's rectangle.
    const SRect& GetGraphicRect() const override;
    void SetGraphicRect(const Rect&) override {}

    bool Edit(LCommander* commander, LinkRecord& record) override;

    // The link editor (dialog 220) on the record, for the link or, with none, for a link to
    // be made. OK writes the type, URL, target, title, CSS class and style into the record
    // and answers true: a typed label picks its type, and a new word becomes a type. Cancel
    // answers false; Delete posts the link's deletion to the commander and answers false.
    static bool DoEdit(LCommander* commander, Link* link, LinkRecord& record);

    // The panes of the editor.
    static constexpr PaneIDT kDeleteButton = 3;
    static constexpr PaneIDT kTypePopup = 30;
    static constexpr PaneIDT kTypeField = 100;
    static constexpr PaneIDT kGuardField = 101;
    static constexpr PaneIDT kGuardLabel = 102;
    static constexpr PaneIDT kSourceName = 20;
    static constexpr PaneIDT kDestName = 21;
    static constexpr PaneIDT kURLLabel = 199;
    static constexpr PaneIDT kURLField = 200;
    static constexpr PaneIDT kTargetField = 201;
    static constexpr PaneIDT kTitleField = 202;
    static constexpr PaneIDT kCSSClassField = 203;
    static constexpr PaneIDT kStylePopup = 210;

private:
    // The type through the document's link types; false when it has none.
    bool GetType(LinkType& out) const;

    // A style's flags, which LinkStyle reads back unchanged.
    static unsigned StyleBits(const LinkStyle& style) { return unsigned(style.AsInt()); }

    // Few links have a class: a document holds two links or more for each note.
    std::unique_ptr<std::string> mCSSClass;
    unsigned mStyle;
};
