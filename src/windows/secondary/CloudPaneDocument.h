#pragma once
// The word cloud of the whole document, without the stop words.

#include "windows/secondary/CloudPane.h"

class CloudPaneDocument : public CloudPane {
public:
    static constexpr ClassIDT class_ID = FourCC("ClDc");

    using CloudPane::CloudPane;

    // Window and panel resources may name the pane.
    static void RegisterClass();

protected:
    std::vector<WordRecord> ComputeWords() override;
};
