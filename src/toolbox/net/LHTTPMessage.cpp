#include "toolbox/net/LHTTPMessage.h"

#include <strings.h>

namespace {
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace

void LHTTPMessage::SetHeaderField(const std::string& name, const std::string& value) {
    for (auto& field : mFields)
        if (SameName(field.first, name)) {
            field.second = value;
            return;
        }
    mFields.emplace_back(name, value);
}

std::string LHTTPMessage::GetHeaderField(const std::string& name) const {
    for (const auto& field : mFields)
        if (SameName(field.first, name))
            return field.second;
    return {};
}
