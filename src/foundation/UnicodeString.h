#pragma once
// One text in UTF-8 and Mac Roman form, each made from the other when first asked for, with
// a system string object for drawing and system calls.

#include "foundation/Unicoder.h"
#include "toolbox/sys/CFString.h"

#include <string>
#include <vector>

class UnicodeString {
public:
    // A position in a string, in UTF-16 code units.
    struct iterator {
        long mPosition = 0;
        const UnicodeString* mString = nullptr;
    };

    UnicodeString();
    // The text is the UTF-8 form when isUTF8, else the Mac Roman form.
    UnicodeString(const std::string& text, bool isUTF8);
    // Takes over the system string.
    explicit UnicodeString(CFStringRef string);
    UnicodeString(const iterator& first, const iterator& last);
    UnicodeString(const UnicodeString& other);
    UnicodeString& operator=(const UnicodeString& other);
    virtual ~UnicodeString();

    virtual bool empty() const;
    // Counts and positions are UTF-16 code units of the system string.
    virtual long size() const;
    virtual long length() const;
    virtual UniChar at(long index) const;
    virtual UnicodeString substr(long start, long count) const;
    // Drops control characters other than tab, line feed and carriage return.
    virtual UnicodeString RemoveControlCharacters();
    // Puts a backslash before every "/".
    virtual UnicodeString EscapeSlashes();
    virtual std::string UTF8() const;
    virtual std::string MacRoman() const;

    // One-off conversions between the model's UTF-8 and the platform's Mac Roman.
    static std::string UTF8FromMacRoman(const std::string& macRoman);
    static std::string MacRomanFromUTF8(const std::string& utf8);
    // A new system string, owned by the caller.
    virtual CFStringRef CreateCFString() const;
    // The cached system string, owned by this object; null when the text is not valid UTF-8.
    virtual CFStringRef CFString() const;
    virtual void clear();

    void UTF8fromCFString();

    static Unicoder translator;

private:
    void ReleaseCFString() const;
    void ReplaceCFString(CFStringRef string);
    // Rebuilds the system string unit by unit; any change leaves both forms stale, and the
    // UTF-8 form is then made from the system string.
    void Rewrite(void (*edit)(UniChar c, std::vector<UniChar>& out));

    mutable bool mUTF8Valid;
    mutable bool mMacRomanValid;
    mutable std::string mUTF8;
    mutable std::string mMacRoman;
    mutable CFStringRef mCFString = nullptr;
};
