#include "language/AAValue.h"

#include <sstream>

const std::string AAValue::kTrue = "true";
const std::string AAValue::kFalse;

AAValue::AAValue() = default;
AAValue::AAValue(const std::string& token) : mToken(token) {}

AAValue::~AAValue() {
    // Argument chains can be long; unlink them one by one rather than recursively.
    std::unique_ptr<AAValue> next = std::move(mNext);
    while (next)
        next = std::move(next->mNext);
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

int AAValue::ResultType(const Node*, const std::string&) const { return -1; }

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
