#pragma once
// An attribute value: an immutable, typed object with its text forms, its conversions to the
// other kinds, and comparison. Values are passed by pointer under a copy-and-release
// protocol: Clone() hands out a copy that the caller owns (the counted kinds hand out
// themselves and count), Delete() releases what the caller owns. A setter takes over the
// value handed to it; a getter lends its value until the owner replaces it.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <new>
#include <string>

class AAValue;
class Action;
class Hypertext;
class Node;
class PColor;
class SFile;
class STime;
class Transformer;
class UnicodeString;

class Value {
public:
    Value() = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    // A document holds several values a note, most of them a word or two long: the small
    // kinds lie side by side in pools shared by the kinds of one size, so that the values of
    // many notes read few lines of memory and are freed without searching the heap. A kind
    // larger than the pools' largest slot is allocated as any object is.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* value, std::size_t size) noexcept;
    static void operator delete(void* value, std::size_t size, std::align_val_t alignment) noexcept;

    virtual const Value* Clone() const;
    virtual void Delete() const;
    virtual std::string AsString() const = 0;
    // The text as the value keeps it, for reading without a copy; none for a value that
    // makes its text when asked.
    virtual const std::string* KeptText() const { return nullptr; }
    virtual Rect AsRect() const;
    virtual SInt32 AsLong() const;
    virtual UInt32 AsUnsignedLong() const;
    virtual bool AsBoolean() const;
    virtual PColor AsColor() const;
    virtual double AsDouble() const;
    // Seconds since 1 January 1904.
    virtual SInt64 AsDate() const;
    virtual STime AsTime() const;
    // The text written into documents.
    virtual std::string AsXML() const;
    virtual std::string AsShortString() const;
    // The text export templates write.
    virtual std::string AsExportString(const std::string& format, Hypertext* hypertext) const;
    // Fills `out` and answers true when the file exists.
    virtual bool AsFile(SFile& out) const;
    virtual SFile AsFile() const;
    // The parsed action of an action text, owned by the value; none by default.
    virtual Action* AsAgentAction(Hypertext* hypertext) const;
    virtual std::string EvaluateFor(const Node* note) const;
    virtual int compare(const Value* other) const;
    virtual int compare(const Value* other, Transformer* transform) const;
    virtual bool equal(const Value& other) const { return equal(&other); }
    virtual bool equal(const Value* other) const;

    // Factories; each answers a value that the caller owns.
    // The tagged text reading: "Rect[", "Date[", "Color[", "Double[", "Long[" or a string.
    static const Value* Create(const std::string& text);
    static const Value* ForString(const std::string& text) { return Create(text); }
    // The typed reading by attribute type code.
    static const Value* Create(int type, const std::string& text);
    static const Value* Create(int type, const UnicodeString& text);
    static const Value* ForInt(SInt32 n);
    static const Value* ForBoolean(bool b);
    static const Value* ForUnsigned(UInt32 n);
    static const Value* ForDouble(double d);
    static const Value* ForDate(const STime& time);
    static const Value* ForDate(SInt64 seconds);
    static const Value* ForDate(const std::string& text);
    static const Value* ForToday();
    static const Value* ForColor(const std::string& text);
    static const Value* ForColor(const PColor& colour);
    static const Value* ForFile(const std::string& path);
    static const Value* ForFile(const UnicodeString& path);
    static const Value* ForFile(const SFile& file);
    static const Value* ForRectangle(const Rect& rect);

    // The shared counted constants: made at start, remade when absent, never released.
    static const Value* True;
    static const Value* False;
    static const Value* One;
    static const Value* Zero;
    static const Value* NullStringValue;
    static const Value* Never;

    // Attribute type codes.
    enum : int {
        kString = 0,
        kColor = 1,
        kNumber = 2,
        kFile = 3,
        kBoolean = 4,
        kDate = 5,
        kUnsigned = 6,
        kAction = 7,
        kSet = 8,
        kURL = 9,
        kRectangle = 10,
    };

protected:
    // Only Delete() destroys a value.
    virtual ~Value();

    // Numbers read as a standard stream extractor reads them: leading white space skipped,
    // reading stops at the first character that cannot continue the number; 0 when none.
    static SInt32 ReadLong(const std::string& text);
    static UInt32 ReadUnsigned(const std::string& text);
    static double ReadDouble(const std::string& text);
    // A shared constant, made when absent; borrowed.
    static const Value* Shared(const Value*& constant, const Value* (*make)());
    // Three-way results of the numeric kinds.
    template <typename T> static int Order(T a, T b) { return a > b ? 1 : (a < b ? -1 : 0); }
};

// Holds its own copy of a value for a scope.
class StValue {
public:
    explicit StValue(const Value* value) : mValue(value ? value->Clone() : nullptr) {}
    StValue(const StValue&) = delete;
    StValue& operator=(const StValue&) = delete;
    virtual ~StValue();

    virtual int compare(const Value* other) const;
    virtual int compare(const Value* other, Transformer* transform) const;

    const Value* Get() const { return mValue; }
    const Value* operator->() const { return mValue; }

private:
    const Value* mValue;
};

// The reference count of the counted kinds. It takes no lock: a shared value is copied and
// released on one thread at a time (the program's values are all the main thread's).
class ValueCount {
public:
    void Retain() const { ++mCount; }
    // True when the last holder has let go.
    bool Release() const { return --mCount <= 0; }
    SInt32 Count() const { return mCount; }

private:
    mutable SInt32 mCount = 1;
};
