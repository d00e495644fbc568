#pragma once
// One 8-bit text of at most 255 characters, held NUL-terminated and length-prefixed at once,
// so either form can go to a platform call as it stands.

#include "toolbox/framework/MacTypes.h"

#include <string>

struct FSSpec;

class PString {
public:
    // A maximum size counts the length byte, as a platform string buffer's size does;
    // 0 or less keeps everything (up to 255 characters).
    PString();
    PString(const char* text, int maximumSize = 0);
    PString(const std::string& text, int maximumSize = 0);
    PString(const unsigned char* pascalText, int maximumSize = 0);
    PString(const PString& other);
    virtual ~PString();

    virtual PString& operator=(const PString& other);
    virtual PString& operator=(const char* text);
    virtual PString& operator=(const std::string& text);
    virtual PString& operator=(const unsigned char* pascalText);

    virtual bool operator==(const PString& other) const;
    virtual bool operator==(const char* text) const;
    virtual bool operator==(const unsigned char* pascalText) const;
    virtual bool operator!=(const PString& other) const;
    virtual bool operator!=(const char* text) const;
    virtual bool operator!=(const unsigned char* pascalText) const;

    // Rebuild one form from the other and return it.
    virtual unsigned char* CtoPstr() const;
    virtual char* PtoCstr() const;
    // The forms as they stand. A platform call may fill the length-prefixed form; follow it
    // with PtoCstr.
    virtual unsigned char* p_str() const;
    virtual const char* c_str() const;

    virtual bool empty() const;
    // Keeps at most maximumSize - 1 characters, the size clamped to 1..256.
    virtual void Truncate(int maximumSize);
    // Makes the text safe as a menu item's text.
    virtual void RemoveSpecialMenuCharacters();
    // The same for any text, 8-bit or UTF-8, of any length.
    static std::string WithoutSpecialMenuCharacters(std::string text);
    virtual int size() const;
    virtual int length() const;
    // Truncates this text to the buffer's size first (when above 0), then copies the
    // length-prefixed form.
    virtual void CopyTo(unsigned char* buffer, int maximumSize);
    // Names the item of this text in the file specification's folder: noErr when it exists,
    // fnfErr when it does not (the file specification is made either way), dirNFErr when the
    // folder is missing, bdNamErr for a name the file system cannot hold.
    virtual OSErr CopyTo(FSSpec& spec);

    // Fills the terminated form only (at most 255 characters); follow it with CtoPstr.
    void assign(const char* text);

private:
    void Limit(int maximumSize);

    mutable char mCString[256];
    mutable unsigned char mPString[256];
};
