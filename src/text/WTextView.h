#pragma once
// The pane that shows and edits one styled-text engine instance: it makes the instance when
// it is built, keeps the engine's rectangles in step with its frame, image and enclosing
// scroller, routes keys, clicks, the cursor, drops and the editing commands to the engine,
// prints page by page, and broadcasts 'TVCH' whenever the user changed the text. The base of
// every text pane.

#include "text/WText.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LUndoer.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/TextInputClient.h"

#include <memory>
#include <string>

namespace toolbox {
struct PaneResource;
struct PrintSpec;
} // namespace toolbox

class LMenu;
class LStream;
struct AEDesc;

// The pane's text attribute bits, as its stream gives them.
enum : UInt16 {
    textAttr_MultiStyle = 0x8000, // not consulted
    textAttr_Editable = 0x4000,
    textAttr_Selectable = 0x2000,
    textAttr_WordWrap = 0x1000,
    textAttr_MarginsInScroller = 0x0400,
    textAttr_TargetsScroller = 0x0200,
    textAttr_KeepTopLine = 0x0100,
};

// Commands and messages the pane takes beyond the framework's.
constexpr CommandT cmd_PasteAsPlainText = 1558;
constexpr MessageT msg_TabSelect = 201;
// What the pane broadcasts after the user changed the text; the parameter is the pane.
constexpr MessageT msg_TextViewChanged = FourCC("TVCH");

namespace toolbox::text {
class InlineInput;
}

class WTextView : public LView,
                  public LCommander,
                  public LPeriodical,
                  public LDragAndDrop,
                  public WText,
                  public LBroadcaster,
                  public TextInputClient {
public:
    static constexpr ClassIDT class_ID = FourCC("WTxv");
    // How far a drop area reaches beyond the frame of a pane in a scroller.
    static constexpr SInt16 sMaxScrollDelta = 32;
    static constexpr ResIDT kUndoStrings = 400;
    static constexpr ResIDT kRedoStrings = 401;

    // The stream holds, in order: the text attributes (16 bits), the text traits id (16), the
    // initial text id (16, not used here), the engine's creation features (32) and the
    // background colour as red, blue, green (16 each).
    WTextView(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data);
    ~WTextView() override;
    // Known to the pane registry under class_ID; a resource's "attributes", "traits",
    // "text", "features", "back-red", "back-green" and "back-blue" fill the stream.
    static void RegisterClass();
    // The stream a resource gives the constructor, its marker at the start.
    static void WriteStream(const toolbox::PaneResource& resource, LStream& data);
    // Registers a text pane class whose resources give the settings of a WTextView.
    using Maker = std::unique_ptr<LPane> (*)(PaneIDT paneID, Rect frame, LCommander* commander,
                                             LStream& data);
    static void RegisterTextPaneClass(ClassIDT classID, Maker make);
    // The pane an engine instance belongs to; null for one no pane made.
    static WTextView* FromEngine(WEReference we);

    // Makes the engine instance once the pane lies in its window.
    void FinishCreate() override;

    UInt16 GetTextAttributes() const { return mTextAttributes; }
    ResIDT GetTextTraitsID() const { return mTextTraitsID; }
    bool IsSelectable() const { return (mTextAttributes & textAttr_Selectable) != 0; }
    bool HasWordWrap() const { return (mTextAttributes & textAttr_WordWrap) != 0; }
    bool IsReadOnly();

    // The image: the whole text, scrolled against the frame. Local coordinates.
    struct ImageSize {
        SInt32 width = 0;
        SInt32 height = 0;
        bool operator==(const ImageSize&) const = default;
    };
    ImageSize GetTextImageSize() const { return mImageSize; }
    LongPt GetImageLocation() const { return mImageLocation; }
    Point GetPortOrigin() const { return mPortOrigin; }
    void ResizeImageTo(SInt32 width, SInt32 height, bool refresh) override;
    void ScrollImageBy(long dh, long dv, bool refresh) override;
    // Scrolls no further than the text's image reaches.
    void ScrollPinnedImageBy(long dh, long dv, bool refresh) override;
    virtual void ResizeFrameBy(SInt16 dh, SInt16 dv, bool refresh);
    virtual void MoveBy(SInt32 dh, SInt32 dv, bool refresh);
    // A view above the pane moved it by so much in its port: the image goes with it.
    virtual void MovedWithSuperView(SInt32 dh, SInt32 dv);
    virtual void ReconcileFrameAndImage(bool refresh);
    virtual void AdaptToNewSurroundings();

    // The enclosing scroller, the nearest view above that scrolls its image; none here
    // unless the scroller test knows the view.
    using ScrollerTest = bool (*)(const LView& view);
    // What tells a scroller that the image of its pane changed, so that its bars follow.
    using ImageChangedReport = void (*)(LView& scroller, WTextView& pane);
    static void SetScrollerTest(ScrollerTest test, ImageChangedReport report = nullptr);
    LView* GetEnclosingScroller() const { return mScroller; }
    SInt16 GetHorizontalMargin() const { return mMarginH; }
    SInt16 GetVerticalMargin() const { return mMarginV; }

    // The engine's rectangles and the pane's in step.
    virtual void AlignWasteViewRects();
    virtual void AdjustImageToText();
    void CheckScroll() override;
    virtual void ScrolledImageReport(SInt32 dh, SInt32 dv);
    virtual void AdaptToEnclosingScroller();
    virtual bool CursorInView(SInt32 offset);

    void UserChangedText() override;
    void SetTextSelection(SInt32 start, SInt32 end) override;
    virtual void SelectAll();
    virtual void AESetStyle(SInt16 mode, const TextStyle& style, bool record);
    virtual void AESetRuler(SInt16 mask, const WERuler& ruler, bool record);

    bool ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark, UInt16& outMark,
                           std::string& outName) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void SpendTime(const EventRecord& event) override;

    // Colours: each given one is kept; the background also becomes the engine's.
    virtual void SetForeAndBackColor(const RGBColor* foreground, const RGBColor* background);
    void SetForeAndBackColors(const RGBColor* foreground, const RGBColor* background) {
        SetForeAndBackColor(foreground, background);
    }
    void GetForeAndBackColors(RGBColor* foreground, RGBColor* background) const;
    void ApplyForeAndBackColors() const override;

    // A 'TEXT' descriptor of the selected characters.
    virtual void GetSelection(AEDesc& descriptor);
    // The range in the pane's own form: 'TEXT', 'styl', 'SOUP', 'WEpf' and 'WEru' blocks,
    // each a 32-bit length and its bytes. The caller owns the handle.
    virtual Handle CopyIntoNativeH(SInt32 start, SInt32 end);
    // The five blocks of the native form, in order; throws 'asrt' for a short form.
    struct NativeForm {
        std::string text, styles, objects, paragraphs, rulers;
    };
    static NativeForm ReadNativeForm(Handle native);

    virtual bool IsInSelection(const LongPt& point);

    // The contextual menu: set by subclasses; shown by a hook the text menu installs.
    LMenu* GetContextualMenu() const { return mContextualMenu; }
    void SetContextualMenu(LMenu* menu) { mContextualMenu = menu; }
    // Shows the menu at the click with the selection as context; answers the item chosen,
    // 0 for none.
    using ContextualMenuHook = SInt16 (*)(WTextView& pane, LMenu& menu, const EventRecord& click,
                                          const AEDesc& selection);
    static void SetContextualMenuHook(ContextualMenuHook hook);
    virtual bool IsContextualMenuClick(const EventRecord& event);
    virtual void DoContextualMenu(const EventRecord& event);
    virtual void DoContextualItem(LMenu*, SInt16) {}
    virtual void DoContextualHelp() {}
    virtual SInt16 GetContextualHelpType() const { return 0; }
    virtual std::string GetContextualHelpString() const { return {}; }

    // Drops.
    bool DragIsAcceptable(DragReference drag) override;
    void EnterDropArea(DragReference drag) override;
    void InsideDropArea(DragReference drag) override;
    void LeaveDropArea(DragReference drag) override;
    void HiliteDropArea(DragReference drag) override;
    bool PointInDropArea(Point portPoint) override;
    bool ReceiveDrop(DragReference drag) override;
    virtual void DoDragReceive(DragReference drag);
    virtual void BeginDrag(const SMouseDownEvent& event);

    // Printing panels: one across, the pages down.
    void CountPanels(UInt32& horizontal, UInt32& vertical) override;
    bool ScrollToPanel(UInt32 horizontal, UInt32 vertical) override;
    // A printout's page of the text: the engine lays out the page that panel stands for.
    void PrintPanelSelf(UInt32 horizontal, UInt32 vertical) override;
    virtual void PrintPanelSelf(UInt32 vertical);
    // Asks the print dialog, then sends every page, PDF pages of the frame's size, where it
    // chose; false when the user cancelled or the pages could not be sent.
    bool PrintText(toolbox::PrintSpec& spec, const std::string& document);

    // The place in a window record: the view and destination rectangles and the origin.
    virtual void SavePlace(LStream& stream);
    virtual void RestorePlace(LStream& stream);

    bool FocusDraw() override;
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;

    // Refreshes what the engine left to redraw.
    void RefreshEngineArea();

