#include "model/AttributeValueComparator.h"

#include "foundation/Transformer.h"
#include "model/Attribute.h"
#include "model/ColorValue.h"
#include "model/DateValue.h"
#include "model/DoubleValue.h"
#include "model/FileValue.h"
#include "model/LongValue.h"
#include "model/Node.h"
#include "model/RectValue.h"
#include "model/StringValue.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <cmath>

AttributeValueComparator::AttributeValueComparator(Attribute* primary, Attribute* secondary,
                                                   bool backward, bool backwardAlso,
                                                   const std::string& transform,
                                                   const std::string& alsoTransform)
    : mPrimary(primary), mSecondary(secondary), mBackward(backward), mBackwardAlso(backwardAlso),
      mTransformName(transform), mAlsoTransformName(alsoTransform),
      mTransform(Transformer::Create(transform)),
      mAlsoTransform(Transformer::Create(alsoTransform)) {}

AttributeValueComparator::AttributeValueComparator(const AttributeValueComparator& other)
    : AttributeValueComparator(other.mPrimary, other.mSecondary, other.mBackward,
                               other.mBackwardAlso, other.mTransformName,
                               other.mAlsoTransformName) {}

AttributeValueComparator::~AttributeValueComparator() = default;

namespace {

// The kinds of value, in the order notes holding them sort when one attribute holds several
// kinds: each kind compares its own way, and only within a kind is that an order.
enum class Kind { kString, kNumber, kDate, kColor, kRect, kFile, kOther };

Kind KindOf(const Value* v) {
    if (dynamic_cast<const StringValue*>(v))
        return Kind::kString;
    if (dynamic_cast<const LongValue*>(v) || dynamic_cast<const UnsignedValue*>(v) ||
        dynamic_cast<const DoubleValue*>(v))
        return Kind::kNumber;
    if (dynamic_cast<const DateValue*>(v))
        return Kind::kDate;
    if (dynamic_cast<const ColorValue*>(v))
        return Kind::kColor;
    if (dynamic_cast<const RectValue*>(v))
        return Kind::kRect;
    if (dynamic_cast<const FileValue*>(v))
        return Kind::kFile;
    return Kind::kOther;
}

int CompareBy(const Attribute* attribute, const Node* a, const Node* b, Transformer* transform,
              bool backward) {
    // A computed attribute lends its value only until its next request, so each value is
    // held as fetched: the second fetch must not take the first away.
    const StValue heldA(a->Get(attribute));
    const StValue heldB(b->Get(attribute));
    const Value* va = heldA.Get();
    const Value* vb = heldB.Get();
    ThrowIf_(!va || !vb);
    const Kind ka = KindOf(va);
    const Kind kb = KindOf(vb);
    int order = 0;
    if (ka != kb) {
        order = ka < kb ? -1 : 1;
    } else if (ka == Kind::kNumber) {
        // Whole and fractional numbers compare as numbers; what is not a number sorts last.
        const double x = va->AsDouble(), y = vb->AsDouble();
        if (std::isnan(x) || std::isnan(y))
            order = std::isnan(x) == std::isnan(y) ? 0 : (std::isnan(x) ? 1 : -1);
        else
            order = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        order = va->compare(vb, transform);
    }
    return backward ? -order : order;
}

} // namespace

bool AttributeValueComparator::operator()(const Tree* ta, const Tree* tb) const {
    const Node* a = static_cast<const Node*>(ta);
    const Node* b = static_cast<const Node*>(tb);
    if (mPrimary && mPrimary->IsValid()) {
        const int order = CompareBy(mPrimary, a, b, mTransform.get(), mBackward);
        if (order != 0)
            return order < 0;
    }
    if (mSecondary && mSecondary->IsValid())
        return CompareBy(mSecondary, a, b, mAlsoTransform.get(), mBackwardAlso) < 0;
    return false;
}

bool NodeNameComparator::operator()(const Tree* a, const Tree* b) const {
    return CompareNames(static_cast<const Node*>(a)->Name(), static_cast<const Node*>(b)->Name()) <
           0;
}

int NodeNameComparator::Compare(const void* p1, const void* p2, unsigned long,
                                unsigned long) const {
    const Node* a = *static_cast<const Node* const*>(p1);
    const Node* b = *static_cast<const Node* const*>(p2);
    if (!a)
        return 1;
    if (!b)
        return -1;
    return CompareNames(a->Name(), b->Name());
}

int NodeNameComparator::CompareNames(const std::string& x, const std::string& y) const {
    return x.compare(y);
}

int NodeNameComparatorNoCase::Compare(const std::string& x, const std::string& y) {
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    };
    const int folded = lower(x).compare(lower(y));
    return folded != 0 ? folded : x.compare(y);
}
