#pragma once
// The document statistics window: shows the report of a document's statistics in a text pane
// and puts the tab-separated line on the clipboard. Each visit to a note studies the document
// afresh and adds the new report below the earlier ones.

#include "views/HypertextView.h"
#include "windows/secondary/Study.h"

#include <string>

class HypertextDoc;
class WTextView;
namespace toolbox {
struct WindowResource;
}

class StudyView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("StdV");
    static constexpr ResIDT kWindowID = 3217;
    static constexpr int kViewKind = 217;
    static constexpr PaneIDT kTextID = 2000;
    // The report's paragraphs: first lines this far in from the left indent.
    static constexpr int kReportIndent = -16;
    // The window's own title, whatever note it was opened on.
    static constexpr const char* kTitle = "Document Statistics";

    StudyView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~StudyView() override;

    // Makes window resources able to name the window, and the windows of kind 217 these.
    static void Register();
    // The maker of kind 217: the window over the document, sent to the note (the root for
    // none). 'nilP' when the window resource makes no such window.
    static StudyView* Create(Hypertext* hypertext, Node* note, HypertextDoc* document);

    // Appends the text, as UTF-8, at the end of the pane; 'nilP' without a pane.
    virtual void Say(const std::string& text);
    virtual void CR();
    virtual void End();
    // The report's paragraph format for the whole text in the application font, plain,
    // 9 points, black; 'asrt' without a pane.
    virtual void SetRuler();
    // Selects the stretch and gives it the report's paragraph format: left indent
    // 16 - indent points, right indent 16, first line indent points further, 4 points after.
    virtual void SetRuler(unsigned long start, unsigned long end, int indent);
    // Studies the window's document, reports it and copies the line.
    virtual void Set();
    // The clipboard holds the text alone, as Mac Roman 'TEXT' and as UTF-8.
    virtual void ToClip(const std::string& text) const;

    WTextView* GetTextView() const { return mText; }
    const Study& GetStudy() const { return mStudy; }

    void FinishCreateSelf() override;
    void DoGoTo(Node* note, long anchor) override;
    std::string WindowTitle() const override;

private:
    WTextView* mText = nullptr; // a sub-pane
    Study mStudy;
};
