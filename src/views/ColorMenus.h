#pragma once
// Binds a colour-name pop-up, an optional modifier pop-up and an optional swatch of a dialog
// or panel to a document's named colours, and turns them into a colour value text and back.
// Tells its listeners the colour pane's id when the user changes the colour.

#include "toolbox/framework/LBroadcaster.h"

#include <string>

class EPane;
class Hypertext;
class LGAColorSwatchControl;
class LPopupButton;
class PColor;

class ColorMenus : public LListener, public LBroadcaster {
public:
    // The fixed places of the optional entries of the colour pop-up.
    static constexpr int kAutomaticAfter = 2;
    static constexpr int kTransparentAfter = 3;
    // The modifier pop-up's item for no modifier, shown while the colour takes none.
    static constexpr int kNoModifierItem = 4;
    // The modifier pop-up's items.
    static constexpr short kModifierMenuID = 1012;

    // Only records its arguments; a pane id of 0 is a control the host lacks.
    ColorMenus(EPane& host, Hypertext* hypertext, long colourPane, long modifierPane,
               long swatchPane);
    ColorMenus(const ColorMenus&) = delete;
    ColorMenus& operator=(const ColorMenus&) = delete;
    ~ColorMenus() override;

    void ListenToMessage(MessageT message, void* param) override;
    // Fills the colour pop-up and listens to the controls; only the first call does anything.
    virtual void Initialize();
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    virtual void CanBeTransparent();
    virtual void CannotBeTransparent();
    virtual void CanBeAutomatic();
    virtual void CannotBeAutomatic();
    // Shows a value; "custom" asks the user for a colour, and a cancelled choice changes
    // nothing.
    virtual void Set(const std::string& value);
    virtual std::string Get() const;
    virtual LPopupButton* GetColorMenu() const;
    virtual LPopupButton* GetModMenu() const;
    virtual LGAColorSwatchControl* GetColorSwatch() const;
    // Offers the modifier pop-up only for a colour that takes a modifier.
    virtual void Update();
    virtual void Pick(const PColor& colour);
    virtual bool IsCustomColor(const std::string& text) const;

private:
    void Hear(long pane);
    void Forget(long pane);

    EPane* mHost;
    Hypertext* mHypertext;
    long mColourPane;
    long mModifierPane;
    long mSwatchPane;
    bool mInitialized = false;
};
