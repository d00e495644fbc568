#pragma once
// The one canvas of every hierarchical view: it shows the children of its window's note as
// its drawing, layout and link policies lay them out and paint them, zooms and scrolls its
// image, dims what lies outside the selection's link neighbourhood, shows attribute columns,
// sets the cursor by what lies under the mouse, and answers presses: selecting, opening,
// panning, the marquee and its widgets' trackers. The window builds the policies and hands
// them over; the pane owns them from then on.

#include "map/pane/AbstractView.h"
#include "map/pane/DropTarget.h"
#include "map/pane/EnactmentPane.h"
#include "map/pane/MapMenuUser.h"
#include "map/render/LayoutMap.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapCanvas.h"
#include "map/render/MapItem.h"
#include "map/render/MapLayoutInterface.h"
#include "platform/EPane.h"
#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/gfx/Region.h"
#include "views/EnactmentStage.h"
#include "views/Recipient.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ColumnLayout;
class DC;
class Drag;
class Editor;
class EditRequest;
class DrawingPolicy;
class Hypertext;
class HypertextView;
class LayoutInfo;
class LayoutPolicy;
class KeyPolicy;
class Link;
class LinkBundle;
class LinkRecord;
class LinkPolicy;
class MapArtist;
class MapItemMenu;
class MapLayout;
class MapPolicy;
class MapScale;
class Neighborhood;
class Node;
class NodeVector;
class SEvent;
class SFile;
class SFont;
class SLocalPoint;
class SMenu;
class StLayoutDisabled;
class TextSpan;
namespace toolbox {
struct PaneResource;
}

