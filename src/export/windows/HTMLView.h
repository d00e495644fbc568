#pragma once
// The HTML view of a note (view kind 204): its HTML export settings on four panels, which it
// edits directly in the note, and the page the HTML exporter would write for it, coloured by
// the kind of template element that wrote each piece. From it the user picks the note's
// template and the document's export folder, edits the template file, and exports the page
// or exports it and opens it.

#include "export/windows/ExportPreview.h"

#include <map>
#include <string>

class PColor;

class HTMLView : public ExportPreview {
public:
    static constexpr ClassIDT class_ID = FourCC("HTMv");
    static constexpr ResIDT kWindowID = 2040;
    static constexpr int kViewKind = 204;

    // The controls, each broadcasting its own id. The file panel:
    static constexpr PaneIDT kExportThis = 2101;
    static constexpr PaneIDT kExportChildren = 2102;
    static constexpr PaneIDT kMarkupText = 2103;
    static constexpr PaneIDT kQuoteHTML = 2104;
    static constexpr PaneIDT kFileName = 2105;
    static constexpr PaneIDT kExtension = 2106;
    static constexpr PaneIDT kTemplate = 2107;
    static constexpr PaneIDT kEditTemplate = 2108;
    static constexpr PaneIDT kExportFolder = 2109;
    static constexpr PaneIDT kRefresh = 2110;
    static constexpr PaneIDT kExport = 2111;
    static constexpr PaneIDT kPreview = 2112;
    // The paragraphs panel: first paragraph, paragraph, before and after, indented, each a
    // start and an end.
    static constexpr PaneIDT kFirstParagraphStart = 2121;
    // The styles panel: bold, italic, underline and strike, each a start and an end.
    static constexpr PaneIDT kBoldStart = 2131;
    // The net panel.
    static constexpr PaneIDT kViewInBrowser = 2141;
    static constexpr PaneIDT kAutoFetch = 2142;
    static constexpr PaneIDT kURL = 2143;
    static constexpr PaneIDT kRSSChannel = 2144;
    static constexpr PaneIDT kRSSItem = 2145;

    static constexpr const char* kChooseTemplate = "Choose template file\xE2\x80\xA6";
    static constexpr const char* kChooseFolder = "--choose a folder--";

    HTMLView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~HTMLView() override;

    // The window and pane classes of the window resource, and the maker of view kind 204.
    static void Register();
    // Opens the window on the note; 'nilP' when it cannot be built.
    static HTMLView* Create(Hypertext* hypertext, Node* note, LCommander* commander);

    // The colour a piece of the page shows in, by the kind of element that wrote it.
    static PColor ColorFor(int elementKind);

    void Add(const ExportElement* element, const std::string& text) override;
    // Renders the note's page into the pane; no note empties it.
    virtual void HTML(Node* note);
    // Writes the edited text fields and the two net check boxes into the shown note.
    virtual void RecordChanges();
    // Exportable, and every parent up to the root's children exports its children.
    virtual bool CanBeExported(const Node* note) const;
    virtual void ExportNow(bool view);
    virtual void Preview() { ExportNow(true); }
    virtual void EditTemplate();
    virtual void ChooseTemplate();
    virtual bool ChooseExportFolder();
    virtual void UpdatePanels();
    virtual void ListenToPanels();
    virtual void BuildTemplateMenu(Node* note);
    // Set in the shown note when it differs from its value; whether it did.
    virtual bool DoSet(const std::string& name, const std::string& value);
    virtual bool DoSet(const std::string& name, bool value);
    static std::string Trans(const std::string& text, char from, char to);
    using EPane::Redraw;
    virtual void Redraw(Node* note) { RefreshLayout(note); }

    void ListenToMessage(MessageT message, void* param) override;
    void DoGoTo(Node* note, long anchor) override;
    void DoRedraw(const Node* note) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    std::string WindowTitle() const override;
    // The fields go into the note while the window is still one of the document's views.
    void DoClose() override;
    void AttemptClose() override;

protected:
    void FinishCreateSelf() override;

private:
    // Fills a text field, remembering what it was given, so that only an edit writes back.
    void Fill(PaneIDT field, const std::string& text);
    // The field's text into the attribute, when the user changed the field.
    bool Record(PaneIDT field, const char* attribute);
    void ShowFolder();

    // What each text field was last filled with.
    std::map<PaneIDT, std::string> mFilled;
    bool mRendering = false;
    bool mClosingWindow = false;
};
