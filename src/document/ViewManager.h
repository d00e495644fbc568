#pragma once
// The list of a document's open windows, front first; the windows belong to the framework.
// It keeps the Window menu in step with the list and passes broadcasts on to every view.
// A view destroyed while listed leaves the list as it goes.

#include "toolbox/framework/LBroadcaster.h"

#include <vector>

class Changeable;
class HypertextDoc;
class HypertextView;
class LWindow;
class Node;
class Prefs;

class ViewManager : public LListener {
public:
    ViewManager() = default;
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;
    ~ViewManager() override = default;

    // Asks every view to redraw all it shows.
    virtual void UpdateAllViews();
    virtual void UpdateAfterRules();
    // Lays every view out again and redraws it.
    virtual void RedrawAllViews();
    // Every view writes its pending edits into its notes; the active view writes last, so
    // that its editor keeps its place.
    virtual void InscribeAllViews();
    // 'asrt' for a null entry.
    virtual void Validate();
    // Draws what is waiting to be drawn in every window now.
    virtual void UpdateNow();
    // Every view takes the preferences.
    virtual void UpdateAfterInscribe(const Prefs* prefs);
    // Closes the document's views; the others are only checked.
    virtual void CloseViews(HypertextDoc* doc);
    virtual void SetModified(bool modified);

    // The view at index i, or null.
    virtual HypertextView* GetView(int i) const;
    // Among the views of the kind for the note (any note for null), the first whose window
    // is not the selected one, else the last.
    virtual HypertextView* Find(int kind, const Node* note) const;
    virtual HypertextView* Find(LWindow* window) const;
    virtual bool Has(HypertextView* view) const;
    // Whether a listed view, taken as a change listener, is that object.
    virtual bool Has(Changeable* view) const;
    virtual void Add(HypertextView* view);
    // Refreshes the view's Window-menu item.
    virtual void Update(HypertextView* view);
    // Removes every entry of the view.
    virtual void Remove(HypertextView* view);
    // The view changes places with the front view.
    virtual void MoveToFront(HypertextView* view);
    // Activates the front regular window when it is not active.
    virtual void SelectNextView();
    virtual int GetCount() const { return int(mViews.size()); }
    // The document's views that the Window menu may show.
    virtual int CountDocumentWindows(HypertextDoc* doc) const;
    // Whether the view's window is the only one the Window menu lists for the document.
    virtual bool IsLastWindow(HypertextDoc* doc, HypertextView* view) const;
    virtual void DoDeferredLayouts();
    // Kind 218 stands for a note text window.
    virtual bool IsViewFor(HypertextView* view, int kind, const Node* note) const;
    // The view whose window is on duty, or null.
    virtual HypertextView* ActiveView() const;

    // The listed views as change listeners, in list order.
    std::vector<Changeable*> Changeables() const;
    // A listed view dying is taken off the list.
    void ListenToMessage(MessageT message, void* param) override;

private:
    // Views may open or close others while they are told something.
    template <typename F> void ForEach(F&& tell);

    std::vector<HypertextView*> mViews;
};
