#pragma once
// Typeahead: the characters typed into a list-like view to select an item by its first
// letters, forgotten two seconds after the last key. The owner hears of them as a Tellable.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Tellable {
public:
    // Shows the characters collected so far.
    virtual void ShowTypeahead() = 0;
    // Acts on them, such as by selecting the first matching item.
    virtual void DoTypeahead() = 0;
    virtual void HandleBackspace() {}
    virtual void ClearTypeahead() {}

protected:
    ~Tellable() = default;
};

class Typeaheader {
public:
    static constexpr UInt32 kTimeout = 120; // ticks

    explicit Typeaheader(Tellable* target);
    virtual ~Typeaheader() = default;

    virtual const std::string& Get() const { return mTyped; }
    virtual std::string Get() { return mTyped; }
    virtual bool empty() const { return mTyped.empty(); }
    virtual void Clear();
    // In idle time: forgets the text after the timeout, else acts on it.
    virtual void Update();
    // Answers whether the key was taken; space, return and enter are left to the view.
    virtual bool Typeahead(short key);
    // The same for a key that types text: a printing key adds the whole of its UTF-8 text,
    // so characters beyond one byte are found as typed.
    virtual bool Typeahead(short key, const std::string& text);

private:
    Tellable* mTarget;
    std::string mTyped;
    UInt32 mLastKey = 0;
    UInt32 mTimeout = kTimeout;
    bool mPending = false;
};
