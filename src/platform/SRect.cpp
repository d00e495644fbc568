#include "platform/SRect.h"

#include "platform/DC.h"
#include "platform/Numeric.h"
#include "platform/PColor.h"
#include "platform/Platform.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

const std::string SRect::kRectangleTag = "Rect[";
const std::string SRect::kEndTag = "]";
SRectImpl* SRect::impl = Platform::SRectHelper();

namespace {
SInt16 Edge(double v) { return SInt16(platform::Round(v)); }
SInt16 Half(int sum) { return SInt16(sum / 2); }
} // namespace

SRect::SRect(int left, int top, int right, int bottom)
    : mRect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)} {}

SRect::SRect(const SPoint& topLeft, const SPoint& bottomRight)
    : SRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

SRect::SRect(const LPane* pane) {
    if (pane)
        pane->CalcLocalFrameRect(mRect);
}

SRect& SRect::operator=(const SRect& r) {
    mRect = r.mRect;
    return *this;
}

SRect& SRect::operator=(const Rect& r) {
    mRect = r;
    return *this;
}

bool SRect::Equal(const SRect& r) const { return Equal(r.mRect); }

bool SRect::Equal(const Rect& r) const {
    return mRect.top == r.top && mRect.left == r.left && mRect.bottom == r.bottom &&
           mRect.right == r.right;
}

SRect SRect::operator*(double f) const {
    SRect r(*this);
    r.mRect = Rect{Edge(mRect.top * f), Edge(mRect.left * f), Edge(mRect.bottom * f),
                   Edge(mRect.right * f)};
    return r;
}

void SRect::Set(short left, short top, short right, short bottom) {
    mRect = Rect{top, left, bottom, right};
}

short SRect::Width() const { return short(int(mRect.right) - int(mRect.left)); }
short SRect::Height() const { return short(int(mRect.bottom) - int(mRect.top)); }
bool SRect::IsEmpty() const { return impl->IsEmpty(*this); }
void SRect::Inset(short dx, short dy) { impl->Inset(*this, dx, dy); }
void SRect::Inflate(short dx, short dy) { Inset(short(-dx), short(-dy)); }
void SRect::Offset(short dx, short dy) { impl->Offset(*this, dx, dy); }
void SRect::Offset(const SPoint& d) { Offset(short(d.x), short(d.y)); }

void SRect::Frame() const { impl->Frame(*this); }

void SRect::Frame(DC* dc) const {
    if (dc->IsQuickdraw())
        Frame();
    else if (CGContext* cg = dc->GetCG())
        cg->StrokeRect(AsCGRect());
}

void SRect::Paint() const { impl->Paint(*this); }
void SRect::Paint(DC* dc) const { Fill(dc); }

void SRect::Fill(const PColor& c) const {
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    c.Foreground();
    Paint();
    RGBForeColor(&fore);
    RGBBackColor(&back);
}

void SRect::Fill(DC* dc) const {
    if (dc->IsQuickdraw())
        Paint();
    else if (CGContext* cg = dc->GetCG())
        cg->FillRect(AsCGRect());
}

void SRect::Fill(DC* dc, const PColor& c, double alpha) const {
    if (dc->IsQuickdraw()) {
        Fill(c);
        return;
    }
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    c.Fill(dc, alpha);
    cg->FillRect(AsCGRect());
    dc->Restore();
}

void SRect::Invert() const { impl->Invert(*this); }
void SRect::Erase() const { impl->Erase(*this); }

void SRect::Erase(DC* dc) const {
    if (!dc->IsQuartz()) {
        Erase();
        return;
    }
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    PColor::GetBackground().Fill(dc, 1.0);
    cg->FillRect(AsCGRect());
    dc->Restore();
}

bool SRect::PtInRect(const SPoint& p) const { return impl->PtInRect(p, *this); }
SRect SRect::Union(const SRect& other) const { return impl->Union(*this, other); }
SRect SRect::Intersect(const SRect& other) const { return impl->Intersection(*this, other); }
bool SRect::Contains(const SRect& other) const { return Intersect(other).Equal(other); }
bool SRect::Overlaps(const SRect& other) const { return !Intersect(other).IsEmpty(); }

SPoint SRect::Pin(const SPoint& p) const {
    return SPoint(std::max(Left(), std::min(p.x, Right())),
                  std::max(Top(), std::min(p.y, Bottom())));
}

void SRect::ScaleBy(double f) { *this = *this * f; }

void SRect::UnscaleBy(double f) { ScaleBy(f == 0 ? 0.0 : 1 / f); }

void SRect::Fixup() {
    if (mRect.bottom < mRect.top)
        std::swap(mRect.bottom, mRect.top);
    if (mRect.left > mRect.right)
        std::swap(mRect.left, mRect.right);
}

SPoint SRect::Center() const { return SPoint(Half(Left() + Right()), Half(Top() + Bottom())); }
SPoint SRect::MidLeft() const { return SPoint(Left(), Center().y); }
SPoint SRect::MidRight() const { return SPoint(Right(), Center().y); }
SPoint SRect::MidTop() const { return SPoint(Center().x, Top()); }
SPoint SRect::MidBottom() const { return SPoint(Center().x, Bottom()); }
SPoint SRect::TopLeft() const { return SPoint(Left(), Top()); }
SPoint SRect::TopRight() const { return SPoint(Right(), Top()); }
SPoint SRect::BotRight() const { return SPoint(Right(), Bottom()); }
SPoint SRect::BotLeft() const { return SPoint(Left(), Bottom()); }

void SRect::DrawPicture(Handle picture) const { ::DrawPicture(picture, GetMacRect()); }

void SRect::DrawImage(DC* dc, const CGImage* image) const {
    if (CGContext* cg = dc->GetCG())
        cg->DrawImage(AsCGRect(), image);
}

void SRect::LocalToGlobal() {
    const SPoint topLeft = TopLeft().LocalToGlobal();
    const SPoint botRight = BotRight().LocalToGlobal();
    *this = SRect(topLeft, botRight);
}

std::string SRect::ToString() const {
    std::string s = kRectangleTag;
    for (int edge : {Left(), Top(), Right(), Bottom()})
        s += " " + std::to_string(edge);
    return s + kEndTag;
}

CGRect SRect::AsCGRect() const {
    return CGRectMake(CGFloat(Left()), CGFloat(Top()), CGFloat(Width()), CGFloat(Height()));
}

void SRect::Clip(DC* dc) const {
    if (CGContext* cg = dc->GetCG())
        cg->ClipToRect(AsCGRect());
}
