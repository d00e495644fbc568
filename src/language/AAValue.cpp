#include "language/AAValue.h"

#include "foundation/DateTranslator.h"
#include "model/Attribute.h"
#include "model/Node.h"

#include <sstream>

const std::string AAValue::kTrue = "true";
const std::string AAValue::kFalse;

AAValue::AAValue() = default;
AAValue::AAValue(const std::string& token) : mToken(token) {}

AAValue::~AAValue() {
    if (!mNext)
        return;
    std::vector<std::unique_ptr<AAValue>> pending;
    pending.push_back(std::move(mNext));
    Free(pending);
}

void AAValue::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    into.push_back(std::move(mNext));
}

void AAValue::Free(std::vector<std::unique_ptr<AAValue>>& pending) {
    while (!pending.empty()) {
        std::unique_ptr<AAValue> value = std::move(pending.back());
        pending.pop_back();
        if (value)
            value->TakeOperands(pending);
    }
}

std::string AAValue::Get(Node*, const std::string&, std::vector<std::string>&) { return {}; }

std::string AAValue::Get(Node* note, int, std::vector<std::string>& groups) {
    return Get(note, std::string(), groups);
}

int AAValue::Priority() const { return 9999; }
AAValue* AAValue::Left() const { return nullptr; }
AAValue* AAValue::Right() const { return nullptr; }
void AAValue::SetLeft(AAValue* value) { delete value; }
void AAValue::SetRight(AAValue* value) { delete value; }
void AAValue::SetNext(AAValue* value) { mNext.reset(value); }
bool AAValue::IsValid() const { return true; }
std::string AAValue::Token() const { return mToken; }

long AAValue::GetNum(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    return ReadLong(Get(note, attribute, groups));
}

AAValue* AAValue::GetValue() const { return nullptr; }
AAValue* AAValue::GetNextValue() const { return mNext.get(); }
int AAValue::AttributeType(Node*) { return -1; }

STime AAValue::GetDate(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    DateTranslator translator(Get(note, attribute, groups));
    return translator.GetTime();
}

int AAValue::ResultType(const Node* note, const std::string& attribute) const {
    if (!note || !note->GetHypertext())
        return -1;
    const Attribute* a = note->GetAttribute(attribute);
    return a && a->IsValid() ? a->GetType() : -1;
}

void AAValue::DateCache::Set(const STime& t) {
    mValid = true;
    mExpires = STime(STime::CurrentTime()).Add("5 minutes");
    mTime = t;
}

bool AAValue::DateCache::IsCached() {
    if (!mValid)
        return false;
    if (STime(STime::CurrentTime()) > mExpires) {
        mValid = false;
        return false;
    }
    return true;
}

bool AAValue::Quoted() const { return false; }

bool AAValue::SingleArgument() const {
    const AAValue* operand = GetValue();
    return operand && !operand->GetNextValue();
}

long AAValue::ReadLong(const std::string& text) {
    std::istringstream in(text);
    long value = 0;
    if (!(in >> value))
        return 0;
    return value;
}

double AAValue::ReadDouble(const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    if (!(in >> value))
        return 0;
    return value;
}

std::string AAValue::WriteNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
