/*
 * Evaluates operators with two operands. The attribute types of the operands combine into a kind,
 * and the kind picks the form (number, text, truth, date or set) in which Apply computes the
 * answer. Get works through chains such as a+b+c+d in a loop instead of recursing down the left
 * side, passing each result upward in mSupplied. Apart from the date form of "-", the left operand
 * is read before the right, because a pattern test on the left may add groups that the right
 * refers to.
 */
#include "language/AABinaryOperator.h"

#include "foundation/ArgList.h"
#include "foundation/DateTranslator.h"
#include "foundation/Parser.h"
#include "foundation/SetList.h"
#include "language/LogicalResult.h"
#include "model/Node.h"

#include <climits>
#include <cmath>

namespace {

const std::string& Truth(bool b) { return b ? AAValue::kTrue : AAValue::kFalse; }

// A negative count, or a result longer than kLongestRepeat bytes, gives empty text rather than a
// cut one; "ab" three times is "ababab".
std::string Repeat(const std::string& text, long count) {
    if (count < 0 || text.size() * std::size_t(count) > AAMultiply::kLongestRepeat)
        return {};
    std::string out;
    out.reserve(text.size() * std::size_t(count));
    for (long i = 0; i < count; ++i)
        out += text;
    return out;
}

} // namespace

AABinaryOperator::AABinaryOperator(AAValue* left, AAValue* right) : mLeft(left), mRight(right) {
    mValid = mLeft && mRight && mLeft->IsValid() && mRight->IsValid();
}

// Left to the owning pointers, a long chain would be destroyed by one nested destructor call per
// level, so the operands are handed to Free as a list. A node already emptied by TakeOperands
// returns at once.
AABinaryOperator::~AABinaryOperator() {
    if (!mLeft && !mRight)
        return;
    std::vector<std::unique_ptr<AAValue>> pending;
    pending.push_back(std::move(mLeft));
    pending.push_back(std::move(mRight));
    Free(pending);
}

// Moves ownership out and leaves both operands null, so the node must not be evaluated afterwards.
void AABinaryOperator::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mLeft));
    into.push_back(std::move(mRight));
}

