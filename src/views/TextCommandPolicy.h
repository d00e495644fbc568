#pragma once
// The command policy of note text windows: links at the text selection, paging the text,
// and finding a text in this note and then in the next note by name that holds it.

#include "views/CommandPolicy.h"

#include <string>
#include <vector>

class TextCommandPolicy : public CommandPolicy {
public:
    // Orders notes by name, byte by byte and case-sensitively.
    struct NameComparator {
        bool operator()(const Node* a, const Node* b) const;
        // Sorts the notes in this order, stably, so that notes of one name keep theirs; each
        // name is read once.
        static void Sort(std::vector<Node*>& notes);
    };

    using CommandPolicy::CommandPolicy;

    // An editable window follows the text link at the selection; a read-only one follows
    // the word there as a plain link.
    bool Navigate() override;
    bool CanNavigate() const override;
    // The map of the note the window shows.
    void OpenView() const override;
    // Finding remembers the text for Find Again.
    bool FindText(const std::string& text, unsigned char matchCase,
                  unsigned char thisNoteOnly) override;
    // On from the selection, then into the next note by name that holds the text; beeps
    // when there is none.
    bool FindAgain(unsigned char wrap, unsigned char thisNoteOnly) override;
    bool CanFindAgain() const override { return !mFindString.empty(); }
    void ClearFindString() override { mFindString.clear(); }
    // A page less 16 pixels of overlap.
    void PageUp() override;
    void PageDown() override;
    // To the first child; the window does not go inside.
    void GoDown() override;

    // Continues the search in another note.
    virtual void DoFindAgain(Node* note);

    const std::string& FindString() const { return mFindString; }
    bool MatchCase() const { return mMatchCase; }

protected:
    // Pages the text by a page less the overlap, up or down.
    void PageText(bool down);
    void SetFindString(const std::string& text) { mFindString = text; }

    // The overlap of a page in a text window.
    static constexpr int kTextOverlap = 16;

private:
    std::string mFindString;
    bool mMatchCase = false;
};
