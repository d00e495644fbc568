#pragma once
// The word cloud of a given set of notes: their 100 most common words, less the stop words
// when the pane has a viewer, framed in grey.

#include "model/NodeVector.h"
#include "windows/secondary/CloudPane.h"

class CloudPaneSet : public CloudPane {
public:
    static constexpr ClassIDT class_ID = FourCC("ClSt");

    using CloudPane::CloudPane;

    // Window and panel resources may name the pane.
    static void RegisterClass();

    // Forgets the words and remembers the notes.
    void For(const NodeVector& notes) override;
    void DrawOn(DC* dc) override;

    const NodeVector& Notes() const { return mNotes; }

protected:
    std::vector<WordRecord> ComputeWords() override;

private:
    NodeVector mNotes;
};
