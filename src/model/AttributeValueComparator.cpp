/*
 * Sorts notes by the values of a primary attribute and, where those tie, of a secondary one. Two
 * paths lead to the same order: operator() fetches both values at each call, while Sort keeps what
 * it has fetched for the length of one sort. Both end in CompareValues, which settles the kind of
 * value first and the value itself second, so a change to the ordering belongs there. The name
 * comparators at the end order by name alone and share one overridable comparison.
 */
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

#include <algorithm>
#include <cmath>
#include <optional>

AttributeValueComparator::AttributeValueComparator(Attribute* primary, Attribute* secondary,
                                                   bool backward, bool backwardAlso,
                                                   const std::string& transform,
                                                   const std::string& alsoTransform)
    : mPrimary(primary), mSecondary(secondary), mBackward(backward), mBackwardAlso(backwardAlso),
      mTransformName(transform), mAlsoTransformName(alsoTransform),
      mTransform(Transformer::Create(transform)),
      mAlsoTransform(Transformer::Create(alsoTransform)) {}

// Builds from the stored transform names, which are kept as members for this purpose.
AttributeValueComparator::AttributeValueComparator(const AttributeValueComparator& other)
    : AttributeValueComparator(other.mPrimary, other.mSecondary, other.mBackward,
                               other.mBackwardAlso, other.mTransformName,
                               other.mAlsoTransformName) {}

// Defined here because the header only declares Transformer, and the unique_ptr members need the
// complete type to destroy it.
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

// Gives a negative, zero or positive order. The transform matters only for two values of one kind
// other than number.
int CompareValues(const Value* va, Kind ka, const Value* vb, Kind kb, Transformer* transform,
                  bool backward) {
    int order = 0;
    if (ka != kb) {
        order = ka < kb ? -1 : 1;
    } else if (ka == Kind::kNumber) {
        // Whole and fractional numbers compare as numbers; what is not a number sorts last.
        const double x = va->AsDouble(), y = vb->AsDouble();
        // With plain < and > a NaN would tie with every number, so 1 and 2 would both equal it yet
        // differ from each other, and std::stable_sort needs ties to be consistent. Two NaNs tie
        // here, and one NaN goes after any number.
        if (std::isnan(x) || std::isnan(y))
            order = std::isnan(x) == std::isnan(y) ? 0 : (std::isnan(x) ? 1 : -1);
        else
            order = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        order = va->compare(vb, transform);
    }
    // Reversing turns round the kind order and the place of NaN as well, but a tie stays 0, so the
    // secondary attribute still gets its say.
    return backward ? -order : order;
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
    return CompareValues(va, KindOf(va), vb, KindOf(vb), transform, backward);
}

// A note's value of one attribute, held from its first fetch for the rest of a sort. Held in
// place: a sort of many notes makes no allocation of its own for each.
class HeldValue {
public:
    // The attribute counts only at the first call; later calls return the held value whatever is
    // passed. One HeldValue must therefore serve one attribute of one note.
    const Value* Of(const Attribute* attribute, const Node* note) {
        if (!mHeld) {
            mHeld.emplace(note->Get(attribute));
            ThrowIf_(!mHeld->Get());
            mKind = KindOf(mHeld->Get());
        }
        return mHeld->Get();
    }
    // Meaningful only after Of has run; until then it is kOther.
    Kind GetKind() const { return mKind; }

private:
    std::optional<StValue> mHeld;
    Kind mKind = Kind::kOther;
};

} // namespace

bool AttributeValueComparator::Sort(std::vector<Tree*>& notes) const {
    const bool primary = mPrimary && mPrimary->IsValid();
    const bool secondary = mSecondary && mSecondary->IsValid();
    // Without a usable attribute all notes tie, so the list stays as it is.
    if (notes.size() < 2 || (!primary && !secondary))
        return false;
    struct Keyed {
        const Node* note;
        Tree* tree;
        // Fetched when first compared, as the comparison of two notes fetches them.
        HeldValue first, second;
    };
    // Created at full size and never grown, because the order list below points into it.
    std::vector<Keyed> keyed(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        keyed[i].note = static_cast<const Node*>(notes[i]);
        keyed[i].tree = notes[i];
    }
    // The member pointer picks the slot: first for the primary attribute, second for the
    // secondary.
    const auto by = [](const Attribute* attribute, Keyed& a, Keyed& b, HeldValue Keyed::*held,
                       Transformer* transform, bool backward) {
        // Both fetches are statements of their own because Of sets the kind that GetKind reads,
        // and the evaluation order of call arguments is not fixed.
        const Value* va = (a.*held).Of(attribute, a.note);
        const Value* vb = (b.*held).Of(attribute, b.note);
        return CompareValues(va, (a.*held).GetKind(), vb, (b.*held).GetKind(), transform, backward);
    };
    // The same answers as operator() gives for the two notes.
    const auto before = [&](Keyed* a, Keyed* b) {
        if (primary) {
            const int order = by(mPrimary, *a, *b, &Keyed::first, mTransform.get(), mBackward);
            if (order != 0)
                return order < 0;
        }
        // Reached only on a primary tie, so a note that never ties has no secondary value fetched.
        if (secondary)
            return by(mSecondary, *a, *b, &Keyed::second, mAlsoTransform.get(), mBackwardAlso) < 0;
        return false;
    };
    // Pointers are sorted instead of records, so the held values stay where they are.
    std::vector<Keyed*> order(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        order[i] = &keyed[i];
    // Asks only whether a later note belongs before its neighbour, so ties count as in order: 1,
    // 2, 2 passes, while 1, 3, 2 stops at the last pair. Values fetched here are reused by the
    // sort.
    bool sorted = true;
    for (std::size_t i = 1; i < order.size() && sorted; ++i)
        sorted = !before(order[i], order[i - 1]);
    if (sorted)
        return false;
    // Ties keep their previous order, also backward: A=2, B=1, C=2 sorted backward by that value
    // alone gives A, C, B.
    std::stable_sort(order.begin(), order.end(), before);
    // The caller's list is written only now, so an exception during a comparison leaves it
    // unchanged.
    for (std::size_t i = 0; i < order.size(); ++i)
        notes[i] = order[i]->tree;
    return true;
}

// Must stay a strict order, false for two equal notes, and must agree with the comparison inside
// Sort.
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

// Compares bytes, so "Zebra" comes before "apple". A subclass overrides this to change both the
// operator and the pointer comparison.
int NodeNameComparator::CompareNames(const std::string& x, const std::string& y) const {
    return x.compare(y);
}

int NodeNameComparatorNoCase::Compare(const std::string& x, const std::string& y) {
    auto lower = [](std::string s) {
        // Only the bytes A to Z change, so the bytes of multi-byte UTF-8 characters pass through
        // untouched.
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    };
    const int folded = lower(x).compare(lower(y));
    // "Note" and "note" fold to a tie, and the exact comparison then puts "Note" first. Only
    // identical names give 0.
    return folded != 0 ? folded : x.compare(y);
}
