#pragma once
// The base of the inspector's panels. A panel shows the appearance of the document's selected
// notes in its controls and turns each change of a control into one undoable action over all
// of them. It keeps no copy of the selection: every rebuild and every operation asks anew.

#include "model/NodeVector.h"
#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ColorMenus;
class Hypertext;
namespace toolbox {
struct PaneResource;
}

class InspectorViewPanel : public LView,
                           public EPane,
                           public LListener,
                           public LBroadcaster,
                           public LCommander {
public:
    // The palette's messages to its panels; no panel acts on them.
    static constexpr MessageT msg_Typeahead = 3045;
    static constexpr MessageT msg_NextRow = 3046;
    static constexpr MessageT msg_PreviousRow = 3047;

    InspectorViewPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorViewPanel() override;
    using EPane::Enable;
    using LView::Enable;

    virtual Hypertext* GetHypertext() const { return mHypertext; }
    // Also hands the document to every colour binding the panel made.
    virtual void ForHypertext(Hypertext* hypertext);
    // Takes the document when one is given, hears the palette once, and rebuilds.
    virtual void Install(LBroadcaster* broadcaster, Hypertext* hypertext);
    // The base maps the typeahead and next-row messages to their hooks; panels replace it.
    void ListenToMessage(MessageT message, void* param) override;
    // Fills the controls from the selection.
    virtual void Build() = 0;
    // The document's selected notes; none without a document.
    virtual NodeVector Selection() const;
    // Shows the selection's value of a colour attribute in the binding: "normal" when the
    // first note takes a shared value from the attribute's default.
    virtual void SetColorMenu(const std::string& attribute, ColorMenus* binding);
    virtual void ListenTo(long paneID);
    virtual void DoTypeahead() {}
    virtual void ScrollDown() {}

    // Fills the view that holds the panel before it shows, when it is the only pane there.
    void Show() override;

protected:
    // Registers a panel class, made from its layout under the window's commander.
    template <typename Panel> static void RegisterPanel() {
        toolbox::PaneRegistry::Get().RegisterPane(
            Panel::class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<Panel>(r, commander);
            });
    }
    // A colour binding over the panel's panes, owned by the panel and heard by it.
    ColorMenus* MakeColorBinding(long colourPane, long modifierPane, long swatchPane);
    // The opening of every rebuild, once the panel has stopped listening: the selection, with
    // the panel's controls disabled when it is empty and enabled otherwise.
    template <typename Panel> static NodeVector EnableBySelection(Panel& panel) {
        NodeVector selection = panel.Selection();
        if (selection.empty())
            panel.DisableAllControls(selection);
        else
            panel.EnableAllControls(selection);
        return selection;
    }
    // Enables or disables each pane, fields and colour swatches included.
    void EnableAll(std::initializer_list<long> panes, bool on);
    // The panel hears each control.
    void ListenToAll(std::initializer_list<long> panes);
    // The pop-up's item whose UTF-8 text is the value; item 1 for the empty text or a text
    // no item has.
    void SelectItemOrFirst(long popup, const std::string& value);
    // The colour the user chose in the binding; false when none was, as when the colour
    // picker of "custom" was cancelled: the panel then shows the selection again.
    bool ChosenColor(ColorMenus* binding, std::string& value);
    // Hands the selection to a chooser (a badge or fill menu) and shows in its pop-up the
    // selection's value of the attribute (item 1 for none).
    template <typename Chooser>
    void ShowChoice(Chooser* chooser, long popup, const NodeVector& selection,
                    const char* attribute) {
        if (chooser)
            chooser->For(selection);
        SelectItemOrFirst(popup, selection.SharedValue(attribute));
    }
    // Hands the selection to the chooser and applies the pop-up's current item.
    template <typename Chooser> void ApplyChoice(Chooser* chooser, long popup) {
        if (!chooser)
            return;
        chooser->For(Selection());
        chooser->Do(GetCurrentMenuItem(popup));
    }
    // Hands the action to the document through the commander chain: it is done at once and
    // undone as one step.
    void Post(LAction* action);

private:
    Hypertext* mHypertext = nullptr; // not owned
    std::vector<std::unique_ptr<ColorMenus>> mBindings;
};