std::string AABinaryOperator::Do(Node* target, Node*, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

// The old operand is released, not deleted: the caller must already hold it. That allows value to
// be a new operator built around the old operand, which deleting it here would leave dangling.
void AABinaryOperator::SetLeft(AAValue* value) {
    (void)mLeft.release();
    mLeft.reset(value);
    mValid = mLeft && mRight && mLeft->IsValid() && mRight->IsValid();
}

void AABinaryOperator::SetRight(AAValue* value) {
    (void)mRight.release();
    mRight.reset(value);
    mValid = mLeft && mRight && mLeft->IsValid() && mRight->IsValid();
}

long AABinaryOperator::GetNum(Node* note, const std::string& attribute,
                              std::vector<std::string>& groups) {
    // Infinities and huge values have no whole-number form; they read as 0.
    const double value = Compute(note, attribute, groups);
    // Written as a negated range test so that NaN, for which both comparisons are false, also
    // gives 0. In range, the fraction is cut off: 2.9 gives 2 and -2.9 gives -2.
    if (!(value > double(LONG_MIN) && value < double(LONG_MAX)))
        return 0;
    return long(value);
}

// For a+b+c, held as (a+b)+c, the chain is this node, then the node for a+b. The front is the
// outermost operator, the back the one whose left operand is no binary operator.
AABinaryOperator::Chain AABinaryOperator::LeftChain() {
    Chain chain{this};
    while (auto* left = dynamic_cast<AABinaryOperator*>(chain.back()->mLeft.get()))
        chain.push_back(left);
    return chain;
}

// Works from the deepest node up, so the kind of a node's left operand is ready when the node
// needs it, and a chain costs one step per node. An invalid node keeps -1 and its operands are not
// touched, since either may be null.
AABinaryOperator::ChainKinds AABinaryOperator::Kinds(const Chain& chain, Node* note) {
    ChainKinds kinds(chain.size(), -1);
    for (std::size_t i = chain.size(); i-- > 0;) {
        const AABinaryOperator* op = chain[i];
        if (!op->IsValid())
            continue;
        const int left = i + 1 < chain.size() ? kinds[i + 1] : op->mLeft->AttributeType(note);
        kinds[i] = Combine(left, op->mRight->AttributeType(note));
    }
    return kinds;
}

int AABinaryOperator::AttributeType(Node* note) { return Kinds(LeftChain(), note).front(); }

// The kind of a result from the kinds of its operands, numbered as Apply reads them. The rule is
// not symmetric: 5 with 2 gives 5, but 2 with 5 gives -1, which is handled as text. A -1 on one
// side leaves the decision to the other, and 2 with 0 gives 0, so a number next to text becomes
// text.
int AABinaryOperator::Combine(int l, int r) {
    if (l == r)
        return l;
    switch (l) {
    case 4:
        return 4;
    case -1:
        return r == 4 ? 4 : r;
    case 5:
    case 8:
        return l;
    case 2:
    case 6:
        if (r == 2 || r == 6 || r == -1)
            return l;
        if (r == 4 || r == 0)
            return r;
        return -1;
    case 0:
        if (r == 8)
            return 8;
        if (r == 2 || r == 6 || r == 5 || r == 4 || r == -1)
            return 0;
        return -1;
    default:
        return r == -1 ? l : -1;
    }
}

bool AABinaryOperator::HasForm(int kind) { return kind >= -1 && kind <= 8 && kind != 1; }

// Says whether the form for the kind starts by reading its left operand. Get goes down the chain
// on this answer and computes the left value ahead of the form, so a wrong true would evaluate an
// operand the form never reads, or read it too early.
bool AABinaryOperator::ReadsLeft(int kind) const {
    switch (kind) {
    case 0:
    case 2:
    case 3:
    case 6:
    case 7:
    case -1:
        return true;
    default:
        return false;
    }
}

std::string AABinaryOperator::Get(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    // The loop below, run for a node higher up, has already computed this value and left it here
    // for the parent to read. It is given out once; the next call evaluates afresh.
    if (mSupplied) {
        std::string value = std::move(*mSupplied);
        mSupplied.reset();
        return value;
    }
    // Down the chain as far as each form reads its left operand first, doing what comes
    // before that read on the way, as nested calls would; then back up, each value handed to
    // the node above as its left operand.
    const Chain chain = LeftChain();
    const ChainKinds kinds = Kinds(chain, note);
    std::size_t bottom = 0;
    // Stops at the last node, or at the first whose form does not start with its left operand;
    // that form then reads its own left operand by ordinary calls, or not at all.
    for (;; ++bottom) {
        chain[bottom]->BeforeLeft(note, attribute, groups, kinds[bottom]);
        if (bottom + 1 == chain.size() || !chain[bottom]->ReadsLeft(kinds[bottom]))
            break;
    }
    std::string value;
    try {
        // For a+b+c: a+b is computed first, its text is put in that node's mSupplied, and when the
        // outer node asks its left operand for a value, the Get of a+b returns the stored text
        // without evaluating.
        for (std::size_t i = bottom + 1; i-- > 0;) {
            if (i < bottom)
                chain[i + 1]->mSupplied = std::move(value);
            value = chain[i]->Apply(kinds[i], note, attribute, groups);
            // Cleared in case the form above did not read it; a leftover would be answered to some
            // later, unrelated call.
            if (i < bottom)
                chain[i + 1]->mSupplied.reset();
        }
    } catch (...) {
        // No value handed down outlives the evaluation that made it.
        for (AABinaryOperator* op : chain)
            op->mSupplied.reset();
        throw;
    }
    return value;
}

std::string AABinaryOperator::Apply(int kind, Node* note, const std::string& attribute,
                                    std::vector<std::string>& groups) {
    switch (kind) {
    case 2:
    case 6:
        return WriteNumber(Compute(note, attribute, groups));
    case 0:
    case 3:
    case 7:
    case -1:
        return ComputeString(note, attribute, groups);
    case 4:
        return Truth(ComputeBoolean(note, attribute, groups));
    case 5: {
        const std::int64_t date = ComputeDate(note, attribute, groups);
        // Comparisons in the date form answer 1 or 0, which becomes a truth text where one is
        // wanted; dates and day differences stay numbers, written in digits.
        if (ResultType(note, attribute) == 4)
            return Truth(date != 0);
        return std::to_string(date);
    }
    case 8:
        return ComputeSet(note, attribute, groups);
    default:
        return {};
    }
}

std::string AABinaryOperator::LeftValue(Node* note, const std::string& attribute,
                                        std::vector<std::string>& groups) {
    return mLeft ? mLeft->Get(note, attribute, groups) : std::string();
}

std::string AABinaryOperator::RightValue(Node* note, const std::string& attribute,
                                         std::vector<std::string>& groups) {
    return mRight ? mRight->Get(note, attribute, groups) : std::string();
}

double AABinaryOperator::Eval(AAValue* v, Node* note, const std::string& attribute,
                              std::vector<std::string>& groups) {
    if (!v)
        return 0;
    // Quotes go first, so that a quoted "12" counts as 12. What looks like a date but cannot be
    // translated falls through to ReadDouble.
    const std::string text = Parser::TrimQuotes(v->Get(note, attribute, groups));
    // A date counts as the days since the time 0.
    if (STime::IsDate(text)) {
        DateTranslator translator(text);
        if (translator.Translate())
            return translator.GetTime().DaysSince(STime(0));
    }
    return ReadDouble(text);
}

STime AABinaryOperator::LeftDate(Node* note, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    return mLeft ? mLeft->GetDate(note, attribute, groups) : STime(0);
}

STime AABinaryOperator::RightDate(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    return mRight ? mRight->GetDate(note, attribute, groups) : STime(0);
}

bool AABinaryOperator::EvalBoolean(AAValue* v, Node* note, const std::string& attribute,
                                   std::vector<std::string>& groups) {
    return LogicalResult(v ? v->Get(note, attribute, groups) : std::string()).IsTrue();
}

// The base forms from here on, except text, stand in for an operator that does not define them:
// zero, false or empty, with no operand read.
double AABinaryOperator::Compute(Node*, const std::string&, std::vector<std::string>&) { return 0; }

bool AABinaryOperator::ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) {
    return false;
}

