#pragma once
// For the font numbers a document's text uses: the font's name and the number that name has
// on this machine, so that styles read from a document get the right local fonts.

#include <map>
#include <string>

class Fontmap {
public:
    Fontmap() = default;
    Fontmap(const Fontmap&) = delete;
    Fontmap& operator=(const Fontmap&) = delete;
    virtual ~Fontmap() { Clear(); }

    long Count() const { return mCount; }
    void Clear();

    virtual bool Has(long number) const;
    // The local number for a stored number; 1, the application font, when it has no entry.
    virtual long Translate(long number) const;
    // Nothing when the stored number has an entry already.
    virtual void Add(long number, const std::string& name, long local);

private:
    struct Entry {
        std::string name;
        long local;
    };
    std::map<long, Entry> mEntries;
    long mCount = 0;
};
