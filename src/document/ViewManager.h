#pragma once
// The list of a document's open windows, front first; the windows belong to the framework.

#include <vector>

class Changeable;
class HypertextView;

class ViewManager {
public:
    ViewManager() = default;
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;
    virtual ~ViewManager() = default;

    // The view at index i, or null.
    virtual HypertextView* GetView(int i) const;
    virtual bool Has(HypertextView* view) const;
    // Whether a listed view, taken as a change listener, is that object.
    virtual bool Has(Changeable* view) const;
    virtual void Add(HypertextView* view);
    // Removes every entry of the view.
    virtual void Remove(HypertextView* view);
    virtual int GetCount() const { return int(mViews.size()); }
    // Asks every view to redraw all it shows.
    virtual void UpdateAllViews();
    // Tells every view that a walk over the document's rules has completed.
    virtual void UpdateAfterRules();
    // Lays every view out again and redraws it.
    virtual void RedrawAllViews();

    // The listed views as change listeners, in list order.
    std::vector<Changeable*> Changeables() const;

private:
    std::vector<HypertextView*> mViews;
};