std::int64_t AABinaryOperator::ComputeDate(Node*, const std::string&, std::vector<std::string>&) {
    return 0;
}

std::string AABinaryOperator::ComputeSet(Node*, const std::string&, std::vector<std::string>&) {
    return {};
}

std::string AABinaryOperator::ComputeString(Node* note, const std::string& attribute,
                                            std::vector<std::string>& groups) {
    // Read in a statement of its own: C++ does not fix which side of + is evaluated first, and the
    // right operand may refer to groups captured by the left.
    const std::string left = LeftValue(note, attribute, groups);
    return left + RightValue(note, attribute, groups);
}

// "+"

double AAPlus::Compute(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    const double left = Eval(mLeft.get(), note, attribute, groups);
    return left + Eval(mRight.get(), note, attribute, groups);
}

std::string AAPlus::ComputeSet(Node* note, const std::string& attribute,
                               std::vector<std::string>& groups) {
    SetList set(LeftValue(note, attribute, groups), ';');
    ArgList items(RightValue(note, attribute, groups), ';');
    for (const auto& item : items.GetList())
        set.do_insert(item);
    return set.ToString(";");
}

std::int64_t AAPlus::ComputeDate(Node* note, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    return left.Add(RightValue(note, attribute, groups)).GetNew();
}

bool AAPlus::ReadsLeft(int kind) const {
    // Kinds 5 and 8 are added because ComputeDate and ComputeSet here both begin with the left
    // operand; keep this in step with them.
    return kind == 5 || kind == 8 || AABinaryOperator::ReadsLeft(kind);
}

// "-"

double AAMinus::Compute(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    const double left = Eval(mLeft.get(), note, attribute, groups);
    return left - Eval(mRight.get(), note, attribute, groups);
}

// The date form reads its right operand first, to tell a date from an interval, yet Get computes
// the left side of the chain before the form runs. Reading the right here keeps the order the form
// would have by itself. With a number wanted (2 or 6) the form reads left first, so nothing is
// read early. The reset drops a text left by an evaluation that was broken off.
void AAMinus::BeforeLeft(Node* note, const std::string& attribute, std::vector<std::string>& groups,
                         int kind) {
    mRightRead.reset();
    if (kind != 5)
        return;
    const int result = ResultType(note, attribute);
    if (result != 2 && result != 6)
        mRightRead = RightValue(note, attribute, groups);
}

bool AAMinus::ReadsLeft(int kind) const {
    // Kind 5 qualifies although the right comes first, since BeforeLeft has already read it by
    // then.
    return kind == 5 || kind == 8 || AABinaryOperator::ReadsLeft(kind);
}

