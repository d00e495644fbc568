/*
 * Keeps the notes visited as a list whose back is the current one, and carries it to and from a
 * file's resource fork as text. Saving goes from ToFile through ToStream to each entry; loading
 * goes from FromFile through FromStream to HistoryItem::FromStream, which finds the note again by
 * number and creator. Entries hold bare Node pointers they do not own, so a note must be taken out
 * with Remove before it is destroyed. Changes to the list are broadcast through UpdateClients.
 */
#include "hypertext/History.h"

#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/ResourceFork.h"
#include "toolbox/sys/ResourceForkWriter.h"

#include <optional>
#include <sstream>

namespace {

constexpr ResType kHistoryType = FourCC("Hist");
constexpr ResIDT kHistoryID = 0;

// The history resource of the file, or nullopt when the file has no fork or none in it.
std::optional<std::string> ReadResource(const SFile& file) {
    const std::string path = file.UnixPath();
    if (path.empty())
        return std::nullopt;
    const auto sidecar = toolbox::AppleDouble::ReadFor(path);
    if (!sidecar || !sidecar->HasResourceFork())
        return std::nullopt;
    return toolbox::ResourceFork::Find(sidecar->ResourceFork(), kHistoryType, kHistoryID);
}

} // namespace

std::string HistoryItem::Name() const { return mNode ? mNode->Name() : std::string(); }

// Note 12 by "Ann" visited at 99 gives "12 [ Ann ] 99"; an entry without a note gives number 0 and
// an empty creator, which leaves two blanks between the brackets.
void HistoryItem::ToStream(std::ostream& out) const {
    out << (mNode ? mNode->GetFablegroveID() : 0UL) << " [ "
        << (mNode ? mNode->GetFablegroveCreator() : std::string()) << " ] " << mTime;
}

std::unique_ptr<HistoryItem> HistoryItem::FromStream(std::istream& in, const Hypertext* hypertext) {
    unsigned long number = 0;
    std::string open;
    if (!(in >> number >> open) || open != "[") {
        in.setstate(std::ios::failbit);
        return nullptr;
    }
    // The creator is everything between " [ " and " ] ", blanks included.
    in.get(); // the blank after "["
    std::string rest;
    std::string creator;
    // For "Ann ] 99", rest grows to "Ann ] " and the creator is "Ann". An empty creator as
    // ToStream writes it leaves " ] ", caught by the second test; the first test takes a single
    // blank between the brackets. A line that ends before the closing mark fails the stream.
    for (;;) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof() || c == '\n') {
            in.setstate(std::ios::failbit);
            return nullptr;
        }
        rest += char(c);
        if (rest == "] ") {
            creator.clear();
            break;
        }
        if (rest.size() >= 3 && rest.compare(rest.size() - 3, 3, " ] ") == 0) {
            creator = rest.substr(0, rest.size() - 3);
            break;
        }
    }
    long long time = 0;
    if (!(in >> time))
        return nullptr;
    // An unknown note leaves the stream good, so History::FromStream skips this entry and goes on
    // to the next.
    Node* note = hypertext ? hypertext->FindNode(number, creator) : nullptr;
    if (!note)
        return nullptr;
    return std::make_unique<HistoryItem>(note, time);
}

void History::UpdateClients() { BroadcastMessage(kChangedMessage, nullptr); }

void History::Remember(Node* note) {
    // Only a repeat of the newest entry is dropped: visiting A, B, A leaves three entries.
    if (!note || (!mItems.empty() && mItems.back()->GetNode() == note))
        return;
    mItems.push_back(std::make_unique<HistoryItem>(note, (long long)toolbox::Clock::UnixNow()));
    UpdateClients();
}

void History::Remove(Node* note) {
    mItems.remove_if([note](const auto& item) { return item->GetNode() == note; });
    UpdateClients();
}

bool History::Current(HistoryItem*& item) const {
    if (mItems.empty())
        return false;
    item = mItems.back().get();
    return true;
}

bool History::Pop(HistoryItem*& item) {
    // The last entry is never popped. With one entry, item is that entry and the answer is false;
    // with none, item is left as the caller set it.
    if (mItems.size() <= 1) {
        Current(item);
        return false;
    }
    mItems.pop_back();
    UpdateClients();
    item = mItems.back().get();
    return true;
}

bool History::Pop(Node*& note) {
    // Starts null because the other Pop does not set it for an empty history.
    HistoryItem* item = nullptr;
    const bool popped = Pop(item);
    note = item ? item->GetNode() : nullptr;
    return popped;
}

void History::RewindTo(int index) {
    if (index < 0)
        index = 0;
    // The index is the number of oldest entries to keep: with five entries, 2 drops the newest
    // three. An index past the end drops nothing, yet clients are still told.
    while (int(mItems.size()) > index)
        mItems.pop_back();
    UpdateClients();
}

bool History::HasRead(const std::string& name) const {
    for (const auto& item : mItems) {
        if (item->GetNode() && item->GetNode()->Name() == name)
            return true;
    }
    return false;
}

bool History::HasRead(const Node* note) const {
    for (const auto& item : mItems) {
        if (item->GetNode() == note)
            return true;
    }
    return false;
}

bool History::RecentlyRead(Node* note, int) const {
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it) {
        if ((*it)->GetNode() == note)
            return true;
    }
    return false;
}

void History::ToStream(std::ostream& out) const {
    for (const auto& item : mItems) {
        if (!out)
            break;
        item->ToStream(out);
        out << '\n';
    }
    // The closing zero byte is no number, so on reading it fails the stream and ends the loop in
    // FromStream.
    out << '\0';
    out.flush();
}

void History::FromStream(std::istream& in, const Hypertext* hypertext) {
    // The old list goes before the first line is read; FromFile calls this only once the resource
    // has been found.
    Reset();
    while (in) {
        if (auto item = HistoryItem::FromStream(in, hypertext))
            mItems.push_back(std::move(item));
    }
    UpdateClients();
}

bool History::ToFile(SFile& file) const {
    std::ostringstream text;
    ToStream(text);
    const std::string path = file.UnixPath();
    if (path.empty() || toolbox::FileManager::AddResourceFork(path) != noErr)
        return false;
    // The file's existing fork is read back first, so the new resource is put into it rather than
    // written as a fork of its own.
    auto sidecar = toolbox::AppleDouble::ReadFor(path);
    if (!sidecar)
        return false;
    const auto fork = toolbox::ResourceForkWriter::Replace(sidecar->ResourceFork(), kHistoryType,
                                                           kHistoryID, text.str());
    if (!fork)
        return false;
    sidecar->SetResourceFork(*fork);
    if (toolbox::AppleDouble::WriteFor(path, *sidecar) != noErr)
        return false;
    // Set only after the write has succeeded, so a failed save leaves an earlier finding as it
    // was.
    mReadState = 1;
    return true;
}

bool History::FromFile(SFile& file, const Hypertext* hypertext) {
    const auto resource = ReadResource(file);
    if (!resource)
        return false;
    std::istringstream in(*resource);
    FromStream(in, hypertext);
    return true;
}

bool History::CanReadFrom(SFile& file) const {
    if (mReadState < 0)
        mReadState = ReadResource(file) ? 1 : 0;
    return mReadState == 1;
}
