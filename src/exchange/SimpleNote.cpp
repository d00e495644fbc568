#include "exchange/SimpleNote.h"

#include "document/Base64.h"
#include "exchange/URL.h"
#include "foundation/ArgList.h"
#include "foundation/CharacterClass.h"
#include "foundation/Parser.h"

#include <cctype>
#include <sstream>

namespace {

// What the tokenizers rewrite as they read: escapes, parenthesised groups, single quotes. A
// text without them reads to the same items in place.
bool IsPlain(std::string_view text, std::string_view specials) {
    // One search of the text for each character, not one search of the few for each of its.
    for (const char c : specials)
        if (text.find(c) != std::string_view::npos)
            return false;
    return true;
}

bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }

// One item of a separated list, read in place: its text, and whether a double quote left open
// in it is closed after it, as the argument-list tokenizer closes one.
struct Item {
    std::string_view text;
    bool closedAfter = false;
};

// Cuts the next item off a plain list as the argument-list tokenizer does: separators inside
// double quotes do not count, white space before an item is passed over and after it cut off,
// and a quote left open runs to the end. False at the end of the list; an item may be empty.
bool NextItem(std::string_view& rest, char separator, Item& item) {
    while (!rest.empty() && IsSpace(rest.front()))
        rest.remove_prefix(1);
    if (rest.empty())
        return false;
    item.closedAfter = false;
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != separator) {
        if (rest[end] == '"') {
            const std::size_t close = rest.find('"', end + 1);
            if (close == std::string_view::npos) {
                item.closedAfter = true;
                end = rest.size();
                break;
            }
            end = close;
        }
        ++end;
    }
    item.text = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (!item.closedAfter)
        while (!item.text.empty() && IsSpace(item.text.back()))
            item.text.remove_suffix(1);
    return true;
}

// The next item that is not empty.
bool NextFilledItem(std::string_view& rest, char separator, Item& item) {
    while (NextItem(rest, separator, item))
        if (!item.text.empty())
            return true;
    return false;
}

// An item's text with the double quotes around it taken off.
std::string_view Unquoted(const Item& item, std::string& scratch) {
    const std::string_view text = item.text;
    if (item.closedAfter) {
        if (text.front() == '"')
            return text.substr(1);
        scratch.assign(text);
        scratch += '"';
        return scratch;
    }
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return text.size() == 1 && text.front() == '"' ? std::string_view() : text;
    return text.substr(1, text.size() - 2);
}

} // namespace

SimpleNote::Member SimpleNote::MemberNamed(std::string_view name) {
    if (name == "key")
        return Member::kKey;
    if (name == "modify")
        return Member::kModify;
    return name == "deleted" ? Member::kDeleted : Member::kOther;
}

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
    // A form: "+", "&" and "=" in the address or the password are escaped, not read as its
    // separators.
    const std::string body = Base64::EncodeUnbroken("email=" + URL::PercentEncode(mEmail) +
                                                    "&password=" + URL::PercentEncode(mPassword));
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
    return mTimes.size() == mKeys.size() && mDeleted.size() == mKeys.size();
}

int SimpleNote::GetCount() const { return int(mKeys.size()); }

const std::string& SimpleNote::Key(int i) const { return mKeys.at(std::size_t(i)); }

bool SimpleNote::Deleted(int i) const { return mDeleted.at(std::size_t(i)); }

STime SimpleNote::Modified(int i) const { return STime(mTimes.at(std::size_t(i))); }

void SimpleNote::Clear() {
    mKeys.clear();
    mKeyBytes = 0;
    mTimes.clear();
    mDeleted.clear();
}

bool SimpleNote::ParseIndex(const std::string& text) {
    Clear();
    if (text.empty() || text.front() != '[' || text.back() != ']')
        return false;
    // An escape changes what the brace reader keeps of an object.
    if (!IsPlain(text, "\\"))
        return ParseIndexThroughTokenizer(text);
    std::string_view rest(text.data() + 1, text.size() - 2);
    // Room for the entries of a text of entries of some 48 bytes or more (they take about
    // 80), made once: room never filled is never touched, so it costs no memory.
    const std::size_t objects = text.size() / 48;
    mKeys.reserve(objects);
    mTimes.reserve(objects);
    mDeleted.reserve(objects);
    for (;;) {
        // To the next object; what stands between objects is not theirs.
        const std::size_t open = rest.find('{');
        if (open == std::string_view::npos)
            break;
        // Its inside, to the brace that closes it; braces in quoted text do not count.
        std::size_t at = open + 1;
        int depth = 1;
        while (at < rest.size() && depth > 0) {
            const char c = rest[at++];
            if (c == '"') {
                const std::size_t close = rest.find('"', at);
                at = close == std::string_view::npos ? rest.size() : close + 1;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            }
        }
        if (depth > 0)
            break; // an object left open ends the list
        std::string_view object = rest.substr(open + 1, at - open - 2);
        const std::size_t first = object.find_first_not_of(" \t\r\n");
        object.remove_prefix(first == std::string_view::npos ? object.size() : first);
        while (!object.empty() && IsSpace(object.back()))
            object.remove_suffix(1);
        if (!object.empty())
            ReadObject(object);
        // Past the comma after it.
        const std::size_t comma = rest.find(',', at);
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return true;
}

void SimpleNote::ParseNote(const std::string& object) { ReadObject(object); }

void SimpleNote::ReadObject(std::string_view object) {
    if (!IsPlain(object, "\\('")) {
        ParseNoteThroughTokenizer(std::string(object));
        return;
    }
    std::string scratch;
    Item member, name, value;
    while (NextFilledItem(object, ',', member)) {
        std::string_view parts = member.text;
        if (!NextFilledItem(parts, ':', name) || !NextFilledItem(parts, ':', value))
            continue;
        if (const Member kept = MemberNamed(Unquoted(name, scratch)); kept != Member::kOther)
            AddMember(kept, Unquoted(value, scratch));
    }
}

void SimpleNote::AddMember(Member member, std::string_view value) {
    switch (member) {
    case Member::kKey:
        mKeys.emplace_back(value);
        mKeyBytes += value.size();
        break;
    case Member::kModify: {
        // Sent in GMT; kept in local time, or never when it is no date.
        mTimeText.assign(value);
        const STime sent = STime::For(mTimeText);
        mTimes.push_back(sent.IsNever() ? sent.GetNew() : sent.FromGMT().GetNew());
        break;
    }
    case Member::kDeleted:
        mDeleted.push_back(value == "true");
        break;
    case Member::kOther:
        break;
    }
}

bool SimpleNote::ParseIndexThroughTokenizer(const std::string& text) {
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
        ParseNoteThroughTokenizer(group);
    return true;
}

void SimpleNote::ParseNoteThroughTokenizer(const std::string& object) {
    const ArgList items(object, ',');
    for (int i = 0; i < items.size(); ++i) {
        const ArgList parts(items.at(i), ':');
        if (parts.size() < 2)
            continue;
        AddMember(MemberNamed(Parser::TrimQuotes(Parser::Trim(parts.at(0)))),
                  Parser::TrimQuotes(Parser::Trim(parts.at(1))));
    }
}