std::int64_t AAMinus::ComputeDate(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    const int result = ResultType(note, attribute);
    if (result == 2 || result == 6) {
        mRightRead.reset();
        // Both sides count as numbers, dates as days, and the difference is rounded: 10.6 - 3
        // gives 8.
        return std::llround(Compute(note, attribute, groups));
    }
    std::string right;
    if (mRightRead) {
        right = std::move(*mRightRead);
        mRightRead.reset();
    } else {
        right = RightValue(note, attribute, groups);
    }
    // Two dates give the signed difference in days; a date and a text, the date moved back.
    if (STime::IsDate(right)) {
        const STime left = LeftDate(note, attribute, groups);
        // The right operand is read once: its text is the date.
        const STime earlier = DateTranslator(right).GetTime();
        return std::llround(left.DaysSince(earlier));
    }
    // The text "3 days" becomes "-3 days", so Add moves the date back.
    return LeftDate(note, attribute, groups).Add("-" + right).GetNew();
}

std::string AAMinus::ComputeSet(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    SetList set(LeftValue(note, attribute, groups), ';');
    ArgList items(RightValue(note, attribute, groups), ';');
    for (const auto& item : items.GetList())
        set.do_remove(item);
    return set.ToString(";");
}

// Between texts the operator is kept as a hyphen: "a" - "b" gives "a-b".
std::string AAMinus::ComputeString(Node* note, const std::string& attribute,
                                   std::vector<std::string>& groups) {
    const std::string left = LeftValue(note, attribute, groups);
    return left + "-" + RightValue(note, attribute, groups);
}

// "*"

double AAMultiply::Compute(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups) {
    const double left = Eval(mLeft.get(), note, attribute, groups);
    return left * Eval(mRight.get(), note, attribute, groups);
}

// A number on either side is a repeat count, the left one tried first: "3" * "ab" gives "ababab",
// and "2" * "5" gives "55". A side that reads as 0 is no count, so two plain words are simply
// joined. An empty side leaves the other as it is.
std::string AAMultiply::ComputeString(Node* note, const std::string& attribute,
                                      std::vector<std::string>& groups) {
    const std::string left = LeftValue(note, attribute, groups);
    const std::string right = RightValue(note, attribute, groups);
    if (left.empty())
        return right;
    if (right.empty())
        return left;
    // The counts come from the values already read: asking an operand for its number again
    // would evaluate chains of "*" once per path through them.
    if (const long n = ReadLong(left))
        return Repeat(right, n);
    if (const long n = ReadLong(right))
        return Repeat(left, n);
    return left + right;
}

// "/"

double AADivide::Compute(Node* note, const std::string& attribute,
                         std::vector<std::string>& groups) {
    // Division is in doubles, so a zero divisor gives an infinity or NaN instead of stopping;
    // GetNum turns those into 0.
    const double left = Eval(mLeft.get(), note, attribute, groups);
    return left / Eval(mRight.get(), note, attribute, groups);
}

// The comparisons

bool AAComparison::ReadsLeft(int kind) const {
    // Kinds 4 and 5 are added because the truth and date forms of the comparisons start with the
    // left operand.
    return kind == 4 || kind == 5 || AABinaryOperator::ReadsLeft(kind);
}

bool AAComparison::ComputeBoolean(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    return !ComputeString(note, attribute, groups).empty();
}

// Each class gets two forms that can disagree: as numbers 10 < 9 is false, as texts "10" < "9" is
// true, since strings compare character by character.
#define QF_COMPARISON(Class, op)                                                                   \
    double Class::Compute(Node* note, const std::string& attribute,                                \
                          std::vector<std::string>& groups) {                                      \
        const double left = Eval(mLeft.get(), note, attribute, groups);                            \
        return left op Eval(mRight.get(), note, attribute, groups) ? 1 : 0;                        \
    }                                                                                              \
    std::string Class::ComputeString(Node* note, const std::string& attribute,                     \
                                     std::vector<std::string>& groups) {                           \
        const std::string left = LeftValue(note, attribute, groups);                               \
        return Truth(left op RightValue(note, attribute, groups));                                 \
    }

QF_COMPARISON(AAEqual, ==)
QF_COMPARISON(AANotEqual, !=)
QF_COMPARISON(AALess, <)
QF_COMPARISON(AALessEqual, <=)
QF_COMPARISON(AAGreater, >)
QF_COMPARISON(AAGreaterEqual, >=)
#undef QF_COMPARISON

// The date forms: same-day tests, and a never date on the left loses "<" and ">=" but wins
// ">".

std::int64_t AAEqual::ComputeDate(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    return left.SameDayAs(RightDate(note, attribute, groups)) ? 1 : 0;
}

