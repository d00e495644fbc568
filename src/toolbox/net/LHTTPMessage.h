#pragma once
// An HTTP message: its status (for an answer), its header fields in order and its body.

#include <string>
#include <utility>
#include <vector>

class LHTTPMessage {
public:
    using Field = std::pair<std::string, std::string>;

    void SetContentType(const std::string& type) { SetHeaderField("Content-Type", type); }
    void SetUserAgent(const std::string& agent) { SetHeaderField("User-Agent", agent); }
    // Replaces the field of that name (compared without case), or adds it at the end.
    void SetHeaderField(const std::string& name, const std::string& value);
    // The value of the first field of that name; empty when there is none.
    std::string GetHeaderField(const std::string& name) const;
    const std::vector<Field>& HeaderFields() const { return mFields; }
    void AddHeaderField(const std::string& name, const std::string& value) {
        mFields.emplace_back(name, value);
    }

    const std::string& GetMessageBody() const { return mBody; }
    void SetMessageBody(std::string body) { mBody = std::move(body); }
    std::string& Body() { return mBody; }

    int GetStatusCode() const { return mStatus; }
    void SetStatusCode(int status) { mStatus = status; }

private:
    int mStatus = 0;
    std::vector<Field> mFields;
    std::string mBody;
};
