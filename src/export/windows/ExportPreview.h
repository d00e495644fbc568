#pragma once
// What the two windows that preview an export share: one note shown through an export
// template in an export-source pane, controls on panels behind a row of tabs, a template
// pop-up, and the template file opened for editing or chosen from disk.

#include "export/AbstractHTMLView.h"
#include "views/HypertextView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class HTMLPane;
class LMultiPanelView;
class SFile;
namespace toolbox {
struct WindowResource;
}

class ExportPreview : public HypertextView, public AbstractHTMLView {
public:
    // Pane ids every preview window's layout uses: the tabs, which broadcast their own id
    // with the panel chosen, the panel view and the export-source pane.
    static constexpr PaneIDT kTabs = 2001;
    static constexpr PaneIDT kPanels = 2002;
    static constexpr PaneIDT kSourcePane = 2003;

    ExportPreview(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~ExportPreview() override;

    HTMLPane* GetSourcePane() const { return mPane; }
    LMultiPanelView* GetPanelView() const { return mPanelView; }

    // Whether the text, read as a path designator from the shown note, names a template
    // note.
    virtual bool TemplateNoteExists(const std::string& text) const;
    // Scrolls the pane by -delta vertically and redraws.
    void MouseWheel(int delta) override;

    // The note a window shows for the note asked for: an alias stands for its original.
    static Node* ShownFor(Node* note);
    // Whether a template file can be edited from here: it exists and does not lie in the
    // application's template folder.
    static bool IsEditable(const SFile& file, const SFile& standardFolder);
    // Asks for a text file, starting at the file; none when the user cancels.
    static std::optional<SFile> ChooseTemplateFile(const SFile& start);
    // The window of the resource, made for the document and shown on the note; 'nilP' when
    // it cannot be built.
    static ExportPreview* Make(ResIDT windowID, Hypertext* hypertext, Node* note,
                               LCommander* commander);
    // Registers the window class of a preview window, the export-source pane, and the maker
    // of its view kind, which makes the window from its resource.
    using Factory =
        std::function<std::unique_ptr<LWindow>(const toolbox::WindowResource&, LCommander*)>;
    static void RegisterPreview(ClassIDT classID, Factory factory, int viewKind, ResIDT windowID);

protected:
    // Finds the pane and the panel view, makes all panels and shows the first, and hears
    // the tabs.
    void FinishCreateSelf() override;
    // The shown note; 'nilP' when none is shown.
    Node* RequireNote() const;
    // Passes the tabs' choice on to the panel view.
    void SwitchPanel(void* param);

    HTMLPane* mPane = nullptr;             // not owned: a pane of the window
    LMultiPanelView* mPanelView = nullptr; // not owned
};
