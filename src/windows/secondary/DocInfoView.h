#pragma once
// The document info window: how many notes, links and keywords a document has and how many
// words its notes' texts hold, counted from the model when it opens and again once the
// program is next idle after the changes the document reports, however many came. It edits
// nothing.

#include "views/HypertextView.h"

#include <string>

class LPane;
namespace toolbox {
struct WindowResource;
}

class DocInfoView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("DInf");
    static constexpr int kViewKind = 12;
    static const ResIDT windowID;
    static const PaneIDT nodeCountPaneID;
    static const PaneIDT linkCountPaneID;
    static const PaneIDT keyCountPaneID;
    static const PaneIDT wordCountPaneID;

    DocInfoView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~DocInfoView() override;

    // The window class, and the maker of view kind 12 in the base set.
    static void RegisterClass();
    // Made from its resource, bound to the document, gone to the note (the document's first
    // without one) and shown. 'nilP' when the window cannot be made.
    static DocInfoView* CreateDocInfoView(Hypertext* hypertext, Node* note, LCommander* commander);

    // Fills the figures from the model.
    virtual void Set();

    void FinishCreateSelf() override;
    void DoGoTo(Node* note, long how) override;
    void Update(const Node* note) override;
    bool IsInView(const Node*) const override { return true; }
    std::string WindowTitle() const override;
    void DoRedraw(const Node* note) override;
    // Counts the figures again when changes came since they were last counted.
    void SpendTime(const EventRecord& event) override;
    // Whether changes came since the figures were last counted.
    bool FiguresAreStale() const { return mStale; }

protected:
    // The window of the class from the shared resource, made and shown as the creators say.
    static DocInfoView* Make(Hypertext* hypertext, Node* note, LCommander* commander,
                             ClassIDT windowClass);
    // The text pane's text becomes the figure; nothing without the pane.
    void ShowFigure(PaneIDT pane, const std::string& text);

private:
    // Counting walks every note: a change only asks for it, once, at the next idle time.
    void FiguresChanged();

    bool mStale = false;
    LPane* mNodes = nullptr; // not owned
    LPane* mLinks = nullptr; // not owned
    LPane* mKeys = nullptr;  // not owned
    LPane* mWords = nullptr; // not owned
};
