#pragma once
// A typed link between two link ends, with its guard, URL, title and target. The base of
// every link class: text anchors, the graphic rectangle, colour and style come from the
// subclasses. A link with a document is taken out of that document's link manager when it
// is destroyed, whoever destroys it.

#include "model/LinkStyle.h"
#include "platform/PColor.h"

#include <memory>
#include <string>

class FgvLinkStruct;
class Hypertext;
class LCommander;
class LinkRecord;
class Linked;
class Node;
class SRect;
struct Rect;

class Link {
public:
    static const std::string kPrototype;
    // Links alive, of every class.
    static int sCount;

    Link(Hypertext* document, const char* name, const char* guard, Linked* source, Linked* dest);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link();

    virtual Link* Clone() const = 0;
    // Destroys the link; nothing for null.
    static void Delete(Link* link) { delete link; }
    virtual void Delete() { delete this; }
    // The sibling format's record of the link; 'nilP' when an end is missing.
    virtual void GetFablegroveLinkData(FgvLinkStruct& out) const;

    // Whether the end is this link's source (destination) and the link is not hidden.
    virtual bool StartsAt(const Linked* end) const;
    virtual bool EndsAt(const Linked* end) const;
    virtual Linked* Source() const { return mSource; }
    virtual Node* SourceNode() const { return mSourceNode; }
    virtual void SetSource(Linked* end);
    virtual Linked* Dest() const { return mDest; }
    virtual Node* DestNode() const { return mDestNode; }
    virtual void SetDest(Linked* end);

    virtual bool IsTextLink() const = 0;
    // A text link whose source anchor holds the offset, both ends included.
    virtual bool IsTextLinkFor(long offset) const;
    virtual bool IsGraphicLink() const = 0;
    virtual bool IsGraphicLinkFor(long offset) const;
    virtual bool IsPlainLink() const = 0;
    // Hidden when its source is hidden, or, for a link that is not a web link, when its
    // destination is absent or hidden.
    virtual bool IsHidden() const;
    virtual bool GuardSatisfied(const char*) { return true; }
    virtual bool GuardSatisfied(const std::string&) { return true; }

    virtual std::string Name() const { return mName; }
    virtual std::string Label() const { return Name(); }
    virtual std::string Guard() const { return mExtras ? mExtras->guard : std::string(); }
    virtual std::string URL() const { return mExtras ? mExtras->url : std::string(); }
    virtual void SetURL(const std::string& url) { Put(&Extras::url, url); }
    virtual std::string Target() const { return mExtras ? mExtras->target : std::string(); }
    virtual void SetTarget(const std::string& target) { Put(&Extras::target, target); }
    virtual std::string Title() const { return mExtras ? mExtras->title : std::string(); }
    virtual void SetTitle(const std::string& title) { Put(&Extras::title, title); }
    virtual bool IsWebLink() const { return mExtras && !mExtras->url.empty(); }
    virtual bool IsPrototype() const { return Name() == kPrototype; }
    // The name, or "---" for a link without a type.
    virtual std::string FullName() const;
    virtual PColor GetColor() const { return PColor(0, 0, 0); }
    virtual std::string GetColorString() const { return "black"; }
    virtual LinkStyle GetStyle() const { return LinkStyle(0); }
    virtual LinkStyle GetStyleImmediate() const { return LinkStyle(0); }
    virtual void SetStyle(const LinkStyle&) {}
    virtual bool Visible() const { return true; }
    virtual bool ShowLabel() const { return true; }
    virtual void SetName(const std::string& name) { mName = name; }
    virtual void SetGuard(const std::string& guard) { Put(&Extras::guard, guard); }

    virtual long GetSourceStart() const = 0;
    virtual long GetSourceLength() const = 0;
    virtual long GetSourceEnd() const = 0;
    virtual long GetDestStart() const = 0;
    virtual long GetDestLength() const = 0;
    virtual long GetDestEnd() const = 0;
    virtual std::string GetCSSClass() const { return std::string(); }
    virtual void BeTextLink(long sourceStart, long sourceLength, long destStart, long destLength);
    virtual void BeGraphicLink(long sourceStart, long sourceLength, long destStart, long destLength,
                               const Rect& rect);
    virtual void SetSourceStart(long start) = 0;
    virtual void SetSourceLength(long length) = 0;
    virtual void SetSourceEnd(long end) = 0;
    virtual void SetDestStart(long start) = 0;
    virtual void SetDestEnd(long end) = 0;
    virtual void SetDestLength(long length) = 0;
    virtual const SRect& GetGraphicRect() const = 0;
    virtual void SetGraphicRect(const Rect& rect) = 0;
    virtual void SetCSSClass(const std::string&) {}

    // The link dialog on a record of this link; when it ends with OK, the edit is posted to
    // the commander as an undoable action. Answers whether it ended with OK.
    virtual bool Edit(LCommander* commander);
    // The link dialog on the record; true when it ended with OK, the record then edited.
    virtual bool Edit(LCommander* commander, LinkRecord& record);

    virtual int AnimationState() const { return mAnimationState; }
    virtual void AnimationState(int state) { mAnimationState = state; }

    Hypertext* GetHypertext() const { return mDocument; }
    // The key by which the manager that lists the link keeps it in priority order.
    unsigned long long Order() const { return mOrder; }

    // Runs the link dialog (220) on the record under the commander: OK puts the type and guard
    // typed into the record and answers true; Cancel answers false; Delete, offered only for
    // an existing link whose source may be edited, posts the link's deletion to the commander
    // and answers false. link is null for a record of a link not yet made.
    static bool DoEdit(LCommander* commander, Link* link, LinkRecord& record);
    static constexpr short kEditDialog = 220;

private:
    friend class LinkManager;
    void EndChanged(const Linked* old, const Linked* end);
    void SetOrder(unsigned long long order) { mOrder = order; }

    // What few links have: a guard, or a web address with its title and target.
    struct Extras {
        std::string guard;
        std::string url;
        std::string title;
        std::string target;
    };
    // Sets one of them; an empty text on a link without any needs nothing made.
    void Put(std::string Extras::*field, const std::string& text);

    Hypertext* mDocument;
    std::string mName;
    std::unique_ptr<Extras> mExtras;
    Node* mSourceNode = nullptr;
    Node* mDestNode = nullptr;
    int mAnimationState = 0;
    Linked* mSource = nullptr;
    Linked* mDest = nullptr;
    unsigned long long mOrder = 0;
};
