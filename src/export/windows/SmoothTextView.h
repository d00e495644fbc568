#pragma once
// The rendered-text view of a note (view kind 205): the note, or a wider scope chosen with
// radio buttons (the note and everything inside it, the notes along a path, the whole
// document, the selection), rendered through the text export template as the text export
// would write it. From it the user picks the text template, edits it and exports the same
// rendering to a file.

#include "export/windows/ExportPreview.h"
#include "model/NodeVector.h"

#include <map>
#include <string>
#include <unordered_set>

class TextExporter;

class SmoothTextView : public ExportPreview {
public:
    static constexpr ClassIDT class_ID = FourCC("SmTv");
    static constexpr ResIDT kWindowID = 2050;
    static constexpr int kViewKind = 205;

    // The controls of the one panel, each broadcasting its own id.
    static constexpr PaneIDT kWholeDocument = 2201;
    static constexpr PaneIDT kThisNote = 2202;
    static constexpr PaneIDT kAlongPath = 2203;
    static constexpr PaneIDT kSelectedNotes = 2204;
    static constexpr PaneIDT kPathMenu = 2205;
    static constexpr PaneIDT kTemplate = 2206;
    static constexpr PaneIDT kEditTemplate = 2207;
    static constexpr PaneIDT kExport = 2208;

    static constexpr const char* kChooseTemplate = "Choose template file\xE2\x80\xA6";
    // Names longer than this read "Selected note" on the this-note button.
    static constexpr std::size_t kLongestTitleName = 15;

    SmoothTextView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~SmoothTextView() override;

    // The window and pane classes of the window resource, and the maker of view kind 205.
    static void Register();
    static SmoothTextView* Create(Hypertext* hypertext, Node* note, LCommander* commander);

    // The this-note-and-contents button's title for a note of that name.
    static std::string ScopeTitle(const std::string& name);

    void Add(const ExportElement* element, const std::string& text) override;
    // Where each note's rendering begins in the pane.
    void Exporting(const Node* note) override;
    virtual void ListenToPanels();
    virtual void UpdatePanels();
    virtual void Text(Node* note);
    // The scope of the radio buttons into the exporter.
    virtual void SetMode(TextExporter& exporter);
    virtual void UpdatePathMenu();
    virtual void ExportToFile();
    virtual void ChooseTemplate();
    virtual void BuildTemplateMenu(Node* note);
    virtual void EditTemplate();
    // Nothing to write back: the window has no fields.
    virtual void RecordChanges() {}
    const std::map<const Node*, long>& TextStarts() const { return mStarts; }

    void ListenToMessage(MessageT message, void* param) override;
    void DoGoTo(Node* note, long anchor) override;
    void DoRedraw(const Node* note) override;
    // Takes part in the document's views; selects nothing.
    void DoSelect(Node* note, bool extend) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    std::string WindowTitle() const override;
    std::string ViewFont() const override;
    int ViewFontSize() const override;

protected:
    void FinishCreateSelf() override;

private:
    std::map<const Node*, long> mStarts;
    // The notes rendered, to be asked of one at a time.
    std::unordered_set<const Node*> mRenderedSet;
};
