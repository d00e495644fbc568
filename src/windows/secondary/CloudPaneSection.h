#pragma once
// The word cloud of the viewer's note and all the notes inside it: their 100 most common
// words, less the stop words among them.

#include "windows/secondary/CloudPane.h"

class CloudPaneSection : public CloudPane {
public:
    static constexpr ClassIDT class_ID = FourCC("ClSc");

    using CloudPane::CloudPane;

    // Window and panel resources may name the pane.
    static void RegisterClass();

protected:
    std::vector<WordRecord> ComputeWords() override;
    const Node* FontNote() const override;
};
