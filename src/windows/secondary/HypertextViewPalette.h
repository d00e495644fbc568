#pragma once
// The base of a document's floating palettes. A palette is a full view of its document that
// never takes the document's focus from the window the user works in: activating it does
// none of a view's document-level work, the keys typed into it go to the front document
// window, and it always shows the whole document.

#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "views/HypertextView.h"

#include <functional>
#include <memory>

class LMultiPanelView;
class LTabsControl;

class HypertextViewPalette : public HypertextView {
public:
    // Installs the palette window policy over its own window.
    explicit HypertextViewPalette(ResIDT windowID = 0, const std::string& title = {},
                                  Rect globalBounds = Rect{}, LCommander* superCommander = nullptr);
    ~HypertextViewPalette() override;

protected:
    // The palette of class T built from its window resource under the commander; 'nilP' when
    // the resource cannot be made into one. Closing the window destroys it.
    template <typename T> static T* MakeFromResource(ResIDT windowID, LCommander* commander) {
        LWindow* window = MakeWindow(windowID, commander);
        auto* palette = dynamic_cast<T*>(window);
        if (!palette) {
            delete window;
            Throw_(err_NilPointer);
        }
        return palette;
    }
    // The window the resource makes, whatever its class; 'nilP' when it cannot be made.
    static LWindow* MakeWindow(ResIDT windowID, LCommander* commander);
    // Registers the palette's window class, and T::Create(hypertext, document) as the
    // application's maker of its view kind.
    template <typename T> static void RegisterPalette(int viewKind) {
        static const bool registered = [] {
            toolbox::PaneRegistry::Get().RegisterWindow(
                T::class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                    return std::make_unique<T>(r, super);
                });
            return true;
        }();
        (void)registered;
        RegisterMaker(viewKind, [](Hypertext* hypertext, LCommander* document) -> HypertextView* {
            return T::Create(hypertext, document);
        });
    }
    // The maker is given the document as the commander of the palette.
    static void RegisterMaker(int viewKind, HypertextView* (*create)(Hypertext*, LCommander*));
    // Shows a palette just made, through its window policy when it has one.
    static void ShowMade(HypertextView* palette);
    // A palette of tabs over a panel area, once its window is made: the window moved clear
    // of the menu bar and the Dock, the palette hearing the tabs and the area hearing the
    // panel broadcaster's switch message; 'nilP' without the tabs or the area.
    void JoinTabsToPanels(LTabsControl* tabs, LMultiPanelView* area, LBroadcaster& panels,
                          MessageT switchMessage);
    // Enables each tab whose panel resource the test accepts (given the tab's number from 1);
    // a tab without a panel resource is disabled.
    static void EnableTabsWhere(
        LTabsControl& tabs, const LMultiPanelView& area,
        const std::function<bool(int tab, const toolbox::WindowResource& layout)>& accepts);

    void ActivateSelf() override;
    void DeactivateSelf() override;

public:
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    // Keys go to the front regular window's target while the palette keeps its own.
    bool HandleKeyPress(const EventRecord& event) override;
    // A palette shows no unsaved-changes mark.
    void SetModified(bool on) override;
    // Any note: the palette shows its document's root.
    void DoGoTo(Node* note, long how) override;
    // Every note of the document concerns a palette.
    bool IsInView(const Node* note) const override;
    void DoRedraw(const Node* note) override;
};
