#pragma once
// The document object of the tips document: a hypertext whose notes are tips, each chained
// to the next by a plain link. Each start shows the tip after the one last read, in a tip
// window, and the tips read and the tip window's place are kept in the user's own copy of
// the shipped document.

#include "document/HypertextDoc.h"

#include <string>

class HypertextView;
class LCommander;
class Node;
class SFile;

class HypertextTips : public HypertextDoc {
public:
    // The tips document shipped beside the program, and the user's copy of it.
    static constexpr const char* kTipsName = "Tip of the day";

    explicit HypertextTips(LCommander* superCommander);
    // Keeps the tips read and, while a tip window is open, its place; failures are ignored.
    ~HypertextTips() override;

    // Opens the user's copy of the tips document, made from the shipped one on first use,
    // and shows the next tip. Nothing while "DailyTip" is off or when there are no tips.
    static HypertextTips* ShowDailyTip(LCommander* application);
    // The user's copy of the tips document, made from the shipped one when there is none;
    // the shipped one itself when no copy can be made; the null file without tips.
    static SFile TipsFile();

    bool OpenFile(SFile& file) override;
    // Reads the reading history from the file and selects the note last read.
    void ReadHistory(SFile& file) override;
    // The tips document opens no stored windows, and leaves the toolbar as it is.
    void RestoreViews() override {}
    void ShowToolbar() override {}
    virtual void ShowTip(Node* note);
    void UpdatePreferences() override;
    bool RemoveView(HypertextView* view) override;
    bool IsTips() const override { return true; }
    // Stores the window's top-left corner in "TipWindowX", "TipWindowY" and saves it.
    virtual void RememberPosition(HypertextView* view);
    // The document's own preferences travel inside it: the document is written again.
    using HypertextDoc::SaveDocumentPreferences;
    void SaveDocumentPreferences(SFile& file) override;
    // Closing the last tip window closes the document without a question.
    void AttemptClose(bool quitting) override;
    // The tip the history names as last read, or none.
    Node* LastRead() const;
    // The tip to show at this start: the one after the tip last read, else the first.
    Node* NextTip() const;

protected:
    bool AskReadHistory() override { return false; }
    std::unique_ptr<Hypertext> CreateHypertext(SFile& file) override;

private:
    // Only the user's copy is written: the shipped tips, opened when no copy can be made,
    // stay as they came.
    static bool IsUsersCopy(const SFile& file);
};
