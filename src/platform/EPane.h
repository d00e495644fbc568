#pragma once
// Typed access to the sub-panes of a window or view by pane id: check boxes, control values,
// edit and static texts, pop-up choices, titles, showing, enabling, targeting, listening.
// An id that is not there, or names a pane of another kind, makes an operation do nothing
// and a question answer 0, false or the empty string, so one layout serves windows that
// lack some controls. Texts handed to panes are cut at 255 characters. The plain text forms
// take and give Mac Roman; the UTF-8 forms (and the UnicodeString one) keep every character,
// for the texts a user names and types.

#include "toolbox/framework/MacTypes.h"

#include <string>

class LControl;
class LPane;
class LPopupButton;
class UnicodeString;

class EPane {
public:
    explicit EPane(LPane* host = nullptr) : mHost(host) {}
    virtual ~EPane() = default;

    LPane* GetPaneHost() const { return mHost; }
    void SetPaneHost(LPane* host) { mHost = host; }

    // The sub-pane with that id when it is a T, else null.
    template <typename T> T* Get(long id) const { return dynamic_cast<T*>(GetPane(id)); }

    virtual LPane* GetPane(long id) const;
    virtual LPopupButton* GetPopupButton(long id) const;
    virtual LControl* GetControl(long id) const;
    virtual void SetPaneDescriptor(long id, const unsigned char* text);
    virtual void SetPaneDescriptor(long id, const std::string& text);
    // Only when the text differs from the field's, so an unchanged field hears nothing.
    virtual void SetEditText(long id, const std::string& text);
    virtual void SetEditText(long id, const UnicodeString& text);
    virtual void SetEditText(long id, int number);
    virtual void SetUTF8EditText(long id, const std::string& text);
    virtual std::string GetUTF8EditText(long id) const;
    virtual void SetUTF8StaticText(long id, const std::string& text) const;
    virtual std::string GetUTF8StaticText(long id) const;
    virtual void SetUTF8PaneDescriptor(long id, const std::string& text);
    virtual std::string GetUTF8PopupButtonChoice(long id) const;
    virtual void SelectUTF8PopupButtonChoice(long id, const std::string& text);
    virtual void SetCheckbox(long id, bool on);
    virtual std::string GetEditText(long id) const;
    virtual void SetStaticText(long id, const std::string& text) const;
    virtual std::string GetStaticText(long id) const;
    virtual bool GetCheckbox(long id) const;
    virtual int GetCurrentMenuItem(long id) const;
    virtual std::string GetPopupButtonChoice(long id) const;
    // The item of that text; for the empty text, an item reading " ". Item 1 when none.
    virtual void SelectPopupButtonChoice(long id, const std::string& text);
    virtual void SelectPopupButtonChoice(long id, int item);
    virtual void SetCtlValue(long id, int value);
    virtual int GetCtlValue(long id) const;
    virtual void Enable(long id, bool on);
    virtual void EnablePane(long id, bool on);
    virtual void SetTitle(long id, const std::string& text) const;
    // On a URL button: its URL, then its title.
    virtual void SetCURLPane(long id, const std::string& title, const std::string& url);
    // The control draws in the current port's foreground and background colours.
    virtual void BeTransparent(long id);
    virtual void ShowPane(long id, bool on);
    virtual void SelectAll() {}
    virtual void SelectAll(long id);
    // The commander pane becomes the latent sub-commander of the host's commander.
    virtual void LatentSub(long id);
    virtual void SwitchTargetTo(long id);
    virtual void Redraw(long id);
    // This object, when it is a listener, hears the control; false without a control.
    virtual bool ListenToControl(long id);

private:
    void SelectChoice(long id, const std::string& text, bool utf8);

    LPane* mHost;
};
