#pragma once
// The inspector's quick-stamp panel: the quick stamp palette's controls inside the inspector.
// One attribute of the selected notes, chosen by category and name, is stamped with a typed
// value or reset to its default; each panel keeps its own last choice, and the document
// stores the one it resumes from.

#include "windows/secondary/InspectorViewPanel.h"
#include "windows/secondary/QuickStamper.h"

class LMenuController;
class NodeVector;
class Prefs;
class SMenu;
class UnicodeString;

class InspectorQuickstamp : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("IQSt");

    InspectorQuickstamp(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorQuickstamp() override;
    static void RegisterClass();

    // The panel's controls follow EnablePanes alone.
    virtual void DisableAllControls(const NodeVector&) {}
    virtual void EnableAllControls(const NodeVector&) {}
    // Return applies; every other key is left to others.
    bool HandleKeyPress(const EventRecord& event) override;
    virtual int DefaultAttributeChoice(SMenu* menu) const;
    virtual void DoAttributeMenu();
    virtual void DoAttributeClassMenu();
    virtual void SetValuePane();
    // The inspector's title names the selection instead.
    virtual void SetInfoPane() {}
    virtual void EnablePanes();
    virtual void UseDefault(const std::string& attribute);
    // The chosen attribute and the typed value.
    virtual void Apply();
    // Stamps the selected notes; no events are handled between notes.
    virtual void Apply(const std::string& attribute, const UnicodeString& value);
    virtual std::string GetCommonValue(const NodeVector& notes, const std::string& attribute);
    virtual std::string EscapeQuotes(const std::string& text) const;
    virtual Prefs* GetPreferences() const;
    virtual int SelectionCount() const;
    virtual NodeVector GetSelectedCells() const;

    const QuickStamper::Choice& GetChoice() const { return mChoice; }
    LMenuController* GetAttributeMenu() const { return mStamper.GetAttributeMenu(); }
    LMenuController* GetCategoryMenu() const { return mStamper.GetCategoryMenu(); }

    void Build() override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    QuickStamper::Choice mChoice;
    QuickStamper mStamper;
};
