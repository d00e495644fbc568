#pragma once
// An ordered list of items read from one line of separated text, and written back joined.
// The action list keeps braced blocks of its statements whole.

#include <iosfwd>
#include <string>
#include <vector>

class ArgListParser;

class ArgList {
public:
    explicit ArgList(bool keepEmpty = false);
    // An empty text gives no items, even when empty items are kept.
    ArgList(const std::string& text, char separator, bool keepEmpty = false);
    virtual ~ArgList();

    void Set(const std::string& text, char separator);
    // Appends the items of the text; a list is always built, whatever errors the text holds.
    void Add(const std::string& text, char separator);
    void Clear();
    // Removes every equal item.
    void Remove(const std::string& item);
    std::vector<std::string>::const_iterator Find(const std::string& item) const;
    bool Has(const std::string& item) const;

    virtual int size() const;
    virtual bool empty() const;
    // A copy of the item; empty when there is none at i.
    virtual std::string at(int i) const;
    virtual void push_back(const std::string& item);
    // The item itself; i must lie in 0 .. size() - 1.
    virtual std::string& operator[](int i);
    // The items joined by the separator, without quoting; leading empty items leave no trace.
    virtual std::string ToString(const std::string& separator) const;
    virtual std::vector<std::string>& GetList();
    const std::vector<std::string>& GetList() const { return mItems; }

protected:
    void AddTokens(std::istream& in, ArgListParser& parser);

    std::vector<std::string> mItems;
    bool mKeepEmpty;
};

class ActionList : public ArgList {
public:
    explicit ActionList(bool keepEmpty = false);
    ActionList(const std::string& text, char separator, bool keepEmpty = false);
    ~ActionList() override;

    void Set(const std::string& text, char separator);
    void Add(const std::string& text, char separator);
};

// The items joined as ArgList joins them, the separator written only after something.
std::string JoinItems(const std::vector<std::string>& items, const std::string& separator,
                      bool quoteItemsHoldingSeparator);
