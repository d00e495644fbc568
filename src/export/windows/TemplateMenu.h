#pragma once
// Fills the pop-up menu with which the user picks an export template: a first entry of the
// caller's, the document's template notes, the template files beside a template file and the
// templates that come with the application, in sections; and shows the chosen template's name
// on the button.

#include <memory>
#include <string>

class EPane;
class Node;
class SFile;
class SMenu;

class TemplateMenu {
public:
    // Finds the pop-up by id among the owner's panes and builds its menu; without the pop-up
    // nothing is built and every later operation does nothing.
    TemplateMenu(Node* note, EPane* owner, long paneID, const std::string& attribute,
                 const std::string& firstEntry);
    TemplateMenu(const TemplateMenu&) = delete;
    TemplateMenu& operator=(const TemplateMenu&) = delete;
    virtual ~TemplateMenu();

    virtual void AddTemplateNotes();
    // The files of the folder a template file lies in (of the folder itself when given one),
    // and a separator; nothing for the application's own template folders.
    virtual void AddTemplateFiles(SFile& file);
    // The files beside the file of that path, and a separator, when both exist.
    virtual void AddTemplateFiles(const std::string& path);
    // The files of one of the application's template folders; no separator follows.
    virtual void AddBuiltInTemplates(SFile& folder);
    // Shows the chosen HTML template on the button: a template note's name, else the name of
    // the template file it names when that exists, else the first entry.
    virtual void Finish(const std::string& name);
    virtual void FinishText(const std::string& name);
    virtual void Finish(const std::string& name, const SFile& file);
    virtual void EnableButton(bool enabled, const std::string& text);
    virtual bool TemplateNoteExists() const;
    virtual bool TemplateNoteExists(const std::string& name) const;
    virtual void Build();

    SMenu* GetMenu() const { return mMenu.get(); }

private:
    // Lists the folder's files, neither the user's Documents folder nor folders, with the
    // name as the current item.
    void ListFolder(const SFile& item, const std::string& current);
    // The template file the note's value names, taken in the note's template folder.
    SFile NoteTemplateFile() const;

    std::string mFirstEntry;
    std::string mAttribute;
    std::unique_ptr<SMenu> mMenu;
    Node* mNote;
    long mPaneID;
    EPane* mOwner;
};
