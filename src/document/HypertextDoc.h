#pragma once
// The document object of an open document: owns its model and the list of its open windows.

#include "toolbox/framework/LDocument.h"

#include <memory>

class Hypertext;
class HypertextView;
class ViewManager;

class HypertextDoc : public LDocument {
public:
    explicit HypertextDoc(LCommander* superCommander);
    ~HypertextDoc() override;

    Hypertext* GetHypertext() const { return mHypertext.get(); }
    ViewManager* Views() const { return mViews.get(); }
    bool HasView(HypertextView* view) const;
    // False while the document's preferences make it read-only.
    virtual bool CanEdit() const { return true; }
    // Runs the layouts that views put off while layout was suspended.
    virtual void DoDeferredLayouts() {}

protected:
    // The model of a new document.
    virtual std::unique_ptr<Hypertext> CreateHypertext();

private:
    std::unique_ptr<ViewManager> mViews;
    std::unique_ptr<Hypertext> mHypertext;
};
