#pragma once
// A value dropped on a note: a short word in large grey type shrinks onto the note inside a
// teal frame; the pane is whole again afterwards.

#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "views/Enactment.h"

#include <memory>
#include <string>

class Offscreen;
class PColor;

class URLEnactment : public Enactment {
public:
    // The point is the note's centre in the pane's coordinates.
    URLEnactment(HypertextView* view, const SPoint& point, const std::string& message);
    ~URLEnactment() override;

    void Cleanup() override;
    void ComputeCurve() override;
    bool PrepareOffscreen() override;
    void Draw(int frame) override;
    void Finish() override;

    // Where the message is drawn at the frame.
    virtual SRect GetRect(int frame) const;
    // The grey of the message at the frame.
    virtual PColor GetColor(int frame) const;
    // The grey number of the colour table.
    int GreyAt(int frame) const;
    virtual void DrawMessage(int frame);

private:
    double CurveAt(int frame) const;

    SPoint mPoint;
    SRect mRect;
    EnactmentPane* mPane; // not owned
    std::unique_ptr<Offscreen> mImage;
    std::string mMessage;
};
