#pragma once
// The word cloud of the viewer's note, without the stop words.

#include "windows/secondary/CloudPane.h"

class CloudPaneNote : public CloudPane {
public:
    static constexpr ClassIDT class_ID = FourCC("ClNt");

    using CloudPane::CloudPane;

    // Window and panel resources may name the pane.
    static void RegisterClass();

protected:
    std::vector<WordRecord> ComputeWords() override;
    const Node* FontNote() const override;
};
