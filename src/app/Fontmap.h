#pragma once
// The fonts a document's text uses, by the numbers stored with the text: each stored number
// with the font's name and the number that name has on this machine, so that text styles
// read from a document can be put into the right local fonts.

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class Content;
class Hypertext;

class Fontmap {
public:
    Fontmap();
    Fontmap(const Fontmap&) = delete;
    Fontmap& operator=(const Fontmap&) = delete;
    virtual ~Fontmap();

    long Count() const { return mCount; }
    virtual bool Has(long number) const;
    // The local number for a stored one; 1, the application font, when it has no entry.
    virtual long Translate(long number) const;
    // With the number the name has on this machine.
    virtual void Add(long number, const std::string& name);
    // Nothing when the stored number has an entry already.
    virtual void Add(long number, const std::string& name, long local);
    void Clear();
    // The fonts the document's notes use in their text, each with its name and its own number;
    // without a document, an empty map.
    virtual void ForFile(const Hypertext* hypertext);
    // The fonts of the text's runs that have no entry yet, each under its own number.
    void AddFontsOf(const Content* content);

    // The entries in ascending order of the stored number: name (UTF-8) and local number.
    struct Entry {
        std::string name;
        long local;
    };
    const std::map<long, std::unique_ptr<Entry>>& Entries() const { return mEntries; }

private:
    std::map<long, std::unique_ptr<Entry>> mEntries;
    long mCount = 0;
};

// The text form: the count and a line feed, then per entry a blank, the stored number, a
// blank, the name in UTF-8 and a line feed.
std::ostream& operator<<(std::ostream& out, const Fontmap& map);
std::istream& operator>>(std::istream& in, Fontmap& map);
