#pragma once
// The menu commands that act on the styled text of the note being edited, shared by the note
// text window and the lite edition's window: character styles, sizes and colours,
// justification, magnify and shrink, highlights, strike-through, indents, line breaks, dates,
// evaluating and looking up the selection, web links and the spelling commands, with the
// enabled state and check of each.

#include "toolbox/framework/MacTypes.h"

#include <string>

class FgvWTextView;
class FontPanelData;
class LinkRecord;
class Node;
class PColor;
class TextPolicy;

class TextHelper {
public:
    // Spelling commands are four-character codes.
    static constexpr CommandT cmd_CheckSpelling = FourCC("Spel");
    static constexpr CommandT cmd_LearnSpelling = FourCC("LSpl");
    static constexpr CommandT cmd_IgnoreSpelling = FourCC("ISpl");
    static constexpr CommandT cmd_DynamicSpelling = FourCC("DySp");
    // The check character of a ticked item.
    static constexpr UInt16 kCheckMark = 18;
    // A selection this long or longer gives no selected text.
    static constexpr long kLongestSelection = 32768;
    // Where Google() sends the selected word.
    static constexpr const char* kSearchService = "https://www.google.com";

    // Neither is owned.
    TextHelper(FgvWTextView* pane, TextPolicy* policy);
    TextHelper(const TextHelper&) = delete;
    TextHelper& operator=(const TextHelper&) = delete;
    virtual ~TextHelper();

    // True when the command is one of the text commands; `note` is the note the pane shows,
    // or null.
    virtual bool ObeyCommand(Node* note, long command, void* parameter);
    // True when it answered; the check shown is kCheckMark.
    virtual bool FindCommandStatus(Node* note, long command, bool& enabled, bool& usesMark,
                                   UInt16& mark, std::string& name);

    virtual int Justification(const Node* note) const;
    // 0 left, 1 centre, -1 right.
    virtual void SetJustification(Node* note, int justification);
    virtual bool HasStyle(unsigned char face) const;
    virtual bool FontColorIs(const PColor& color) const;
    virtual bool HasFontSize(short size) const;
    virtual void SetPlainStyle(Node* note);
    virtual double ScaleFactor(const Node* note) const;
    // Toggles each of bold, italic and underline whose bit is in the face.
    virtual void SetStyle(unsigned char face);
    // The size in points at the note's scale.
    virtual void SetFontSize(const Node* note, int size);
    virtual void Magnify(const Node* note);
    virtual void Shrink(const Node* note);
    virtual void SetFontColor(const PColor& color);
    // Single line breaks of the selection become spaces; a blank line becomes one break.
    virtual void RemoveLineBreaks();
    virtual void FontPanelSelection(const Node* note, const FontPanelData* data);
    virtual void EvaluateSelectedText(Node* note);
    virtual void Google();
    virtual void Dictionary();
    virtual void InsertShortDate();
    virtual void InsertTime();
    virtual void InsertShortDateTime();
    virtual void MakeWebLink(Node* note, LinkRecord* record);
    // Opens the find window for the note and has it find the selected word.
    virtual void FindSelectedWord(Node* note);
    // True without a note.
    virtual bool ReadOnly(const Node* note) const;
    virtual std::string ClipboardAsString() const;
    virtual std::string GetSelectedText() const;
    // The first word of the text that reads as an address, made whole; empty for none.
    static std::string ScanForURL(const std::string& text);

    // What the lookups open for a word.
    static std::string SearchURL(const std::string& word);
    static std::string DictionaryURL(const std::string& word);
    // The sizes Magnify and Shrink give a size in points.
    static int MagnifiedSize(int points);
    static int ShrunkSize(int points);

    FgvWTextView* GetPane() const { return mPane; }

private:
    // The point size at the selection start; 0 without a pane.
    int SizeAtSelection() const;
    void ApplySize(int points);

    FgvWTextView* mPane; // not owned
    TextPolicy* mPolicy; // not owned
};
