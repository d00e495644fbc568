#pragma once
// One account of the web note service: a login token kept for an hour, the index of the
// account's notes (key, modification time and deleted flag of each, as sent), and the
// requests that fetch, create, replace and delete notes. Each request blocks until the
// service has answered; a failed one is told apart from an empty answer (LastRequestFailed).

#include "foundation/STime.h"
#include "foundation/UnicodeString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class URL;

class SimpleNote {
public:
    static constexpr long long kTokenLifetime = 3600;

    // server: the service's base address, to which the request paths are appended.
    SimpleNote(const std::string& server, const std::string& email, const std::string& password);
    SimpleNote(const SimpleNote&) = delete;
    SimpleNote& operator=(const SimpleNote&) = delete;
    virtual ~SimpleNote();

    // The cached token, or a new one from a login; empty when the login failed, and then
    // nothing is cached.
    virtual std::string GetToken();
    // Fetches and reads the index; the number of entries (0 when the request failed).
    virtual int GetIndex();
    // The note's text; empty, with LastRequestFailed, when the request failed.
    virtual UnicodeString GetNote(const std::string& key);
    // The new note's key; empty when the request failed.
    virtual std::string CreateNote(const std::string& text);
    // Replaces the text of entry i's note; whether the service took it.
    virtual bool Upload(int i, const std::string& text);
    virtual bool Delete(const std::string& key);

    // Whether the three lists of the index pair up.
    virtual bool IsValid() const;
    virtual int GetCount() const;
    // Entry i, which must be in range.
    virtual const std::string& Key(int i) const;
    virtual bool Deleted(int i) const;
    // The modification time, sent in GMT, in local time; never when it is no date.
    virtual STime Modified(int i) const;
    // The length of the index's keys together.
    std::size_t KeyBytes() const { return mKeyBytes; }

    // Reads a JSON array of objects into the index; false, with no entries, when the text is
    // no bracketed array.
    virtual bool ParseIndex(const std::string& text);
    // Appends the "key", "modify" and "deleted" members of one object (its inside, without
    // the braces) to the index.
    virtual void ParseNote(const std::string& object);
    virtual void Clear();
    virtual bool TokenIsCached() const;

    // Whether the last request failed (refused, not sent, not answered, or answered with an
    // error status).
    bool LastRequestFailed() const { return mLastFailed; }
    const std::string& Server() const { return mServer; }
    // Whether the service's address may carry the account's password: an https address.
    bool IsSecure() const;

protected:
    // The index and one object read through the argument-list tokenizers, as a text holding
    // escapes is read: the reading in place gives the same entries for every other text.
    bool ParseIndexThroughTokenizer(const std::string& text);
    void ParseNoteThroughTokenizer(const std::string& object);

    // The time now, by the program's clock.
    virtual STime Now() const;
    // A request to the path, with the account's token and e-mail in the query when asked.
    virtual std::unique_ptr<URL> MakeURL(const std::string& path) const;

private:
    std::string Request(URL& url, const std::string* body);
    // The members of an object that the index keeps.
    enum class Member { kKey, kModify, kDeleted, kOther };
    static Member MemberNamed(std::string_view name);
    // Appends the members of one object's inside, read in place when its text allows.
    void ReadObject(std::string_view object);
    void AddMember(Member member, std::string_view value);

    std::string mServer;
    std::string mEmail;
    std::string mPassword; // a secret: never logged, never on a command line
    std::string mToken;
    STime mTokenTime{0};
    std::vector<std::string> mKeys;
    std::size_t mKeyBytes = 0;
    // Modified of each entry in seconds, read as its member is read: the text is at hand
    // then, and nothing of it needs keeping.
    std::vector<long long> mTimes;
    // Whether each entry's flag was "true".
    std::vector<bool> mDeleted;
    // Holds one time's text while it is read.
    std::string mTimeText;
    bool mLastFailed = false;
};
