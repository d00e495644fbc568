#pragma once
// The picture of an assistant panel: an image file drawn to fill the pane, read again at
// each drawing.

#include "toolbox/framework/LPane.h"

#include <string>

class SFile;

class JPEGImage : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("Jpeg");

    explicit JPEGImage(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});

    static void RegisterClass();

    // Shows the file; nothing changes when it is the one shown.
    virtual void Set(SFile& file);
    virtual void Clear();
    const std::string& GetPath() const { return mPath; }

    void DrawSelf() override;

private:
    std::string mPath;
};
