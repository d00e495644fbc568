#pragma once
// The chooser of a note's fill image: "none", "normal", then the fills of the user's fill
// folder and those of the application's that the user's do not replace. A fill is named by
// its file name up to the first "."; only names that load an image are listed, each once. A
// choice sets the "Fill" of the target notes as one undoable action. One menu (211) is shared
// by the menu bar; the inspector's fill pop-up wraps its own.

#include "model/NodeVector.h"

#include <memory>
#include <string>

class SMenu;

class FillMenu {
public:
    static constexpr short kMenuID = 211;
    static constexpr int kNoneItem = 1;
    static constexpr int kNormalItem = 2;
    static constexpr int kSeparatorItem = 3;

    // Neither owns the menu nor is built.
    explicit FillMenu(SMenu* menu) : mMenu(menu) {}
    FillMenu(SMenu* menu, const NodeVector& notes) : mMenu(menu), mNotes(notes) {}
    FillMenu(const FillMenu&) = delete;
    FillMenu& operator=(const FillMenu&) = delete;
    virtual ~FillMenu() = default;

    // Fills the menu once.
    virtual void Build();
    // Applies an item to the notes; a separator or an item the menu lacks does nothing.
    virtual void Do(int item);
    virtual int GetCount() const;
    virtual void For(const NodeVector& notes) { mNotes = notes; }
    virtual void SetFill(const NodeVector& notes, const std::string& name);
    // The notes take their fill from their prototypes again.
    virtual void RemoveFill(const NodeVector& notes);

    static bool IsFillMenu(short menuID) { return menuID == kMenuID; }
    // The shared menu, made and filled on the first call; 'nilP' when it cannot be made.
    static SMenu* GetFillMenu();
    // The shared menu in the menu bar, as a hierarchical menu.
    static void Install();
    static void Remove();

private:
    static std::unique_ptr<SMenu> sFillMenu;

    SMenu* mMenu; // not owned
    NodeVector mNotes;
    bool mBuilt = false;
};
