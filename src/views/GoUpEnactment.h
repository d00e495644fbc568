#pragma once
// Going up to the container: the whole map picture shrinks towards its centre.

#include "platform/SRect.h"
#include "views/Enactment.h"

#include <memory>

class Offscreen;

class GoUpEnactment : public Enactment {
public:
    explicit GoUpEnactment(HypertextView* view);
    ~GoUpEnactment() override;

    void Cleanup() override;
    void ComputeCurve() override;
    bool PrepareOffscreen() override;
    void Draw(int frame) override;
    // Only in a view inside some note other than the root.
    bool CanEnact() override;
    void Finish() override {}

    // The pane's frame shrunk for the frame.
    SRect ShrunkRect(int frame) const;

private:
    std::unique_ptr<Offscreen> mSnapshot;
    std::unique_ptr<Offscreen> mWork;
    SRect mRect;
};
