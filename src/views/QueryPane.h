#pragma once
// The search form: an attribute pop-up, an operator pop-up and a value field, turned into the
// text of an agent query. Tells its listeners 4008 when the value changes and 4009 when a
// pop-up changes or the user asks to search.

#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LView.h"

#include <string>

class Hypertext;
struct EventRecord;

class QueryPane : public LView,
                  public EPane,
                  public LListener,
                  public LBroadcaster,
                  public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("Qpan");
    static constexpr PaneIDT kAttributePopup = 1010;
    static constexpr PaneIDT kOperatorPopup = 1011;
    static constexpr PaneIDT kValueField = 1012;
    // The operator pop-up's items, whose numbers carry their meaning.
    static constexpr ResIDT kOperatorMenuID = 1011;
    static constexpr MessageT msg_TextChanged = 4008;
    static constexpr MessageT msg_Search = 4009;
    // Operators past this item take no attribute.
    static constexpr int kLastAttributeOperator = 6;

    // Makes its three controls; the value field takes the keys under this pane.
    QueryPane(PaneIDT paneID, Rect frame, LCommander* superCommander);
    // Lets windows built from resources hold query panes.
    static void RegisterClass();

    virtual void ActivateText();
    virtual void BuildAttributeMenu(Hypertext* hypertext);
    virtual std::string GetFindString() const;
    virtual std::string Get() const;
    // Whether the value holds at least that many characters.
    virtual bool HasQuery(int characters) const;
    // The listener hears the pane's own messages only, never its controls'.
    virtual void AddListener(LListener* listener);
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    virtual void Set(const std::string& text);
    virtual void ChangedKeyword();
    virtual void ChangedOperator();

protected:
    virtual void FinishCreateSelf();
};
