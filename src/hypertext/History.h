#pragma once
// The reading history of a document: the notes the user went to, oldest first, each with
// the time of the visit, and its text form "number [ creator ] time" one line an entry.

#include "toolbox/framework/LBroadcaster.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <string>

class Hypertext;
class Node;
class SFile;

class HistoryItem {
public:
    // Times are seconds since 1970, kept in 64 bits.
    HistoryItem(Node* note, long long time) : mNode(note), mTime(time) {}
    virtual ~HistoryItem() = default;

    Node* GetNode() const { return mNode; }
    long long GetTime() const { return mTime; }
    std::string Name() const;
    void ToStream(std::ostream& out) const;
    // The entry of the next line, or null when its note is not in the document or the line
    // cannot be read (then the stream has failed).
    static std::unique_ptr<HistoryItem> FromStream(std::istream& in, const Hypertext* hypertext);

private:
    Node* mNode;
    long long mTime;
};

class History : public LBroadcaster {
public:
    static constexpr MessageT kChangedMessage = 3005;
    static constexpr int kRecentCount = 7;

    explicit History(Hypertext* hypertext) : mHypertext(hypertext) {}
    ~History() override = default;

    Hypertext* GetHypertext() const { return mHypertext; }

    virtual void UpdateClients();
    virtual void Remember(Node* note);
    virtual void Remove(Node* note);
    virtual bool Pop(HistoryItem*& item);
    virtual bool Pop(Node*& note);
    virtual bool CanBackup() const { return !mItems.empty(); }
    virtual bool Current(HistoryItem*& item) const;
    virtual void Reset() { RewindTo(0); }
    virtual void RewindTo(int index);
    virtual bool HasRead(const std::string& name) const;
    virtual bool HasRead(const Node* note) const;
    virtual bool RecentlyRead(Node* note, int count) const;
    virtual const std::list<std::unique_ptr<HistoryItem>>& GetHistoryList() const { return mItems; }
    virtual void ToStream(std::ostream& out) const;
    virtual void FromStream(std::istream& in, const Hypertext* hypertext);
    // The history as resource 'Hist' 0 of the file's resource fork. None of these throws;
    // each answers whether it succeeded, and a failed read leaves the list as it was.
    virtual bool ToFile(SFile& file) const;
    virtual bool FromFile(SFile& file, const Hypertext* hypertext);
    // Asks the file once; the finding is kept until the next successful ToFile.
    virtual bool CanReadFrom(SFile& file) const;

private:
    Hypertext* mHypertext;
    // -1 not yet asked, 0 the file carries no history, 1 it carries one.
    mutable int mReadState = -1;
    std::list<std::unique_ptr<HistoryItem>> mItems;
};
