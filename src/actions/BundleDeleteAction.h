#pragma once
// Deletes a set of notes by hiding them; undo puts each back where it stood among its
// siblings. The notes are destroyed only when the action goes while the deletion stands.

#include "actions/NodeBundleAction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class BundleDeleteAction : public NodeBundleAction {
public:
    explicit BundleDeleteAction(const NodeVector& notes);
    ~BundleDeleteAction() override;

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;
    void StartUndo() override;
    bool CanDo(const Node*) const override { return true; }

private:
    static constexpr std::size_t kNotListed = std::size_t(-1);

    // Where one listed note stood, taken when the action is made, in the order of the list.
    struct Place {
        Node* parent = nullptr;
        Node* elder = nullptr;
        // The elder's own place when it is listed too.
        std::size_t elderAt = kNotListed;
        double x = 0.0;
        double y = 0.0;
        // The undo that last put the note back.
        std::uint32_t restoredBy = 0;
    };

    // The place of the listed note that the undo reaches now: the notes come in the order
    // of the list, some skipped, so the search goes on from the last one found.
    std::size_t PlaceOf(const Node* note);
    // The nearest note before it, as it stood, that is in place now; none when it was first
    // or every note before it is still to be restored.
    Node* ElderInPlace(std::size_t at) const;

    std::vector<Place> mPlaces;
    std::size_t mNext = 0;
    // Each undo its own number, so that no mark of an earlier one needs clearing.
    std::uint32_t mUndo = 0;
    int mRestored = 0;
};
