/*
 * Forwards drawing calls to a Quartz context that is either borrowed (a given context or a
 * layer's) or created on a port's canvas and owned. Each constructor that gets a context saves its
 * state, and the destructor restores that state, releasing the context only when it is owned.
 * Where there is nothing to draw on the context stays null, and the public methods that would use
 * it do nothing. The vertical offset set during construction is shared by Flip and ForTextBox.
 */
#include "platform/QuartzDC.h"

#include "platform/Offscreen.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"

#include <vector>

QuartzDC::QuartzDC(CGContext* context) : mContext(context) {
    if (mContext)
        mContext->SaveGState();
}

QuartzDC::QuartzDC(LPane* pane) {
    GrafPort* port = pane ? pane->GetMacPort() : nullptr;
    if (!port)
        port = GetQDPort();
    if (!port || !port->GetCanvas())
        return;
    // Lined up with the port's origin, which a scrolled view moves, as the offscreen's is.
    mContext =
        CGContext::Create(port->SharedCanvas(), false, port->portRect.left, -port->portRect.top);
    mOwnsContext = true;
    // Saved before the clipping and flipping, so that the destructor's restore undoes both.
    mContext->SaveGState();
    // Inside an update the pane draws only where the window was erased for it, so that a view
    // drawn under its panes never covers the parts of them left standing.
    toolbox::ClipToPort(mContext->Cairo(), *port);

    // The height of the window's frame, from the pane's and the window's global frames.
    StGrafPortSaver saver(port);
    const SRect local(pane);
    SRect paneFrame(local.TopLeft().LocalToGlobal(), local.BotRight().LocalToGlobal());
    if (LWindow* window = pane ? pane->GetHostWindow() : nullptr) {
        // LocalToGlobal works from the focused port's origin, so the window is focused to convert
        // its frame, and the pane is focused again before anything is drawn.
        window->FocusDraw();
        const SRect windowLocal(window);
        SRect windowFrame(windowLocal.TopLeft().LocalToGlobal(),
                          windowLocal.BotRight().LocalToGlobal());
        pane->FocusDraw();
        // The sum is the space below the pane, its height and the space above it. For a window
        // from 100 to 500 and a pane from 150 to 250 it is 250 + 100 + 50 = 400, the window's
        // height.
        mYOffset = (windowFrame.Bottom() - paneFrame.Bottom()) + local.Height() +
                   (paneFrame.Top() - windowFrame.Top());
    } else if (pane && pane->GetMacPort() == port) {
        // A pane lent to a printout: the port is the page.
        mYOffset = port->portRect.bottom - port->portRect.top;
    } else {
        mYOffset = 16 + local.Height();
    }
    Flip();
    // The pane's rectangle is in downward coordinates, so it can clip only after the flip.
    local.Clip(this);
}

QuartzDC::QuartzDC(CGLayer* layer) {
    if (!layer || !layer->GetContext())
        return;
    mContext = layer->GetContext();
    // The layer keeps its context, so the blend mode and flip set here must be undone when this
    // object goes.
    mContext->SaveGState();
    mContext->SetBlendMode(kCGBlendModeNormal);
    mYOffset = layer->GetSize().height;
    Flip();
}

QuartzDC::QuartzDC(Offscreen* offscreen) {
    LGWorld* world = offscreen ? offscreen->GetMac() : nullptr;
    GrafPort* port = world ? world->GetMacGWorld() : nullptr;
    if (!port || !port->GetCanvas())
        return;
    // Lined up so that, once flipped, the offscreen's local coordinates land on its pixels.
    mContext =
        CGContext::Create(port->SharedCanvas(), false, port->portRect.left, -port->portRect.top);
    mOwnsContext = true;
    mContext->SaveGState();
    mContext->SetBlendMode(kCGBlendModeNormal);
    const SRect bounds = offscreen->Bounds();
    mYOffset = bounds.Bottom() - bounds.Top();
    Flip();
}

