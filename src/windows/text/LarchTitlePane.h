#pragma once
// The title band of a note: one attribute of the note (its name) in the note's title font
// and colours, over a vertical gradient of the title background, with an optional border.
// Clicking it edits the text in place; the pane hands the edited text to its listeners,
// who rename the note.

#include "text/AbstractTitlePane.h"
#include "windows/text/EditorPane.h"

class LarchTitlePane : public EditorPane, public AbstractTitlePane {
public:
    static constexpr ClassIDT class_ID = FourCC("LTtl");
    // The value below which the gradient runs to a lighter colour.
    static constexpr double kDarkValue = 40.0;

    LarchTitlePane(PaneIDT paneID, Rect frame);
    static void RegisterClass();

    // The note's value of the attribute, in its "TitleFont" and title colours; with none
    // the text is emptied and the viewed note kept.
    void Set(Node* note, const std::string& attribute) override;
    LPane* View() const override { return AbstractTitlePane::View(); }
    Node* Viewing() const override { return mViewing; }
    virtual void Viewing(Node* note) { mViewing = note; }
    virtual void SetBorder(const PColor& colour, const std::string& style, int width);
    virtual void DrawBorder(DC* dc, const SRect& r);

    void SetText(const std::string& text) override { EditorPane::SetText(text); }
    std::string GetText() const override { return EditorPane::GetText(); }
    // Forgets the viewed note as well.
    void Clear() override;
    void Align(int alignment) override { EditorPane::Align(alignment); }
    using EditorPane::Align;
    void SetView(HypertextView* view) override { EditorPane::SetView(view); }
    void CloseEditor() override { EditorPane::CloseEditor(); }
    void ListenToMessage(MessageT message, void* param) override;
    void TextSize(int size) override { EditorPane::TextSize(size); }
    // The size as set: 0 stays 0.
    int TextSize() const override { return StoredTextSize(); }
    void SetColors(const PColor& text, const PColor& background, bool inverted) override {
        EditorPane::SetColors(text, background, inverted);
    }
    void LeftMargin(int margin) override { EditorPane::LeftMargin(margin); }
    using EditorPane::LeftMargin;
    void TopMargin(int margin) override { EditorPane::TopMargin(margin); }
    using EditorPane::TopMargin;
    bool IsEditing() const override { return EditorPane::IsEditing(); }
    // The title font comes from Set; these are the pane's own.
    using EditorPane::Font;
    void DrawBackground(DC* dc, const SRect& r) override;

    // Where the background's gradient ends.
    static PColor GradientEnd(const PColor& background);
    const PColor& BorderColor() const { return mBorderColor; }
    const std::string& BorderStyle() const { return mBorderStyle; }
    int BorderWidth() const { return mBorderWidth; }

private:
    Node* mViewing = nullptr; // not owned
    PColor mBorderColor = PColor::White();
    std::string mBorderStyle = "none";
    int mBorderWidth = 0;
};
