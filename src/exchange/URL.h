#pragma once
// A web service address with query parameters, and one blocking HTTPS request to it: a GET, or
// a POST of a form body. Only an encrypted channel to a verified peer is used, and a request
// fails (answering the empty text) unless the server answers with a success status.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

class URL {
public:
    static constexpr std::chrono::milliseconds kTimeout{20000};
    static constexpr std::chrono::milliseconds kTransferLimit{120000};
    static constexpr std::size_t kBodyLimit = 32 * 1024 * 1024;

    explicit URL(const std::string& base);
    virtual ~URL();

    // Appends one query parameter, kept as given; URLWithQuery encodes it.
    virtual void Add(const std::string& name, const std::string& value);
    // Posts the body, byte for byte, as a form; the answer's body, or the empty text when the
    // request failed (see Failed).
    virtual std::string Post(const std::string& body);
    virtual std::string Get();
    // The text between two double quotes.
    virtual std::string Quoted(const std::string& text) const;
    // The base, then "?" and the parameters joined by "&", each name and value
    // percent-encoded; the base alone without parameters or when names and values do not
    // pair up.
    virtual std::string URLWithQuery() const;

    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string PercentEncode(const std::string& text);

    // Whether the last request failed: refused before sending, a transfer that failed, or an
    // answer outside 200-299. Its transfer code (0 when it went through) and its status.
    bool Failed() const { return mFailed; }
    long GetFailure() const { return mFailure; }
    int GetStatus() const { return mStatus; }
    // Whether the base could carry a request at all: an "https://" address.
    bool IsSecure() const;

    // Limits of one request: time without progress, the whole transfer, and the answer's size.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    void SetTransferLimit(std::chrono::milliseconds limit) { mTransferLimit = limit; }
    void SetBodyLimit(std::size_t bytes) { mBodyLimit = bytes; }

protected:
    std::string mBase;
    // Parallel lists, as Add keeps them.
    std::vector<std::string> mNames;
    std::vector<std::string> mValues;

private:
    std::string Perform(bool post, const std::string& body);

    bool mFailed = false;
    long mFailure = 0;
    int mStatus = 0;
    std::chrono::milliseconds mTimeout = kTimeout;
    std::chrono::milliseconds mTransferLimit = kTransferLimit;
    std::size_t mBodyLimit = kBodyLimit;
};
