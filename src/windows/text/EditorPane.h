#pragma once
// A pane that draws one text, wrapped in its frame, in its font, size, alignment and colours,
// and that edits it in place when clicked: the in-place editor, one of its own sub-panes
// found by pane id, is laid over it, filled with the text and made the keyboard target;
// when the edit ends the editor's text becomes the pane's. Whoever listens to the pane
// decides what an edited text means: the pane writes to no note.

#include "model/TextSpan.h"
#include "platform/EPane.h"
#include "platform/PColor.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <optional>
#include <string>

class DC;
class Editor;
class HypertextView;
class SFont;
class SRect;
struct OpaqueATSUStyle;

class EditorPane : public LView, public EPane, public LListener, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("EdPn");
    // The editor's pane id until SetEditorPaneID changes it.
    static constexpr PaneIDT kDefaultEditorID = 2201;
    static constexpr const char* kDefaultFont = "Lucida Grande";
    // AdjustFontSizeToFit goes no smaller.
    static constexpr int kLeastFittedSize = 9;

    EditorPane(PaneIDT paneID, Rect frame);
    ~EditorPane() override;
    // Known to the pane registry under class_ID; the resource's text is the hint.
    static void RegisterClass();

    virtual void SetText(const std::string& text);
    virtual std::string GetText() const;
    virtual void Clear();
    virtual void Align(int alignment) { mAlignment = alignment; }
    virtual int Align() const { return mAlignment; }
    // A negative end counts from the end of the editor's text, -1 being the end.
    virtual void Select(long from, long to);
    virtual void SetView(HypertextView* view) { mView = view; }
    HypertextView* GetView() const { return mView; }
    virtual void Edit();
    virtual void CloseEditor();
    void ListenToMessage(MessageT message, void* param) override;
    virtual void TextSize(int size) { mTextSize = size; }
    // The stored size, or three quarters of the frame's height while it is 0.
    virtual int TextSize() const;
    // The size shrinks from TextSize() until the text fits below the margins, not below 9.
    virtual void AdjustFontSizeToFit();
    virtual void Font(const std::string& name) { mFontName = name; }
    virtual std::string Font() const { return mFontName; }
    // With `inverted`, the editor shows the text in the background colour on the text colour.
    virtual void SetColors(const PColor& text, const PColor& background, bool inverted);
    virtual PColor GetBackgroundColor() const { return mBackground; }
    virtual PColor GetForegroundColor() const { return mForeground; }
    virtual void LeftMargin(int margin) { mLeftMargin = margin; }
    virtual void TopMargin(int margin) { mTopMargin = margin; }
    virtual void HasFrame(bool on) { mHasFrame = on; }
    virtual bool IsEditing() const;
    // The editor's selection while editing; an empty span at 0 otherwise.
    virtual TextSpan Selection() const;
    virtual void SetHint(const std::string& hint) { mHint = hint; }
    virtual void SetEditorPaneID(PaneIDT id);
    virtual SFont ChooseFont() const;
    virtual SFont ChooseFont(DC* dc) const;
    virtual int LeftMargin() const { return mLeftMargin; }
    virtual int TopMargin() const { return mTopMargin; }
    // A style of the font's face at the size in the colour being drawn in; none when the
    // face cannot be named.
    virtual std::unique_ptr<OpaqueATSUStyle> CreateStyle(const SFont& font, int size) const;
    virtual void DrawBackground(DC* dc, const SRect& r);

    // Everything DrawSelf draws, on the context, in the rectangle.
    virtual void DrawOn(DC* dc, const SRect& frame);
    Editor* GetEditor() const { return mEditor; }
    PaneIDT EditorPaneID() const { return mEditorPaneID; }
    const std::string& Hint() const { return mHint; }
    bool Inverted() const { return mInverted; }

    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;

    // Finds the editor sub-pane.
    void FinishCreate() override;

protected:
    // The size as set, 0 included.
    int StoredTextSize() const { return mTextSize; }

private:
    // Finds the editor under the current id and listens to it.
    void FindEditor();
    // The editor has the keys again though it was put away: the edit starts again with the
    // caret where the last one left it, unless the text was set since.
    void Resume();

    std::string mText;
    Editor* mEditor = nullptr; // a sub-pane, or none
    bool mEditing = false;
    std::optional<TextSpan> mLeftOff; // the selection the last edit ended with
    std::string mFontName = kDefaultFont;
    PColor mForeground;
    PColor mBackground;
    int mAlignment = 0;
    int mTextSize = 0;
    int mLeftMargin = 12;
    int mTopMargin = 0;
    bool mHasFrame = false;
    PaneIDT mEditorPaneID = kDefaultEditorID;
    std::string mHint;
    HypertextView* mView = nullptr; // not owned
    bool mInverted = true;
    PColor mPen; // the colour text is being drawn in
};
