#pragma once
// A link's drawing style as bit flags; 0 leaves the look to the view that draws the link.

class LinkStyle {
public:
    static constexpr unsigned long kDotted = 8;
    static constexpr unsigned long kDashed = 16;
    static constexpr unsigned long kCurved = 32;
    static constexpr unsigned long kLinear = 64;
    static constexpr unsigned long kBold = 128;

    // The older codes 1 to 4 are read as their flags; a copy is read the same way, so no
    // style ever holds one of them.
    LinkStyle(int code = 0) : mBits(Translate(static_cast<unsigned long>(code))) {}
    LinkStyle(const LinkStyle& other) : mBits(Translate(other.AsInt())) {}
    LinkStyle& operator=(const LinkStyle& other) {
        mBits = Translate(other.AsInt());
        return *this;
    }
    virtual ~LinkStyle() = default;

    virtual unsigned long AsInt() const { return mBits; }
    virtual bool IsNormal() const { return mBits == 0; }
    virtual bool operator==(const LinkStyle& other) const { return mBits == other.mBits; }
    virtual bool operator==(int n) const { return mBits == static_cast<unsigned long>(n); }
    virtual bool IsDotted() const { return (mBits & kDotted) != 0; }
    virtual bool IsLinear() const { return (mBits & kLinear) != 0; }
    virtual bool IsCurved() const { return (mBits & kCurved) != 0; }
    virtual bool IsBold() const { return (mBits & kBold) != 0; }
    virtual bool IsDashed() const { return (mBits & kDashed) != 0; }
    virtual void SetBold(bool on) { Set(on, kBold); }
    virtual void SetDotted(bool on) { Set(on, kDotted); }
    virtual void SetLinear(bool on) { Set(on, kLinear); }
    virtual void SetDashed(bool on) { Set(on, kDashed); }
    virtual void Set(bool on, unsigned long mask) { mBits = on ? (mBits | mask) : (mBits & ~mask); }

private:
    static unsigned long Translate(unsigned long code);

    unsigned long mBits;
};