class MapPane : public LView,
                public EPane,
                public MapLayoutInterface,
                public MapMenuUser,
                public EnactmentStage,
                public MapCanvas,
                public AbstractView,
                public Recipient,
                public LBroadcaster,
                public LDragAndDrop,
                public LListener,
                public LPeriodical,
                public virtual LCommander,
                public EnactmentPane {
public:
    static constexpr ClassIDT class_ID = FourCC("MapP");
    // The in-place title editor among the window's panes.
    static constexpr PaneIDT editorPaneID = 2200;
    // The zoom steps a user sets; the standard size is step 5.
    static constexpr int kSmallestSetting = 0;
    static constexpr int kLargestSetting = 9;
    static constexpr int kStandardSetting = 5;
    // Pixels around a note's rectangle that its selection frame and shadow reach.
    static constexpr int kRedrawSlop = 4;
    // Pixels inside the frame where a drag starts scrolling.
    static constexpr int kAutoscrollZone = 15;
    // Hit-testing reaches at least this far from a note for its handles.
    static constexpr int kLeastHitTolerance = 14;
    // Told to the window: open the note's text, go inside the note.
    static constexpr MessageT kOpenTextMessage = 3000;
    static constexpr MessageT kGoInsideMessage = 3007;
    // Told to the window: the note was dragged to the trash.
    static constexpr MessageT kTrashMessage = 3040;
    // The window's command that makes a child of the note.
    static constexpr CommandT kCreateChildCommand = 1046;

    explicit MapPane(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    // From the window description.
    explicit MapPane(const toolbox::PaneResource& resource);
    ~MapPane() override;
    // Registers the pane's class for window descriptions.
    static void RegisterClass();

    // The framework view's operations.
    virtual void FinishCreateSelf();
    void ResizeFrameTo(SInt16 width, SInt16 height) override;
    // Called when the pane's window or frame changed around it.
    virtual void AdaptToNewSurroundings();
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;
    void ApplyForeAndBackColors() const override;
    void ApplyForeAndBackColors() override;
    void DrawSelf() override;
    bool FocusDraw() override;
    void GetScrollPosition(SPoint32& p) const override { LView::GetScrollPosition(p); }
    void ScrollImageBy(long dx, long dy, bool refresh) override;
    void ScrollPinnedImageBy(long dx, long dy, bool refresh) override;
    void ScrollPinnedImageTo(long x, long y, bool refresh) override;
    void ScrollBits(long dx, long dy) override { LView::ScrollBits(dx, dy); }
    void Refresh() override { LView::Refresh(); }
    bool IsVisible() const override { return LPane::IsVisible(); }
    void BeTarget() override;
    void DontBeTarget() override;

    // The pane's own operations, in their order.
    virtual Hypertext* GetHypertext() const override;
    void SpendTime(const EventRecord& event) override;
    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    virtual void SetDrawingPolicy(DrawingPolicy* policy);
    virtual void SetLayoutPolicy(LayoutPolicy* policy);
    virtual void SetLinkPolicy(LinkPolicy* policy);
    // The note argument is ignored: the pane always shows the viewer's note.
    virtual void SetParent(Node* ignored);
    Node* GetParent() const override;
    DrawingPolicy* GetDrawingPolicy() const override { return mDrawingPolicy.get(); }
    virtual LayoutPolicy* GetLayoutPolicy() const { return mLayoutPolicy.get(); }
    MapPolicy* GetMapPolicy() const override;
    LinkPolicy* GetLinkPolicy() const override { return mLinkPolicy.get(); }
    virtual void Layout(bool printing);
    // Runs the layout's optimisation that many times over the viewed note, its notes laid
    // out as they are, then routes the links again and redraws.
    virtual void Optimize(int rounds);
    void NewBounds(const SRect& bounds, long dx, long dy) override;
    virtual void ChangedSize(const Node* note);
    virtual void SetScale(int setting, bool animate);
    virtual int GetScaleSetting() const;
    void TemporaryScale(double scale) override;
    virtual double GetScale() const;
    std::shared_ptr<MapScale> GetMapScale() const override { return mMapScale; }
    virtual bool IsInView(const Node* note) const;
    virtual bool CanSelect(const Node* note) const;
    virtual bool ScrollTo(const Node* note, bool enact);
    virtual void ScrollTo(const SPoint& p);
    virtual void ScrollTopLeftTo(const SPoint& p);
    void ScrollTo(long h, long v, unsigned char refresh) override;
    virtual bool EnactedScrollTo(const Node* note);
    virtual void Redraw(const Node* note);
    using EPane::Redraw;
    void DrawOffscreen(Offscreen* image) override;
    virtual Node* NodeBefore(const Node* note) const;
    virtual Node* NodeAfter(const Node* note) const;
    virtual SRect ImageBounds() const { return mImageBounds; }
    virtual SRect ImageBoundsForPicture() const { return mPictureBounds; }
    // The whole map, without margins, on its background; the caller owns the picture. Null
    // when there is nothing to draw.
    virtual Handle AsPicture();
    // The whole map into the context, its picture bounds' top left at the context's origin;
    // the pane keeps its own context, scroll and layout.
    virtual void DrawIn(DC* dc);
    // Diagnostics on the standard error.
    virtual void Debug(const std::string& text) const;
    virtual void Debug(long n) const;
    virtual void Debug(long a, long b) const;
    virtual void PrepareToDraw();
    virtual void ViewHasChanged();
    void ShiftNode(Node* note, int x) override;
    std::unique_ptr<Offscreen> DrawItemOffscreen(Node* note) override;
    virtual bool IsExpanded(const Node* note) const;
    virtual void ExpandNode(Node* note, bool expand, bool flag);
    virtual bool CanExpand() const;
    // Whether the pane expands and one of the notes has children.
    virtual bool CanExpandAny(const NodeVector& notes) const;
    virtual void ExpandEach(const NodeVector& notes, bool expand, bool all);
    // Selects, as one change, every note below the parent that the pane shows, in outline
    // order.
    virtual void SelectAllBelow(Node* parent);
    SRect GetRect(Node* note) override;
    virtual void SetOrigin(long h, long v) { mOrigin = SPoint(int(h), int(v)); }
    virtual SPoint GetOffset() const { return mImageOffset; }
    virtual void SetOffset(Point p) { mImageOffset = SPoint(p.h, p.v); }
    virtual double StandardScale() const;
    virtual SRect AdjustedPageRect(const SRect& r, double scale) const;
    virtual void LayoutIfNeeded();
    LayoutInfo* FindInfoFor(const Node* note) const override;
    virtual void ProcessCommand(long command, void* param);
    SPoint ScrollPosition() const override;
    virtual SPoint GetScrollPosition() const { return ScrollPosition(); }
    virtual void ScrollToRememberedPlace();
    void ToScreen() override;
    bool CanAnimateScale() const override;
    void EndTemporaryScale() override;
    virtual void DontRecordScroll(bool on) { mDontRecordScroll = on; }
    virtual bool DontRecordScroll() const { return mDontRecordScroll; }
    virtual void PrepareToUpdate();
    virtual void FontSizeFactor(Node* note, int size) const;
    int BottomMargin() const override;
    virtual int Indentation() const;
    // Attribute columns.
    virtual int Columns() const;
    virtual void Columns(const std::string& spec);
    virtual void AddColumn(int position);
    virtual void DeleteColumn(int index);
    ColumnLayout* GetColumnLayout() const override { return mColumnLayout.get(); }
    virtual std::string ColumnString();
    virtual void ShowColumns(bool show);
    virtual bool ShowingColumns() const { return mShowingColumns; }
    virtual int ChooseColumnWidth(const std::string& attribute);
    virtual int ChooseColumnWidth(const std::string& attribute, const Node* note, SFont& font);
    virtual SFont ColumnFont(const Node* note);
    // The editor shows on a note that is not hidden.
    virtual bool EditingName() const;
    virtual bool IsPrinting() const;
    virtual SRect GetShadowRect() const { return mShadowRect; }
    void SetBackgroundColor(const PColor& c) override { mBackgroundColor = c; }
    bool IsOnDuty() const override { return LCommander::IsOnDuty(); }
    DC* GetDC() const override { return mDC.get(); }
    SPoint LocalToPortPoint(const SPoint& p) const override;
    SPoint PortToLocalPoint(const SPoint& p) const override;
    SPoint GlobalToPortPoint(const SPoint& p) const override;
    SPoint PortToGlobalPoint(const SPoint& p) const override;
    using LPane::GlobalToPortPoint;
    using LPane::PortToGlobalPoint;
    using LView::LocalToPortPoint;
    using LView::PortToLocalPoint;
    // The link neighbourhood of the selection.
    virtual void ClearNeighborhood(const Neighborhood& n);
    virtual void UpdateNeighborhood(bool animate);
    double NeighborhoodOpacity() const override;
    void SetNeighborhoodOpacity(double opacity) override;
    virtual bool NeighborhoodIsEmpty() const;
    bool EnactNeighborhoods() const override;
    // One step of the marching of the neighbourhood's links.
    virtual void AnimateLinks();
    // Takes the context over.
    virtual void SetDC(DC* dc);
    virtual void ChangingLayout();
    virtual void InhibitMargins(bool on);
    virtual void RedrawSelectedCells();
    virtual std::unique_ptr<Offscreen> DrawItemOffscreen(LayoutInfo* info);
    virtual MapItem FindNodeAt(const SLocalPoint& p, bool inside) const;
    virtual Node* DoNodeAfter(const Node* note) const;
    virtual Node* DoNodeBefore(const Node* note) const;
    virtual void DrawMap(const SRect& frame, const SRect& update);
    virtual Node* GetSelectedCell() const;
    virtual bool IsSelected(const Node* note) const;
    virtual bool IsInside(const LayoutInfo* info) const;
    virtual void ToggleExpand(LayoutInfo* info, bool a, bool b);
    virtual void DrawItem(const LayoutInfo* info, const SRect& bounds);
    virtual bool NotDrawingLinks() const;
    virtual void RedrawNow(const Node* note);
    virtual void RedrawImmediately(const Node* note);
    void Enacting() override { ViewHasChanged(); }
    virtual void SetOrigin();
    virtual bool NodeIsVisible(const LayoutInfo* info) const;
    virtual void Autoscroll(const Drag& drag);
    virtual bool DoAutoscroll(const SLocalPoint& p);
    virtual bool CanScroll() const;
    void UnhiliteDropArea(DragReference drag) override;
    virtual void LayoutLinks(MapLayout& layout);
    int GetMargin() const override;
    virtual void Describe(const MapItem& item);
    virtual double Leading(bool printing) const;
    virtual void RememberScrollPosition();
    // The in-place editor's messages; others are ignored.
    void ListenToMessage(MessageT message, void* param) override;
    virtual void Cleanup();

    // Clicks: what lies under the press decides between the widgets, selecting, opening,
    // panning, the marquee and creating a note.
    void ClickSelf(const SMouseDownEvent& event) override;
    virtual void ClickSelf(const SEvent& e);
    virtual void ClickOn(const SEvent& e, const MapItem& item, const MapItem& outer,
                         int doubleClick);
    virtual Node* NodeAt(const SLocalPoint& p) const;
    virtual bool UsingMarquee(const MapItem& item, const SEvent& e) const;
    // Parts 1, 5, 6 and 7 lie in a note's title.
    static bool IsInTitle(int part);

    // Selection.
    virtual void DoSelect(LayoutInfo* outer, LayoutInfo* item, bool command, bool shift);
    void Select(Node* note, bool scroll, bool flag) override;
    virtual void MarqueeSelect(const SEvent& e);
    virtual void SelectWithin(const SRect& r, bool extend);

    // Panning the map, and the interior of a selected container.
    virtual void GrabbyHand(const SEvent& e);
    virtual void GrabbyHandInside(LayoutInfo* info, const SEvent& e);

    // Expansion of outline and chart rows.
    virtual void ExpandAncestors(Node* note);
    virtual void SetExpansionState(const std::string& s);
    virtual void SetExpansionState(const std::vector<int>& v);
    virtual void ExpandHorizontal(Node* note);
    virtual void ExpandVertical(Node* note);
    virtual void ExpandHorizontal(const NodeVector& notes);
    virtual void ExpandVertical(const NodeVector& notes);

    // The notes dragged together: each of the notes once, and with each sticky one the notes
    // lying on it, followed through the sticky notes among them.
    virtual NodeVector AddSticky(const NodeVector& notes);
    // Where a link dragged from the note starts, in global coordinates.
    virtual bool Locate(const Node* note, Point& global);
    // Keys go to the installed key policy, then up the commander chain.
    bool HandleKeyPress(const EventRecord& event) override;
    // Command with plus or minus steps the scale setting, Command-0 sets the standard one;
    // false for any other key.
    bool StepScale(const EventRecord& event);
    // Sets the scale setting as the user's zoom does, within its range.
    void ZoomTo(int setting);
    // A link dragged over the pane was released at the global point.
    virtual void MakeLink(Point global, LinkRecord& record);

    // Creating a note at a click.
    virtual bool CreateMode(const SEvent& e, const Node* container) const;
    virtual bool CanCreateHere(const SPoint& p, double& x, double& y) const;
    virtual void AttemptToCreate(const SEvent& e);

    // The widgets' trackers.
    virtual void ClickOnWidget(const SEvent& e, const MapItem& item, int doubleClick);
    virtual void ClickOnCheckbox(const SEvent& e, const MapItem& item, int doubleClick);
    virtual void ClickOnLock(const SEvent& e, const MapItem& item);
    virtual void ClickOnSticky(const SEvent& e, const MapItem& item);
    virtual void ClickOnLeafWidget(const SEvent& e, const MapItem& item, int doubleClick);
    virtual void ClickOnLeafShapeWidget(const SEvent& e, const MapItem& item, int doubleClick);
    virtual void ClickOnLeafDirectionWidget(const SEvent& e, const MapItem& item, int doubleClick);
    // This pane draws no resize handles and no link widget.
    virtual void ClickOnResizeHandle(const SEvent&, LayoutInfo*, int) {}
    virtual void ClickOnLinkWidget(const SEvent&, LayoutInfo*, int) {}
    virtual void AdjustTitleHeight(LayoutInfo* info, const SEvent& e);

    // What a click hands on to the title editor, the drag out and the contextual menus.
    virtual bool HasEditor() const { return mEditor != nullptr; }
    // A press on the note's title or cell that opens its editor once held still long enough.
    virtual void EditRequest(Node* note, int column, const std::string& attribute,
                             const SPoint& where);
    virtual void CancelEditRequest();
    // Commits the editor's text and puts it away; the flag lets an empty new note go.
    virtual void CloseEditor(bool mayDeleteEmpty);
    virtual void UpdateFontWindow();

    // In-place editing of titles and column values.
    // The window's editor; none turns in-place editing off. Not owned.
    virtual void SetEditor(Editor* editor);
    Editor* GetEditor() const { return mEditor; }
    virtual void EditAt(const SPoint& p);
    virtual void EditName(Node* note, int column, const std::string& attribute);
    // The note was just made to be named here: an empty one goes again when its editor closes.
    virtual void MadeForEditing(Node* note) { mMadeForEditing = note; }
    virtual void EditorEOL();
    virtual void TextWindowForNewNote(Node* note);
    virtual void FrameEditor(DC* dc);
    virtual void UnframeEditor(DC* dc);
    virtual void ReframeEditor();
    virtual void DeleteMistakenNote(Node* note, const std::string& newName,
                                    const std::string& oldName);
    virtual void CancelEditor();
    virtual void ContinueEditing(const TextSpan& span);
    virtual void EditInPlace();
    virtual void UpdateTitleRect(Node* note);
    virtual void CloseEditorAndSplit(long offset);
    virtual void DontEditIfMoved(const SLocalPoint& p);
    virtual void GrowEditor(LayoutInfo* info);
    // How long a press must stay still on a title before its editor opens, in ticks.
    virtual UInt32 DelayTime() const;
    // Whether the press turned into a drag of the item's notes (or, on a locked note, into
    // panning the map).
    virtual bool StartingDrag(const SEvent& e, const MapItem& item);
    // Whether a press held still opened the pane's menu.
    virtual bool DoContextualMenu(const SEvent& e);
    // The background menu at the point.
    virtual void DoMenu(const SPoint& where, bool control);
    virtual void DoItemMenu(const SPoint& where, LayoutInfo* info, bool control);
    virtual void DoLinkMenu(const SPoint& where, LayoutInfo* info, bool control);
    virtual void DoBadgeMenu(const SPoint& where, LayoutInfo* info);
    virtual void DoPrototypeMenu(const SPoint& where, LayoutInfo* info);

    // What the contextual menus list and ask of the pane.
    virtual NodeVector NodesForContextualMenu();
    virtual LinkBundle ListLinksFrom(Node* note);
    virtual LinkBundle ListLinksTo(Node* note);
    virtual bool CanMenuCreateChildren() const;
    int SelectionCount() const override;
    NodeVector GetSelectedCells() const override;
    void EditLink(Link* link) override;
    void MenuSelect(Node* note) override;
    void ProcessMenuCommand(long command, const SPoint& point) override;
    virtual void ProcessMenuCommand(long command, Node* note);
    bool CanPastePicture() const override;
    virtual void EnableContextualMenuCommand(SMenu* menu, long command, bool on);
    virtual void ContextualMenuTitle(SMenu* menu, long command, const std::string& text);
    // Kind 0 a note, 1 an agent, 2 an adornment, made at the point; this pane makes none.
    virtual void MakeNote(int kind, const SPoint& point);
    // The clipboard's picture as an adornment at the point; not in this pane.
    virtual void PastePictureToMap(const SPoint& point);

    // Dragging notes out: the image a dragged note shows under the pointer.
    virtual std::unique_ptr<Offscreen> MakeDragImage(LayoutInfo* info);

    // Drops. The pane as a drop area asks the item's reader, which calls back the pane's
    // operation for the item's kind.
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void InsideDropArea(DragReference drag) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    void HiliteDropArea(DragReference drag) override;
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    bool IsAcceptable(NativeDrag* drag) override;
    bool IsAcceptable(PictureDrag* drag) override;
    bool IsAcceptable(FileDrag* drag) override;
    bool IsAcceptable(TextDrag* drag) override;
    bool IsAcceptable(AttributeDrag* drag) override;
    bool IsAcceptable(URLDrag* drag) override;
    bool IsAcceptable(ColorDrag* drag) override;
    bool IsAcceptable(MacroDrag* drag) override;
    bool IsAcceptable(VCardDrag* drag) override;
    bool Accept(NativeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(AttributeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(URLDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(TextDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(PictureDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(FileDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(ColorDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(MacroDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(VCardDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    // The note and part under the drag; the dragged note is null for all but note drags.
    virtual DropTarget FindDropTarget(const Drag* drag, Node* dragged) const;
    virtual bool CanAcceptDrop(Node* note, DropTarget target) const;
    virtual bool CanAcceptDrop(Node* container, int part) const;
    // Drags that make new notes: the target is remembered and accepted at the next check.
    virtual bool CanCreateNodeFrom(const Drag* drag);
    virtual bool NativeItemIsAcceptable(NativeDrag* drag);
    virtual bool NativeItemIsOurs(NativeDrag* drag) const;
    virtual bool QuillfernClippingIsAcceptable(NativeDrag* drag);
    // Puts the note where the target says: moved, duplicated (option) or aliased (option
    // and command), with the others; point and rect are in pane coordinates.
    virtual void DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool option,
                        bool command, const NodeVector& others);
    // Notes dragged from another document, copied in from their clipping.
    virtual void ReceiveNativeClipping(Drag* drag, DragAttributes attributes, const Rect& bounds);
    virtual void AdjustCursorDrag(int kind);
    virtual void AdjustCursorDrag(const DropTarget& target);
    // The target the last acceptance check settled on, highlighted.
    const DropTarget& RememberedTarget() const { return mDropTarget; }

    // Text, URLs, cards, pictures and files dropped: new notes, or what lands on a note.
    virtual void DoReceiveText(const std::string& text, const std::string& name, Drag* drag,
                               DragAttributes attributes, const Rect& bounds);
    virtual void DoReceiveText(Handle text, Handle styles, const char* name, Drag* drag,
                               DragAttributes attributes, const Rect& bounds);
    virtual void DoReceiveText(SFile& file, Drag* drag, DragAttributes attributes,
                               const Rect& bounds);
    // Makes the note of the text at the target; none when the target takes no new note.
    virtual Node* DoReceiveText(Node* target, int part, Handle text, Handle styles,
                                const char* name, const Rect& bounds);
    virtual void DoReceiveOrReplaceText(DropTarget& target, Handle text, Handle styles,
                                        const char* name, Drag* drag, DragAttributes attributes,
                                        const Rect& bounds);
    virtual bool ReceiveTextFile(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveImageFile(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveOPML(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveFreemind(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveColorsFile(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveFolder(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds);
    virtual bool ReceiveWebBrindlewFile(SFile& file, Drag* drag, DragAttributes a,
                                        const Rect& bounds);
    virtual bool ReceiveFablegroveFile(SFile& file, Drag* drag, DragAttributes a,
                                       const Rect& bounds);
    virtual bool IsTextFile(SFile& file) const;
    virtual bool IsFolder(SFile& file) const;
    virtual bool IsFolderAlias(SFile& file) const;
    virtual bool IsWebBrindlewFile(SFile& file) const;
    // Fills the note from a web-capture file; the base pane reads none.
    virtual bool ImportWebBrindlew(SFile& file, Node* note);
    // Whether the text starts with a web address's scheme.
    static bool IsURL(const std::string& text);
    virtual bool DroppingURLOn(const DropTarget& target, URLDrag* drag) const;
    virtual void PerformURLEnactment(Node* note, const std::string& label);

    // Typed keys handled before the commander chain; none when null.
    void SetKeyPolicy(KeyPolicy* policy);
    KeyPolicy* GetKeyPolicy() const { return mKeyPolicy.get(); }

    // The pane as its animations reach it.
    void DontRefresh(bool on) override { mDontRefresh = on; }
    SRect PortFrame() const override;
    SRect LocalFrame() const override;
    EnactmentStage* Stage() override { return this; }

    // What the layout pass left.
    const LayoutMap& GetLayoutMap() const { return mLayoutMap; }
    LayoutMap& GetLayoutMap() { return mLayoutMap; }
    const LinkInfoList& GetLinks() const { return mLinks; }
    bool LayoutNeeded() const { return mLayoutNeeded; }
    int GetHitTolerance() const { return mHitTolerance; }
    SPoint GetOrigin() const { return mOrigin; }
    bool MarginsInhibited() const { return mMarginsInhibited; }
    // The prototype chooser's menu.
    static constexpr short kPrototypeMenuID = 1109;
    // Ticks between autoscroll steps, shared by every pane.
    static UInt32 sLastAutoscroll;

protected:
    // The policies FinishCreateSelf installs are made with this interior scale.
    int mDefaultInteriorScale = 6;
    // How long a press must stay still before it opens a contextual menu, in ticks.
    UInt32 mMenuHoldTime = 30;
    PColor mForegroundColor = PColor::Black();
    PColor mBackgroundColor = PColor::White();

    // Builds panes of the class from window descriptions, finished as they are made.
    template <typename P> static void RegisterPaneClass();
    // The pass of one layout and the painter of the pane, made over the pane's policies.
    virtual std::unique_ptr<MapLayout> MakeLayout();
    virtual std::unique_ptr<MapArtist> MakeArtist();
    // Stores the policy without a layout pass.
    void InstallDrawingPolicy(DrawingPolicy* policy);
    // Whether the view preference "MapEnacted" is on.
    bool Enacted() const;
    // The document's selected notes.
    NodeVector SelectedNotes() const;
    // Builds the note's menu over the notes its links lead to, and shows it.
    void RunItemMenu(MapItemMenu& menu, const SPoint& where, LayoutInfo* info, bool control);

    // A rectangle of the image in the port's coordinates.
    SRect PortRectOf(const SRect& local) const;
    // Adds the notes lying on the sticky note, earlier among its siblings than it, and those
    // lying on the sticky ones among them.
    void AddNotesThatOverlap(std::unordered_set<Node*>& taken, NodeVector& result, Node* sticky);
    // The scale, when pixels stand for a distance on the map: positive and finite.
    bool UsableScale(double& scale) const;
    // Tells the painter that the note looks different; answers `around` joined with the area
    // of the image that its next paint draws again.
    SRect NoteChanged(const Node* note, const SRect& around);
    // The note of this document that a drop of notes moves, with the others; none when the
    // drop is settled already (refused, or copied in from another document), taken its answer.
    Node* DroppedNote(NativeDrag* drag, DragAttributes attributes, const Rect& bounds,
                      NodeVector& others, bool& taken);
    // The drag's mouse in pane coordinates.
    SPoint DropPoint(const Drag* drag) const;
    // A global rectangle in pane coordinates.
    SRect LocalBounds(const Rect& global) const;
    // Makes the target the remembered one when it differs (by note, or by note and part),
    // answering false; otherwise true when it has a note or lands on a background.
    bool RememberTarget(const DropTarget& target, bool compareParts);
    // Places a new note at the centre of the bounds and selects it.
    void PlaceNew(Node* note, const DropTarget& target, const Rect& bounds);
    // Dropped text, given to the note it lands on or made a new note; utf8: the text is UTF-8,
    // without style runs.
    void ReceiveDroppedText(Handle text, Handle styles, const char* name, Drag* drag,
                            const Rect& bounds, bool utf8);
    // The note of dropped text, the text of a file taken as UTF-8 when it is.
    Node* ReceiveNewText(Node* target, int part, Handle text, Handle styles, const char* name,
                         const Rect& bounds, bool mayBeUTF8);
    // A new note of the text, or the text given to the container's note of that name; the
    // container's notes by name when the caller keeps them.
    void ReceiveOrReplace(const DropTarget& target, Handle text, Handle styles,
                          const std::string& name, const Rect& bounds,
                          std::unordered_map<std::string, Node*>* children);
    // A note made for the file and filled by fill, placed when it was.
    bool ReceiveTree(SFile& file, Drag* drag, const Rect& bounds,
                     bool (MapPane::*fill)(SFile&, Node*));
    bool ImportTree(SFile& file, Node* note);

private:
    // The links the pass routes: those with an end among the laid-out notes, in the
    // document's order.
    LinkBundle LinksOfLaidOutNotes() const;
    // Fills the rectangle with the map's background and draws the map for it, clipped.
    void DrawWholeMap(const SRect& r);
    class StWholeMap;

    HypertextView* mViewer = nullptr; // not owned
    std::unique_ptr<DrawingPolicy> mDrawingPolicy;
    std::unique_ptr<LayoutPolicy> mLayoutPolicy;
    std::unique_ptr<LinkPolicy> mLinkPolicy;
    std::shared_ptr<MapScale> mMapScale;
    LayoutMap mLayoutMap;
    LinkInfoList mLinks;
    // The links as the painter and the neighbourhood take them.
    std::vector<LinkInfo*> mLinkPointers;
    const LayoutInfo* mLastDescribed = nullptr; // not owned; compared, never read
    double mPreviousScale = 0.0;
    int mHitTolerance = 8;
    int mAutoscrollInterval = 2;
    SPoint mOrigin;
    SPoint mImageOffset;
    SRect mShadowRect;
    SRect mImageBounds;
    SRect mPictureBounds;
    bool mMarginsInhibited = false;
    bool mLayoutNeeded = false;
    bool mDontRecordScroll = false;
    bool mDontRefresh = false;
    std::unique_ptr<DC> mDC;
    std::unique_ptr<MapArtist> mArtist;
    std::unique_ptr<ColumnLayout> mColumnLayout;
    std::unique_ptr<KeyPolicy> mKeyPolicy;
    bool mShowingColumns = false;
    std::string mColumnSpec = "ChildCount";

    // In-place editing.
    // The editor's note, still in the document.
    Node* EditedNote() const;
    // Hides the editor, forgets its note and lets the document lay out again.
    void PutEditorAway();
    void ReleaseLayout();
    // Idle time: opens the editor of a press held still long enough.
    void PollEditRequest();
    Editor* mEditor = nullptr;         // not owned
    Node* mTextWindowNote = nullptr;   // not owned
    Node* mMadeForEditing = nullptr;   // not owned; compared only
    std::unique_ptr<::EditRequest> mEditRequest;
    std::unique_ptr<StLayoutDisabled> mLayoutOff;
    bool mCreating = false;
    bool mSplitMade = false;
    DropTarget mDropTarget; // the remembered highlight target
    toolbox::Region mHiliteArea;
};

template <typename P> void MapPane::RegisterPaneClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        P::class_ID, [](const toolbox::PaneResource& r, LCommander*) -> std::unique_ptr<LPane> {
            auto pane = std::make_unique<P>(r);
            pane->FinishCreateSelf();
            return pane;
        });
}