QuartzDC::~QuartzDC() {
    if (!mContext)
        return;
    // Save and Restore calls must be balanced by now, or this would pop a caller's state instead
    // of the constructor's.
    mContext->RestoreGState();
    if (mOwnsContext)
        CGContextRelease(mContext);
    mContext = nullptr;
}

// Needs a context. With an offset of 400, a y of 0 maps to 400 and a y of 400 to 0.
void QuartzDC::Flip() {
    mContext->TranslateCTM(0, CGFloat(mYOffset));
    mContext->ScaleCTM(1, -1);
    mContext->SetTextMatrix(CGAffineTransformMakeScale(1, -1));
}

void QuartzDC::Save() {
    if (mContext)
        mContext->SaveGState();
}

void QuartzDC::Restore() {
    if (mContext)
        mContext->RestoreGState();
}

void QuartzDC::Flush() {
    if (mContext)
        mContext->Flush();
}

void QuartzDC::PenSize(double w) {
    if (mContext)
        mContext->SetLineWidth(CGFloat(w));
}

void QuartzDC::Shadow(double dx, double dy, double blur, const PColor& c) {
    if (!mContext)
        return;
    // A channel of 32768 becomes 0.5. The shadow's strength is fixed here; the colour's own alpha
    // plays no part.
    const CGFloat rgba[4] = {CGFloat(c.Red() / 65536.0), CGFloat(c.Green() / 65536.0),
                             CGFloat(c.Blue() / 65536.0), 0.333f};
    mContext->SetShadowWithColor(CGSize{CGFloat(dx), CGFloat(dy)}, CGFloat(blur), rgba);
}

void QuartzDC::NoShadow() {
    if (!mContext)
        return;
    // A shadow colour with zero alpha draws nothing, which turns the shadow off.
    const CGFloat none[4] = {0, 0, 0, 0};
    mContext->SetShadowWithColor(CGSize{0, 0}, 0, none);
}

// Only remembered for Font and TextSize; the context is not told.
void QuartzDC::SetFont(const std::string& name, double size) {
    mFontName = name;
    mFontSize = size;
}

void QuartzDC::Opacity(double a) const {
    if (mContext)
        mContext->SetAlpha(CGFloat(a));
}

void QuartzDC::Antialias(bool on) const {
    if (mContext)
        mContext->SetShouldAntialias(on);
}

void QuartzDC::Dash(double len) {
    if (!mContext)
        return;
    // An empty pattern gives a solid line. Otherwise a length of 4 draws 4 units and skips 4.
    if (len == 0.0) {
        mContext->SetLineDash(0, nullptr, 0);
        return;
    }
    const CGFloat lengths[2] = {CGFloat(len), CGFloat(len)};
    mContext->SetLineDash(0, lengths, 2);
}

void QuartzDC::BlendMode(CGBlendMode m) {
    if (mContext)
        mContext->SetBlendMode(m);
}

void QuartzDC::ForTextBox() {
    if (!mContext)
        return;
    // The same turn as in Flip, so a second one cancels the first: with an offset of 400, 30 goes
    // to 370 and back to 30. This holds only while the offset is unchanged. The text matrix is
    // left as it was.
    mContext->TranslateCTM(0, CGFloat(mYOffset));
    mContext->ScaleCTM(1, -1);
}

void QuartzDC::TextDrawingMode(CGTextDrawingMode m) {
    if (mContext)
        mContext->SetTextDrawingMode(m);
}

CGImage* QuartzDC::CreateImage() { return mContext ? mContext->CreateImage() : nullptr; }

void QuartzDC::LineDash(double phase, const double* lengths, int count) {
    if (!mContext)
        return;
    std::vector<CGFloat> dashes;
    // A null array or a count of zero leaves the pattern empty, which makes the line solid.
    for (int i = 0; lengths && i < count; ++i)
        dashes.push_back(CGFloat(lengths[i]));
    mContext->SetLineDash(CGFloat(phase), dashes.data(), dashes.size());
}

void QuartzDC::MiterLimit(double limit) {
    if (mContext)
        mContext->SetMiterLimit(CGFloat(limit));
}
