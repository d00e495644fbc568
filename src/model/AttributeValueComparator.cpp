#include "model/AttributeValueComparator.h"

#include "foundation/Transformer.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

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

int CompareBy(const Attribute* attribute, const Node* a, const Node* b, Transformer* transform,
              bool backward) {
    const Value* va = a->Get(attribute);
    const Value* vb = b->Get(attribute);
    ThrowIf_(!va || !vb);
    const int order = va->compare(vb, transform);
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
