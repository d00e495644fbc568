#pragma once
// Going inside a note: the note's picture grows out of its place on the map.

#include "platform/SRect.h"
#include "views/Enactment.h"

#include <memory>

class Node;
class Offscreen;

class GoInsideEnactment : public Enactment {
public:
    GoInsideEnactment(HypertextView* view, Node* note);
    ~GoInsideEnactment() override;

    void Cleanup() override;
    void ComputeCurve() override;
    bool PrepareOffscreen() override;
    void Draw(int frame) override;
    bool CanEnact() override;

    // The note's rectangle grown for the frame.
    SRect GrownRect(int frame) const;

private:
    Node* mNote; // not owned
    std::unique_ptr<Offscreen> mImage;
    SRect mRect;
};