protected:
    virtual void FinishCreateSelf();
    virtual void InitTextView();
    virtual void InitTextTraits();
    virtual void InitLoadText() {}
    virtual void EraseUpdateArea(const Rect& area);
    // A click while the pane is not the target: false when it goes no further, as neither
    // end of the selection is in view, or it lands in an outlined selection and only makes
    // the pane the target.
    bool FirstClickGoesOn(const LongPt& point);
    void BeTarget() override;
    void DontBeTarget() override;

public:
    // Text from the screen's input method: composed in place at the caret, committed as
    // typing is, every character kept.
    void CommitText(const std::string& text) override;
    void SetComposition(const std::string& text) override;
    void DeleteSurrounding(SInt32 before, SInt32 after) override;
    bool GetSurrounding(std::string& text, std::size_t& caret) const override;
    Rect CaretFrame() const override;

private:
    // The input method's hold on the engine in use; none without one or in a read-only pane.
    toolbox::text::InlineInput* Input() const;

    bool IsFocusedAndVisible();
    LongRect LocalFrame() const;
    void UpdateMenus() { LCommander::sUpdateCommandStatus = true; }
    // Runs an engine edit of a command; throws the engine's failure.
    void AfterEdit(OSErr err);

    UInt16 mTextAttributes = 0;
    ResIDT mTextTraitsID = 0;
    ResIDT mInitialTextID = 0;
    UInt32 mCreationFeatures = 0;
    RGBColor mForeColor{0, 0, 0};
    RGBColor mBackColor{0xFFFF, 0xFFFF, 0xFFFF};
    float mBackChannels[4] = {1, 1, 1, 1}; // the engine's 'back'
    LMenu* mContextualMenu = nullptr;
    mutable std::unique_ptr<toolbox::text::InlineInput> mInput;
    mutable WEReference mInputEngine = nullptr;
    LView* mScroller = nullptr;
    bool mHasScroller = false;
    SInt16 mMarginH = 0;
    SInt16 mMarginV = 0;
    bool mInDeleteSequence = false;
    bool mCreated = false;
    ImageSize mImageSize;
    LongPt mImageLocation;
    Point mPortOrigin;
    SInt32 mRefcon = 0;
};
