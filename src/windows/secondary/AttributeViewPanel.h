#pragma once
// The base of the attribute browser's panels. A panel edits one of the document's definition
// tables; installing it (again on every tab change and update) gives it the document, makes
// it hear the browser's panel messages and rebuilds its list, keeping the selection by its
// text. Whatever panel shows fills the browser's panel area.

#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Attribute;
class CAttributeList;
class Hypertext;
class HypertextView;
class LColumnView;
class LTextColumn;
struct STableCell;
namespace toolbox {
struct PaneResource;
}

class AttributeViewPanel : public LView,
                           public EPane,
                           public LListener,
                           public LBroadcaster,
                           public LCommander {
public:
    // The browser's messages to its panels.
    static constexpr MessageT msg_Typeahead = 3045;
    static constexpr MessageT msg_NextRow = 3046;
    static constexpr MessageT msg_PreviousRow = 3047;

    AttributeViewPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~AttributeViewPanel() override;
    // The pane's own enabling and its controls' by id.
    using EPane::Enable;
    using LView::Enable;

    virtual void Install(LBroadcaster* broadcaster, Hypertext* hypertext) = 0;
    virtual Hypertext* GetHypertext() const { return mHypertext; }
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    // Typeahead and the next-row message reach their operations; others are ignored.
    void ListenToMessage(MessageT message, void* param) override;
    // The cell's whole text, to its first zero byte (an attribute list's cell: its attribute's
    // name); empty without a table or for row 0.
    virtual std::string GetStringFromTable(const LColumnView* table, const STableCell& cell) const;
    // The text of the first selected cell of the table with that id.
    virtual std::string GetStringFromTable(long paneID) const;
    // The document's attribute named by the table's selected text; none for no text.
    virtual Attribute* GetSelectedAttribute(long paneID);
    // The panel hears the control with that id; nothing when there is none.
    virtual void ListenTo(long paneID);
    virtual void DoTypeahead() {}
    virtual void ScrollDown() {}

    // Enables or disables the pane of that id whatever its kind, fields included.
    static void EnableAny(const EPane& host, long id, bool on);

    // Fills the view that holds the panel before it shows.
    void Show() override;

protected:
    // The browser window the panel lies in; none outside one.
    HypertextView* GetViewer() const;
    // Registers a panel class, made from its layout under the window's commander.
    template <typename Panel> static void RegisterPanel() {
        toolbox::PaneRegistry::Get().RegisterPane(
            Panel::class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<Panel>(r, commander);
            });
    }
    // The installing both attribute panels share: the document stored, the broadcaster
    // heard, and the attribute list of that id given the document; none without the list.
    CAttributeList* InstallList(LBroadcaster* broadcaster, Hypertext* hypertext, long listID);
    // The chosen attribute of the attribute list of that id; none without the list.
    Attribute* ChosenIn(long listID) const;
    // Hears the broadcaster, once.
    void Hear(LBroadcaster* broadcaster);
    // Stores the document when one is given and hears the broadcaster.
    void Attach(LBroadcaster* broadcaster, Hypertext* hypertext);
    // Lists the members of the document's category that pass the test, in the registry's
    // order, and selects again the row of the name selected before; an empty list without
    // the category.
    void Rebuild(CAttributeList& list, const char* category, bool (*keep)(const Attribute&));

    // The model's text shown in the field of that id; fields hold a limited number of
    // characters, so the text is remembered whole.
    void ShowWhole(long fieldID, const std::string& text);
    // The field's text; while it still shows what ShowWhole put there, the whole text.
    std::string WholeText(long fieldID) const;
    // The text of the text column's first selected row, whole; empty without one.
    std::string SelectedRowText(long listID) const;
    // Empties the text column of that id without drawing and appends the texts in their
    // order, selecting again the first row that reads `keep`; none without the column.
    LTextColumn* RefillColumn(long listID, const std::vector<std::string>& texts,
                              const std::string& keep);
    // Hears the list and the controls, when the list is there.
    void HearList(long listID, std::initializer_list<long> controls);

    // The panels of one list of names with Apply and Delete buttons (colours, link types,
    // macros): installing stores the document, hears the list and builds it; the list's
    // message shows the chosen row, the buttons' apply and delete. Answers whether the
    // message was one of the three.
    template <typename Panel>
    static void InstallNameList(Panel& panel, LBroadcaster* broadcaster, Hypertext* hypertext) {
        panel.Attach(broadcaster, hypertext);
        panel.ListenTo(Panel::kList);
        panel.Build();
    }
    template <typename Panel> static bool ObeyNameList(Panel& panel, MessageT message) {
        if (message == MessageT(Panel::kApply))
            panel.Apply();
        else if (message == MessageT(Panel::kList))
            panel.ChangedSelection();
        else if (message == MessageT(Panel::kDelete))
            panel.Delete();
        else
            return false;
        return true;
    }
    // Reports a document-wide change with no note (the document becomes modified and its
    // views update); nothing without a document.
    void ReportChange(unsigned long flags) const;

private:
    struct Shown {
        std::string whole;
        std::string shown;
    };
    Hypertext* mHypertext = nullptr; // not owned
    std::map<long, Shown> mShown;
};
