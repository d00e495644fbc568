#pragma once
// A set of items without duplicates, read from separated text whose items may carry the
// prefixes "+" (add), "-" (remove) and "~" (toggle).

#include <string>
#include <vector>

class SetList {
public:
    SetList();
    SetList(const std::string& text, char separator);
    virtual ~SetList();

    void Set(const std::string& text, char separator);
    // Acts on each item by its prefix; "-" before a digit is a negative number, added whole.
    void Add(const std::string& text, char separator);
    void Remove(const std::string& text, char separator);
    void Toggle(const std::string& text, char separator);
    std::vector<std::string>::const_iterator Find(const std::string& item) const;
    bool Has(const std::string& item) const;

    virtual int size() const;
    virtual bool empty() const;
    // The items joined as a list joins them; an item holding the separator is double-quoted.
    virtual std::string ToString(const std::string& separator) const;
    virtual std::vector<std::string>& GetList();
    const std::vector<std::string>& GetList() const { return mItems; }
    virtual void do_insert(const std::string& item);
    virtual void do_remove(const std::string& item);
    virtual void do_toggle(const std::string& item);

private:
    std::vector<std::string> mItems;
};
