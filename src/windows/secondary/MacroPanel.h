#pragma once
// The attribute browser's macros panel: lists the document's macros by name, creates or
// changes one from its name and text fields, deletes the chosen one, and stores a macro
// dragged onto its list from another document. Every edit marks the document modified;
// none is undoable.

#include "hypertext/MacroList.h"
#include "windows/secondary/AttributeViewPanel.h"
#include "windows/secondary/MacroAcceptor.h"

class MacroPanel : public AttributeViewPanel, public MacroAcceptor {
public:
    static constexpr ClassIDT class_ID = FourCC("MacP");
    // Its controls; each broadcasts its id.
    static constexpr PaneIDT kList = 2691;
    static constexpr PaneIDT kName = 2692;
    static constexpr PaneIDT kText = 2693;
    static constexpr PaneIDT kApply = 2694;
    static constexpr PaneIDT kDelete = 2695;
    // The change every edit reports: a document-wide one.
    static constexpr unsigned long kMacrosChanged = 1;

    MacroPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~MacroPanel() override;
    // The panel and its list.
    static void Register();

    // Stores the macro (replacing one of that name) and lists it chosen.
    void AddMacro(const std::string& name, const std::string& text) override;
    virtual void Apply();
    virtual void ChangedSelection();
    virtual void Build();
    virtual void Delete();
    virtual std::string SelectedName() const;
    // The document's macros; none for a document not of the full kind.
    virtual MacroList GetMacros();

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    // Lists the macros and chooses the row of that name, when there is one.
    void BuildChoosing(const std::string& name);
};
