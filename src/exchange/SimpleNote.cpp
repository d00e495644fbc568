#include "exchange/SimpleNote.h"

#include "document/Base64.h"
#include "exchange/URL.h"
#include "foundation/ArgList.h"
#include "foundation/Parser.h"

#include <cctype>
#include <sstream>

SimpleNote::SimpleNote(const std::string& server, const std::string& email,
                       const std::string& password)
    : mServer(server), mEmail(email), mPassword(password) {
    while (!mServer.empty() && mServer.back() == '/')
        mServer.pop_back();
}

SimpleNote::~SimpleNote() = default;

STime SimpleNote::Now() const { return STime(STime::CurrentTime()); }

bool SimpleNote::IsSecure() const { return URL(mServer).IsSecure(); }

std::unique_ptr<URL> SimpleNote::MakeURL(const std::string& path) const {
    return std::make_unique<URL>(mServer + path);
}

std::string SimpleNote::Request(URL& url, const std::string* body) {
    mLastFailed = true;
    if (mServer.empty())
        return std::string();
    std::string answer = body != nullptr ? url.Post(*body) : url.Get();
    mLastFailed = url.Failed();
    return answer;
}

bool SimpleNote::TokenIsCached() const {
    return !mTokenTime.IsNever() && Now() - mTokenTime < kTokenLifetime;
}

std::string SimpleNote::GetToken() {
    if (TokenIsCached())
        return mToken;
    mToken.clear();
    mTokenTime = STime(0);
    const std::unique_ptr<URL> login = MakeURL("/api/login");
    const std::string body = Base64::EncodeUnbroken("email=" + mEmail + "&password=" + mPassword);
    std::string token = Request(*login, &body);
    // An error page or an empty answer is no token, and is asked for again next time.
    if (LastRequestFailed() || token.empty())
        return std::string();
    mToken = std::move(token);
    mTokenTime = Now();
    return mToken;
}

int SimpleNote::GetIndex() {
    Clear();
    const std::string token = GetToken();
    if (token.empty())
        return 0;
    const std::unique_ptr<URL> index = MakeURL("/api/index");
    index->Add("auth", token);
    index->Add("email", mEmail);
    const std::string text = Request(*index, nullptr);
    if (!LastRequestFailed())
        ParseIndex(text);
    return GetCount();
}

UnicodeString SimpleNote::GetNote(const std::string& key) {
    const std::string token = GetToken();
    if (token.empty())
        return UnicodeString(std::string(), true);
    const std::unique_ptr<URL> note = MakeURL("/api/note");
    note->Add("key", key);
    note->Add("auth", token);
    note->Add("email", mEmail);
    return UnicodeString(Request(*note, nullptr), true);
}

std::string SimpleNote::CreateNote(const std::string& text) {
    const std::string token = GetToken();
    if (token.empty())
        return std::string();
    const std::unique_ptr<URL> note = MakeURL("/api/note");
    note->Add("auth", token);
    note->Add("email", mEmail);
    const std::string body = Base64::EncodeUnbroken(text);
    std::string key = Request(*note, &body);
    return LastRequestFailed() ? std::string() : key;
}

bool SimpleNote::Upload(int i, const std::string& text) {
    const std::string token = GetToken();
    if (token.empty())
        return false;
    const std::unique_ptr<URL> note = MakeURL("/api/note");
    note->Add("key", Key(i));
    note->Add("auth", token);
    note->Add("email", mEmail);
    const std::string body = Base64::EncodeUnbroken(text);
    Request(*note, &body);
    return !LastRequestFailed();
}

bool SimpleNote::Delete(const std::string& key) {
    const std::string token = GetToken();
    if (token.empty())
        return false;
    const std::unique_ptr<URL> remove = MakeURL("/api/delete");
    remove->Add("key", key);
    remove->Add("auth", token);
    remove->Add("email", mEmail);
    Request(*remove, nullptr);
    return !LastRequestFailed();
}

bool SimpleNote::IsValid() const {
    return mModify.size() == mKeys.size() && mDeleted.size() == mKeys.size();
}

int SimpleNote::GetCount() const { return int(mKeys.size()); }

std::string SimpleNote::Key(int i) const { return mKeys.at(std::size_t(i)); }

bool SimpleNote::Deleted(int i) const { return mDeleted.at(std::size_t(i)) == "true"; }

STime SimpleNote::Modified(int i) const {
    const std::size_t at = std::size_t(i);
    const std::string& text = mModify.at(at);
    if (mTimes.size() < mModify.size())
        mTimes.resize(mModify.size());
    if (!mTimes[at]) {
        const STime sent = STime::For(text);
        mTimes[at] = std::make_unique<STime>(sent.IsNever() ? sent : sent.FromGMT());
    }
    return *mTimes[at];
}

void SimpleNote::Clear() {
    mKeys.clear();
    mModify.clear();
    mDeleted.clear();
    mTimes.clear();
}

bool SimpleNote::ParseIndex(const std::string& text) {
    Clear();
    if (text.empty() || text.front() != '[' || text.back() != ']')
        return false;
    std::istringstream in(text.substr(1, text.size() - 2));
    std::vector<std::string> groups;
    for (;;) {
        // To the next object; what stands between objects is not theirs.
        int c = in.peek();
        while (c != std::char_traits<char>::eof() && char(c) != '{') {
            in.get();
            c = in.peek();
        }
        if (c == std::char_traits<char>::eof())
            break;
        BraceParser braces(in);
        std::string group = braces.Token();
        if (!braces.GetError().empty())
            break; // an object left open ends the list
        if (!group.empty())
            groups.push_back(std::move(group));
        // Past the comma after it, and the white space after that.
        c = in.get();
        while (c != std::char_traits<char>::eof() && char(c) != ',')
            c = in.get();
        while (std::isspace(in.peek()))
            in.get();
    }
    for (const std::string& group : groups)
        ParseNote(group);
    return true;
}

void SimpleNote::ParseNote(const std::string& object) {
    const ArgList items(object, ',');
    for (int i = 0; i < items.size(); ++i) {
        const ArgList parts(items.at(i), ':');
        if (parts.size() < 2)
            continue;
        const std::string name = Parser::TrimQuotes(Parser::Trim(parts.at(0)));
        const std::string value = Parser::TrimQuotes(Parser::Trim(parts.at(1)));
        if (name == "key")
            mKeys.push_back(value);
        else if (name == "modify")
            mModify.push_back(value);
        else if (name == "deleted")
            mDeleted.push_back(value);
    }
}
