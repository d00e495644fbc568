#pragma once
// A note's body drawn in the shape its "Shape" names: the outline, shadow, border, bars,
// gradient and fill image inside it, and the title area the shape leaves. Made for one
// drawing over one rectangle by Create, then deleted by the caller.

#include "platform/PColor.h"
#include "platform/SRect.h"

#include <memory>
#include <string>

class DC;
class Fills;
class Node;
class SShape;
class StClipRgnState;

// What a shape reads of the layout record of the note it draws.
struct ShapeRecord {
    const Node* node = nullptr;
    // The note's rectangle in pane pixels.
    SRect rect;
    // Drawn as a miniature inside its container's interior.
    bool inside = false;
    // Pixels per map unit.
    double scale = 0.0;
};

class Shape {
public:
    explicit Shape(const SRect& r) : mRect(r) {}
    virtual ~Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // The shape of that name (matched exactly), or none for any other name.
    static std::unique_ptr<Shape> Create(const std::string& name, const Node* node, const SRect& r);

    // The port forms; only the shapes that the rectangle draws on a port have them.
    virtual void Clip(StClipRgnState&) {}
    virtual void Frame() {}
    // The context forms.
    virtual void Clip(DC*) {}
    virtual void Frame(DC*) { Frame(); }
    virtual void Fill(DC*) {}
    // The whole body at the opacity (0 to 1) on a fractional context; nothing on a port.
    virtual void Draw(DC* dc, const ShapeRecord* info, double opacity, Fills* fills);
    virtual SRect AdjustTitleRect(const SRect& r) { return r; }
    virtual bool CanDrawBorder(double) const { return true; }
    virtual void FillWithGradient(DC* dc, const ShapeRecord* info) const;
    virtual void DrawFill(DC* dc, const ShapeRecord* info, Fills* fills, double opacity) const;
    virtual PColor GetBorderColor(const Node* node) const;
    // Later port painting blends with the weight level / 65535.
    virtual void Opaque(unsigned long level) const;
    virtual int ScaledBorder(const ShapeRecord* info) const;
    virtual bool IsBarPattern(const std::string& pattern) const;
    // A bar graph in the rectangle: the second colour is the bar, the first the ground.
    virtual void BarRect(DC* dc, const Node* node, const std::string& pattern, const PColor& first,
                         const PColor& second) const;
    virtual bool IsPlot(const std::string& pattern) const;
    // The filled share of a bar pattern, 0 to 1: its value between its minimum and maximum
    // (0 and 100 unless given), evaluated for the note; a half for a bare pattern.
    static double BarFraction(const Node* node, const std::string& pattern);
    // The share f of the rectangle in the second colour, from the left or up from the bottom,
    // the rest in the first.
    static void FillBar(DC* dc, const SRect& r, double f, bool vertical, const PColor& first,
                        const PColor& second);
    virtual void SetShadow(DC* dc, const ShapeRecord* info) const;

    const SRect& GetRect() const { return mRect; }

protected:
    SRect mRect;
};

class OvalShape : public Shape {
public:
    using Shape::Shape;
    void Clip(StClipRgnState& state) override;
    void Frame() override;
    void Clip(DC* dc) override;
    void Frame(DC* dc) override;
    void Fill(DC* dc) override;
};

// A shape whose context forms trace a vector outline made afresh for each call.
class PathShape : public Shape {
public:
    using Shape::Shape;
    void Clip(DC* dc) override;
    void Frame(DC* dc) override;
    void Fill(DC* dc) override;

protected:
    virtual std::unique_ptr<SShape> Outline() const = 0;
};

class DiamondShape : public PathShape {
public:
    using PathShape::Clip;
    using PathShape::Frame;
    using PathShape::PathShape;
    void Clip(StClipRgnState& state) override;
    void Frame() override;
    SRect AdjustTitleRect(const SRect& r) override;

protected:
    std::unique_ptr<SShape> Outline() const override;
};

class TagLeftShape : public PathShape {
public:
    using PathShape::Clip;
    using PathShape::Frame;
    using PathShape::PathShape;
    void Clip(StClipRgnState& state) override;
    void Frame() override;
    SRect AdjustTitleRect(const SRect& r) override;

protected:
    std::unique_ptr<SShape> Outline() const override;
};

class TagRightShape : public PathShape {
public:
    using PathShape::Clip;
    using PathShape::Frame;
    using PathShape::PathShape;
    void Clip(StClipRgnState& state) override;
    void Frame() override;
    SRect AdjustTitleRect(const SRect& r) override;

protected:
    std::unique_ptr<SShape> Outline() const override;
};

class LozengeShape : public PathShape {
public:
    using PathShape::PathShape;
    SRect AdjustTitleRect(const SRect& r) override;

protected:
    std::unique_ptr<SShape> Outline() const override;
};

// The "hex" shape.
class BiTagShape : public LozengeShape {
public:
    using LozengeShape::LozengeShape;

protected:
    std::unique_ptr<SShape> Outline() const override;
};

// Outlined only when drawn nearly opaque.
class BubbleShape : public PathShape {
public:
    using PathShape::PathShape;
    SRect AdjustTitleRect(const SRect& r) override;
    bool CanDrawBorder(double opacity) const override { return opacity > 0.98; }

protected:
    std::unique_ptr<SShape> Outline() const override;
};

class CloudShape : public PathShape {
public:
    using PathShape::PathShape;
    SRect AdjustTitleRect(const SRect& r) override;
    bool CanDrawBorder(double opacity) const override { return opacity > 0.98; }

protected:
    std::unique_ptr<SShape> Outline() const override;
};

// The leaf, lotus and banner keep the note's "LeafBase", "LeafTip", "LeafBend" and
// "LeafDirection" as they stood when the shape was made.
struct LeafForm {
    double base = 0.5;
    double tip = 0.5;
    double bend = 0.0;
    bool direction = false;
};

class LeafShape : public PathShape {
public:
    LeafShape(const SRect& r, const LeafForm& form) : PathShape(r), mForm(form) {}
    SRect AdjustTitleRect(const SRect& r) override;
    const LeafForm& Form() const { return mForm; }

protected:
    std::unique_ptr<SShape> Outline() const override;
    LeafForm mForm;
};

class LotusShape : public PathShape {
public:
    LotusShape(const SRect& r, const LeafForm& form) : PathShape(r), mForm(form) {}
    SRect AdjustTitleRect(const SRect& r) override;
    const LeafForm& Form() const { return mForm; }

protected:
    std::unique_ptr<SShape> Outline() const override;
    LeafForm mForm;
};

class BannerShape : public PathShape {
public:
    BannerShape(const SRect& r, const LeafForm& form) : PathShape(r), mForm(form) {}
    const LeafForm& Form() const { return mForm; }

protected:
    std::unique_ptr<SShape> Outline() const override;
    LeafForm mForm;
};
