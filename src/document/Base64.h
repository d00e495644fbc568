#pragma once
// Byte data as Base64 text in the standard alphabet, lines broken by carriage returns after
// every 76 characters, and back. Decoding is lenient: any character outside the alphabet is
// skipped, so that any text decodes.

#include "toolbox/framework/MacTypes.h"

#include <iosfwd>
#include <string>

class Base64 {
public:
    static const char* const Table;

    // Written straight to the stream, so that large data is never held twice as text.
    static void Encode(std::ostream& out, const char* data, unsigned long length);
    // A null handle or one without storage raises 'asrt'.
    static void Encode(std::ostream& out, Handle data);
    static std::string Encode(Handle data);
    static std::string Encode(const std::string& data);
    // One unbroken line, without a line end: the form request bodies take.
    static void Encode(std::ostream& out, const char* data, unsigned long length, bool breakLines);
    static std::string EncodeUnbroken(const std::string& data);

    static std::string Decode(const std::string& text);
    // New handles that the caller owns; memFullErr when one cannot be made.
    static Handle DecodeToHandle(const std::string& text);
    static Handle ToHandle(const std::string& bytes);
};
