#pragma once
// The read-only styled-text pane that shows what an export writes: a window fills it with one
// Set followed by coloured Appends and one Cleanup, in the font its window chooses. A plain
// press grabs the text and scrolls it with the mouse; an Option-press selects as in an
// ordinary text pane.

#include "text/WTextView.h"

#include <string>

class HypertextView;
class PColor;
class TextSpan;
struct EventRecord;

class HTMLPane : public WTextView {
public:
    static constexpr ClassIDT class_ID = FourCC("HTMp");
    // The desktop theme's open and closed hands.
    static constexpr SInt16 kOpenHandCursor = 10;
    static constexpr SInt16 kClosedHandCursor = 11;
    // Size of the text Set gives, before the window's own size applies to what is appended.
    static constexpr SInt16 kSetSize = 9;

    HTMLPane(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data);
    ~HTMLPane() override;
    // Known to the pane registry under class_ID, with the settings of a text pane.
    static void RegisterClass();

    // The window whose ViewFont and ViewFontSize the text takes; before the first Set.
    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    // The whole text (UTF-8), in the window's font at the set size, plain and black.
    virtual void Set(const std::string& text);
    virtual void Clear() { Set(std::string()); }
    // Adds text (UTF-8) at the end in the window's font and size, in the colour; empty text
    // changes nothing.
    virtual void Append(const std::string& text, const PColor& colour);
    // The insertion point to the start, the image fitted to the text, redrawn.
    virtual void Cleanup();
    // Stops every given width in inches apart, ";" between them; the last width goes on for
    // the stops after it, at least 8 stops and at most 20.
    virtual void SetTabStops(const std::string& spec);
    // The engine's point for the offset; (20, 20) when it gives none.
    virtual Point GetPosition(long offset);
    virtual TextSpan GetSelectionSpan();
    // False suspends the engine's layout and drawing, true resumes both.
    virtual void DoUpdates(bool on);
    // Selects the whole text and gives it one ruler: left, right and first-line indent and
    // line spacing, in points.
    virtual void DefaultRuler(int left, int right, int firstLine, int spacing);
    // Scrolls the text with the mouse while the button stays down.
    virtual void GrabbyHand(const SMouseDownEvent& event);
    // Whether the press selects: the Option key is down.
    virtual bool SelectMode(const EventRecord& event) const;

    // The engine's 'tabs' record of stops at those widths, as SetTabStops writes it.
    static std::string TabRecord(const std::string& spec);

    void ClickSelf(const SMouseDownEvent& event) override;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;

protected:
    void FinishCreateSelf() override;

private:
    SInt16 FontNumber() const;

    HypertextView* mViewer = nullptr; // not owned: the window owns the pane
};
