#include "toolbox/net/LInternetMessage.h"

#include <algorithm>
#include <strings.h>

namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The line from `at`, without its line break; `next` is where the following line starts.
std::string_view LineAt(std::string_view text, std::size_t at, std::size_t& next) {
    std::size_t end = text.find('\n', at);
    next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos)
        end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

LInternetMessage::LInternetMessage(std::string bytes) : mBytes(std::move(bytes)) {
    ReadHeader(mBytes);
    // Parts are split level by level, so nesting costs no stack.
    std::vector<std::pair<LInternetMessage*, int>> pending{{this, 0}};
    while (!pending.empty()) {
        auto [message, depth] = pending.back();
        pending.pop_back();
        if (depth >= kDeepestNesting)
            continue;
        for (LInternetMessage* part : message->Split())
            pending.emplace_back(part, depth + 1);
    }
}

LInternetMessage::LInternetMessage(PartTag, std::string_view text, const LInternetMessage* parent)
    : mParent(parent) {
    ReadHeader(text);
}

LInternetMessage::~LInternetMessage() = default;

void LInternetMessage::ReadHeader(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = 0;
        const std::string_view line = LineAt(text, at, next);
        if (line.empty()) {
            mHeader = text.substr(0, at);
            mBody = text.substr(next);
            break;
        }
        if (line.front() == ' ' || line.front() == '\t') {
            if (!mFields.empty())
                mFields.back().second.append(line);
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            mFields.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                 std::string(line.substr(colon + 1)));
        }
        at = next;
        if (at >= text.size()) {
            // No blank line: all of it is header.
            mHeader = text;
            mBody = {};
        }
    }
    for (auto& field : mFields)
        field.second = std::string(Trimmed(field.second));
}

std::string LInternetMessage::GetHeaderField(std::string_view name) const {
    for (const auto& [field, value] : mFields)
        if (SameName(field, name))
            return value;
    return {};
}

std::string LInternetMessage::MediaTypeOf(const std::string& field) {
    const std::string_view text = field;
    return Lower(Trimmed(text.substr(0, text.find(';'))));
}

std::string LInternetMessage::MediaType() const {
    const std::string type = MediaTypeOf(GetHeaderField("Content-Type"));
    if (type.find('/') != std::string::npos)
        return type;
    if (mParent != nullptr && mParent->MediaType() == "multipart/digest")
        return "message/rfc822";
    return "text/plain";
}

std::string LInternetMessage::Parameter(const std::string& field, std::string_view name) {
    std::size_t at = field.find(';');
    while (at != std::string::npos && at < field.size()) {
        ++at; // past the ";"
        const std::size_t equals = field.find_first_of("=;", at);
        if (equals == std::string::npos)
            break;
        if (field[equals] == ';') {
            at = equals;
            continue;
        }
        const std::string_view key = Trimmed(std::string_view(field).substr(at, equals - at));
        std::size_t pos = field.find_first_not_of(" \t", equals + 1);
        std::string value;
        if (pos != std::string::npos && field[pos] == '"') {
            for (++pos; pos < field.size() && field[pos] != '"'; ++pos) {
                if (field[pos] == '\\' && pos + 1 < field.size())
                    ++pos;
                value += field[pos];
            }
            at = field.find(';', pos);
        } else {
            const std::size_t end = field.find(';', equals + 1);
            value = std::string(Trimmed(std::string_view(field).substr(
                equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1)));
            at = end;
        }
        if (SameName(key, name))
            return value;
    }
    return {};
}

std::vector<LInternetMessage*> LInternetMessage::Split() {
    std::vector<LInternetMessage*> parts;
    const std::string contentType = GetHeaderField("Content-Type");
    if (MediaTypeOf(contentType).compare(0, 10, "multipart/") != 0)
        return parts;
    const std::string boundary = Parameter(contentType, "boundary");
    if (boundary.empty())
        return parts;
    mMultipart = true;
    const std::string delimiter = "--" + boundary;
    std::size_t partStart = std::string_view::npos;
    std::size_t at = 0;
    auto close = [&](std::size_t end) {
        if (partStart == std::string_view::npos)
            return;
        // The line break before a boundary belongs to the boundary.
        if (end > partStart && mBody[end - 1] == '\n')
            --end;
        if (end > partStart && mBody[end - 1] == '\r')
            --end;
        mParts.push_back(std::unique_ptr<LInternetMessage>(
            new LInternetMessage(PartTag{}, mBody.substr(partStart, end - partStart), this)));
        parts.push_back(mParts.back().get());
    };
    while (at < mBody.size()) {
        std::size_t next = 0;
        const std::string_view line = LineAt(mBody, at, next);
        if (line.substr(0, delimiter.size()) == delimiter) {
            const std::string_view rest = line.substr(delimiter.size());
            const bool last = rest.substr(0, 2) == "--";
            if (last || Trimmed(rest).empty()) {
                close(at);
                if (last) {
                    partStart = std::string_view::npos;
                    break;
                }
                partStart = next;
            }
        }
        at = next;
    }
    // A last part without its closing boundary runs to the end.
    close(mBody.size());
    return parts;
}
