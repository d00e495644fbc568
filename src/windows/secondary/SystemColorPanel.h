#pragma once
// The attribute browser's colours panel: lists the document's named colours ("normal" is
// kept but never listed), creates or changes one from its name and value fields or through
// the colour picker, deletes the chosen one, and saves the table with the document's fonts
// and sizes as a colour scheme file. Every edit marks the document modified; none is
// undoable.

#include "windows/secondary/AttributeViewPanel.h"

class Colors;
class PColor;
class Prefs;

class SystemColorPanel : public AttributeViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("SCoP");
    // Its controls; each broadcasts its id.
    static constexpr PaneIDT kList = 2661;
    static constexpr PaneIDT kName = 2662;
    static constexpr PaneIDT kValue = 2663;
    static constexpr PaneIDT kSwatch = 2664;
    static constexpr PaneIDT kDelete = 2665;
    static constexpr PaneIDT kApply = 2666;
    static constexpr PaneIDT kPick = 2667;
    static constexpr PaneIDT kSave = 2668;
    // The change every edit reports.
    static constexpr unsigned long kColorsChanged = 0x100;

    SystemColorPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~SystemColorPanel() override;
    static void RegisterClass();

    // Selects the first row reading the whole name; nothing when none does.
    virtual void Select(const std::string& name);
    virtual void Apply();
    virtual void Pick();
    virtual void ChangedSelection();
    virtual void Build();
    virtual void Delete();
    // The swatch shows the document's colour of that name; nothing without a swatch.
    virtual void SetSwatch(const std::string& name);
    // Asks for the file and writes the colour scheme; a failed write leaves a file already
    // there as it was and tells the user which file could not be written.
    virtual void SaveColors();
    virtual Colors* GetColors();
    virtual Prefs* GetPreferences() const;

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    // The name field's text, or the chosen row's when it is empty.
    std::string CommandName() const;
    // Stores the colour under the name, lists it chosen and reports the change.
    void Store(const std::string& name, const PColor& colour);
};
