#pragma once
// An Internet message, a mail or one part of a MIME message: its header fields, unfolded,
// and its body as bytes. A multipart body is split into its parts, each a message of its own
// viewing the bytes its outermost message holds; nesting deeper than kDeepestNesting leaves
// the innermost bodies whole.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LInternetMessage {
public:
    static constexpr int kDeepestNesting = 32;

    explicit LInternetMessage(std::string bytes);
    ~LInternetMessage();
    LInternetMessage(const LInternetMessage&) = delete;
    LInternetMessage& operator=(const LInternetMessage&) = delete;

    // The header's text as received, without the blank line that ends it.
    std::string_view Header() const { return mHeader; }
    std::string_view Body() const { return mBody; }
    // Name and value of each field in order; a folded value is joined into one line.
    const std::vector<std::pair<std::string, std::string>>& HeaderFields() const { return mFields; }
    // The first field of the name, compared without case; empty when there is none.
    std::string GetHeaderField(std::string_view name) const;
    bool IsMIME() const { return !GetHeaderField("MIME-Version").empty(); }

    // The media type of "Content-Type", lower-cased; when none is given "text/plain", or
    // "message/rfc822" for a part of a multipart/digest.
    std::string MediaType() const;
    // A parameter of the field ("charset", "boundary" ...), unquoted; empty when absent.
    static std::string Parameter(const std::string& field, std::string_view name);
    // The media type of a field's value, lower-cased.
    static std::string MediaTypeOf(const std::string& field);

    bool IsMultipart() const { return !mParts.empty() || mMultipart; }
    const std::vector<std::unique_ptr<LInternetMessage>>& Parts() const { return mParts; }

private:
    struct PartTag {};
    LInternetMessage(PartTag, std::string_view text, const LInternetMessage* parent);

    void ReadHeader(std::string_view text);
    // Cuts the body at its boundary lines into parts; answers them for their own splitting.
    std::vector<LInternetMessage*> Split();

    std::string mBytes; // the outermost message's; parts view it
    std::string_view mHeader;
    std::string_view mBody;
    std::vector<std::pair<std::string, std::string>> mFields;
    std::vector<std::unique_ptr<LInternetMessage>> mParts;
    const LInternetMessage* mParent = nullptr;
    bool mMultipart = false;
};