std::int64_t AANotEqual::ComputeDate(Node* note, const std::string& attribute,
                                     std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    return left.SameDayAs(RightDate(note, attribute, groups)) ? 0 : 1;
}

std::int64_t AALess::ComputeDate(Node* note, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    const STime right = RightDate(note, attribute, groups);
    return !left.IsNever() && left < right ? 1 : 0;
}

std::int64_t AALessEqual::ComputeDate(Node* note, const std::string& attribute,
                                      std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    const STime right = RightDate(note, attribute, groups);
    // The day is compared before the time: 15:00 <= 09:00 on the same day answers 1.
    if (left.SameDayAs(right))
        return 1;
    return !left.IsNever() && left < right ? 1 : 0;
}

std::int64_t AAGreater::ComputeDate(Node* note, const std::string& attribute,
                                    std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    const STime right = RightDate(note, attribute, groups);
    return left == right || left.IsNever() || left > right ? 1 : 0;
}

std::int64_t AAGreaterEqual::ComputeDate(Node* note, const std::string& attribute,
                                         std::vector<std::string>& groups) {
    const STime left = LeftDate(note, attribute, groups);
    const STime right = RightDate(note, attribute, groups);
    // As in AALessEqual, the day decides first: 09:00 >= 15:00 on one day answers 1.
    if (left.SameDayAs(right))
        return 1;
    return !left.IsNever() && left > right ? 1 : 0;
}

// Compares truth, not text: two different texts that both count as true are equal.
bool AAEqual::ComputeBoolean(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    const bool left = EvalBoolean(mLeft.get(), note, attribute, groups);
    return left == EvalBoolean(mRight.get(), note, attribute, groups);
}

std::string AAEqual::ComputeSet(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    const SetList left(LeftValue(note, attribute, groups), ';');
    const SetList right(RightValue(note, attribute, groups), ';');
    // Without the size test "a;b" would equal "a", because the loop only looks for the right items
    // in the left set. Order does not matter: "a;b" equals "b;a".
    if (left.size() != right.size())
        return kFalse;
    for (const auto& item : right.GetList()) {
        if (!left.Has(item))
            return kFalse;
    }
    return kTrue;
}

// "|" and "&": the right operand is read only when the left does not decide.

double AAOr::Compute(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    // The number form answers 1 or 0, not the operand. When the right side is not read, pattern
    // tests there add no groups.
    if (Eval(mLeft.get(), note, attribute, groups) != 0)
        return 1;
    return Eval(mRight.get(), note, attribute, groups) != 0 ? 1 : 0;
}

bool AAOr::ComputeBoolean(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups) {
    return EvalBoolean(mLeft.get(), note, attribute, groups) ||
           EvalBoolean(mRight.get(), note, attribute, groups);
}

std::int64_t AAOr::ComputeDate(Node* note, const std::string& attribute,
                               std::vector<std::string>& groups) {
    return ComputeBoolean(note, attribute, groups) ? 1 : 0;
}

std::string AAOr::ComputeSet(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    return ComputeString(note, attribute, groups);
}

// Answers the deciding operand itself rather than a truth text, so $A | $B gives the value of $A
// if that counts as true, and otherwise the value of $B, true or not. The left text is kept so
// that it is evaluated once.
std::string AAOr::ComputeString(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    std::string left = LeftValue(note, attribute, groups);
    if (LogicalResult(left).IsTrue())
        return left;
    return RightValue(note, attribute, groups);
}

double AAAnd::Compute(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    if (Eval(mLeft.get(), note, attribute, groups) == 0)
        return 0;
    return Eval(mRight.get(), note, attribute, groups) != 0 ? 1 : 0;
}

bool AAAnd::ComputeBoolean(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups) {
    return EvalBoolean(mLeft.get(), note, attribute, groups) &&
           EvalBoolean(mRight.get(), note, attribute, groups);
}

std::int64_t AAAnd::ComputeDate(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    return ComputeBoolean(note, attribute, groups) ? 1 : 0;
}

// Two sets joined by "&" thus answer a truth text, not the items they share.
std::string AAAnd::ComputeSet(Node* note, const std::string& attribute,
                              std::vector<std::string>& groups) {
    return ComputeString(note, attribute, groups);
}

// Unlike AAOr, this answers a truth text and not one of its operands.
std::string AAAnd::ComputeString(Node* note, const std::string& attribute,
                                 std::vector<std::string>& groups) {
    return Truth(ComputeBoolean(note, attribute, groups));
}
