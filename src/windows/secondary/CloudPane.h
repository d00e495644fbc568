#pragma once
// A word cloud: the most frequent words of some notes, in alphabetical order, each drawn at a
// size that grows with the square root of its count, laid out in lines across the pane. The
// largest size is searched for so that the cloud fills the pane's height. Hovering over a
// word highlights it, a click on a word runs the find window on it, and Copy puts the words
// on the clipboard as styled text. What notes the words come from is each scope's.

#include "language/WordRecord.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/CloudLine.h"

#include <memory>
#include <string>
#include <vector>

class DC;
class Hypertext;
class HypertextView;
class Node;
class NodeVector;
class SFont;
class SPoint;
class WordList;

class CloudPane : public LView, public LListener {
public:
    static constexpr int kWordLimit = 100;
    // The search for the largest size starts here, in points.
    static constexpr int kStartSize = 36;

    CloudPane(PaneIDT paneID, Rect frame);
    ~CloudPane() override;

    // Remembers the document and the viewer, and listens to the broadcaster when one is given.
    virtual void Install(LBroadcaster* broadcaster, Hypertext* hypertext, HypertextView* viewer);
    virtual void SetViewer(HypertextView* viewer);
    void ListenToMessage(MessageT, void*) override {}
    // A click on a word finds the notes that hold it; nothing without a document.
    virtual void ClickAt(const SPoint& local);
    // The placed words, in line order, on the clipboard as styled text.
    virtual void CopyText();
    // The notes of a set cloud; the other scopes ignore them.
    virtual void For(const NodeVector& notes);
    // The note's name font, or with no note the viewer's map font, at 14 points.
    virtual SFont ChooseFont(const Node* note) const;
    // Searches the size that fills the pane and draws the words; nothing for no words.
    virtual void DrawCloud(DC* dc, const Node* note);
    virtual std::string WordText(const WordRecord& record) const { return record.mWord; }
    // Lays the words out at sizes from small to large; answers the cloud's height.
    virtual int Prepare(DC* dc, SFont& font, int small, int large);
    // Stacks the lines from the pane's top, each as tall as its largest word.
    virtual void Layout();
    virtual void DoDraw(DC* dc);
    // Removes the stop words, keeping the order of the rest.
    virtual void DoStopList(std::vector<WordRecord>& words, const WordList& stop) const;

    // The words, computed when the pane holds none.
    const std::vector<WordRecord>& Computed();
    // Erases the pane, computes the words when it holds none and draws the cloud.
    virtual void DrawOn(DC* dc);
    // The pointer at the local point: the word under it is drawn as the hovered one, the
    // word it left in grey.
    virtual void HoverAt(DC* dc, const SPoint& local);
    // The first word whose rectangle holds the point, in line order; null for none.
    CloudWord* WordAt(const SPoint& local);

    // Fits the pane to the view that holds it and forgets the words, then shows it.
    void Show() override;
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    void MouseEnter(Point portPoint, const EventRecord& event) override;
    void MouseWithin(Point portPoint, const EventRecord& event) override;
    void MouseLeave() override;

    Hypertext* GetHypertext() const { return mHypertext; }
    HypertextView* GetViewer() const { return mViewer; }
    const std::vector<WordRecord>& Words() const { return mWords; }
    const std::vector<CloudLine>& Lines() const { return mLines; }
    const CloudWord* Hovered() const { return mHovered; }
    void ForgetWords();

protected:
    // The words of the scope, most frequent first cut to the limit, in alphabetical order.
    virtual std::vector<WordRecord> ComputeWords() = 0;
    // The note whose name font the cloud is drawn in; none for the map font.
    virtual const Node* FontNote() const { return nullptr; }
    // The viewer, or 'nilP' for none.
    HypertextView* RequireViewer() const;
    // The viewer's stop list; empty when the viewer keeps none.
    WordList StopList() const;
    // A fresh profile summed from the notes; their 100 most common words.
    std::vector<WordRecord> CommonWordsOf(const std::vector<const Node*>& notes) const;
    // The width of the text at the size: on the context when it can measure, else with the
    // system's measure.
    virtual int MeasureWord(DC* dc, const std::string& text, SFont& font, int size) const;

private:
    Hypertext* mHypertext = nullptr; // not owned
    HypertextView* mViewer = nullptr; // not owned
    CloudWord* mHovered = nullptr;    // one of mLines' words
    std::vector<WordRecord> mWords;
    std::vector<CloudLine> mLines;
};

// Pane resources of T's class id make a T.
template <typename T> void RegisterCloudPaneClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            T::class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                return std::unique_ptr<LPane>(std::make_unique<T>(r.paneID, r.frame));
            });
        return true;
    }();
    (void)registered;
}
