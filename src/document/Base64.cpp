/*
 * Turns bytes into Base64 text and back. The encoders all end in the one that takes breakLines,
 * which writes to a stream; the string forms only wrap it around a string stream. Decoding feeds
 * each character to a Base64Decoder and takes its bytes, and the handle forms copy such bytes into
 * new memory.
 */
#include "document/Base64.h"

#include "document/Base64Decoder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <sstream>

const char* const Base64::Table =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void Base64::Encode(std::ostream& out, const char* data, unsigned long length) {
    Encode(out, data, length, true);
}

void Base64::Encode(std::ostream& out, const char* data, unsigned long length, bool breakLines) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    unsigned long i = 0;
    int count = 0;
    // Three bytes give four characters. The count passes 72 at 76, after 19 groups or 57 bytes,
    // and the line is broken there.
    for (; i + 3 <= length; i += 3) {
        const unsigned b0 = bytes[i], b1 = bytes[i + 1], b2 = bytes[i + 2];
        out.put(Table[b0 >> 2]);
        out.put(Table[((b0 & 3) << 4) | (b1 >> 4)]);
        out.put(Table[((b1 & 15) << 2) | (b2 >> 6)]);
        out.put(Table[b2 & 63]);
        count += 4;
        if (breakLines && count > 72) {
            out.put('\r');
            count = 0;
        }
    }
    // The tail is not counted: at most 72 characters stand before it on its line.
    const unsigned long left = length - i;
    // One byte left gives two characters and two equals signs: "M" is 77, so 77 >> 2 = 19 is T and
    // (77 & 3) << 4 = 16 is Q, written "TQ==". Two bytes give three characters and one sign.
    if (left == 1) {
        const unsigned b0 = bytes[i];
        out.put(Table[b0 >> 2]);
        out.put(Table[(b0 & 3) << 4]);
        out << "==";
    } else if (left == 2) {
        const unsigned b0 = bytes[i], b1 = bytes[i + 1];
        out.put(Table[b0 >> 2]);
        out.put(Table[((b0 & 3) << 4) | (b1 >> 4)]);
        out.put(Table[(b1 & 15) << 2]);
        out.put('=');
    }
    // Written for empty data as well, which therefore encodes as a single carriage return when
    // lines are broken.
    if (breakLines)
        out.put('\r');
}

void Base64::Encode(std::ostream& out, Handle data) {
    ThrowIf_(data == nullptr || *data == nullptr);
    Encode(out, *data, GetHandleSize(data));
}

std::string Base64::Encode(Handle data) {
    std::ostringstream out;
    Encode(out, data);
    return out.str();
}

std::string Base64::Encode(const std::string& data) {
    std::ostringstream out;
    Encode(out, data.data(), data.size());
    return out.str();
}

std::string Base64::EncodeUnbroken(const std::string& data) {
    std::ostringstream out;
    Encode(out, data.data(), data.size(), false);
    return out.str();
}

std::string Base64::Decode(const std::string& text) {
    Base64Decoder decoder;
    decoder.Bytes().reserve(text.size() / 4 * 3);
    for (char c : text)
        decoder(c);
    // Bytes returns a reference, so without the move the whole result would be copied.
    return std::move(decoder.Bytes());
}

Handle Base64::DecodeToHandle(const std::string& text) { return ToHandle(Decode(text)); }

Handle Base64::ToHandle(const std::string& bytes) {
    // Both ways of running out of memory, a null handle and bad_alloc, reach the caller as
    // memFullErr.
    try {
        Handle h = NewHandleFrom(bytes);
        if (h == nullptr)
            Throw_(memFullErr);
        return h;
    } catch (const std::bad_alloc&) {
        Throw_(memFullErr);
    }
}
