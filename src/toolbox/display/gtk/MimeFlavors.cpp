/*
 * Translates clipboard and drag data between four-byte flavor codes and the MIME types that
 * desktop programs trade in. For outgoing data, TargetsFor names the MIME types a flavor can be
 * offered as and Export produces the bytes for one of them. For incoming data, Wanted picks which
 * of the offered types to take, and Import turns the bytes of each into flavors grouped by item
 * number. Flavors with no MIME type of their own travel under a private type that carries the code
 * itself, and only within one process. No state is kept between calls.
 */
#include "toolbox/display/gtk/MimeFlavors.h"

#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/display/gtk/GtkKeys.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace toolbox::gtk {
namespace {

// The trailing spaces in codes such as 'RTF ' and 'hfs ' are part of the four bytes. A flavor
// added here also needs a place in IsPrivate's list, or it is still handled as private.
constexpr OSType kText = FourCC("TEXT"), kUTF8 = FourCC("utf8"), kUTF16 = FourCC("utxt"),
                 kRTF = FourCC("RTF "), kPicture = FourCC("PICT"), kURL = FourCC("url "),
                 kURLName = FourCC("urln"), kUTF8URLName = FourCC("urlu"), kVCard = FourCC("vCrd"),
                 kPDF = FourCC("PDF "), kFile = FourCC("hfs ");

constexpr const char* kUTF8Mime = "text/plain;charset=utf-8";
constexpr const char* kUTF8String = "UTF8_STRING";
constexpr const char* kPlainMime = "text/plain";
constexpr const char* kUTF16Mime = "text/plain;charset=utf-16";
constexpr const char* kRTFMime = "text/rtf";
constexpr const char* kPNGMime = "image/png";
constexpr const char* kJPEGMime = "image/jpeg";
constexpr const char* kURIListMime = "text/uri-list";
constexpr const char* kMozURLMime = "text/x-moz-url";
constexpr const char* kVCardMime = "text/vcard";
constexpr const char* kOldVCardMime = "text/x-vcard";
constexpr const char* kPDFMime = "application/pdf";
constexpr std::string_view kPrivatePrefix = "application/x-quillfern-";
constexpr const char* kUTF16Type = "public.utf16-plain-text";

// The signature holds no zero byte, so the literal is compared in full; data shorter than it fails
// the test.
bool IsPNG(const std::string& b) { return b.rfind("\x89PNG\r\n\x1A\n", 0) == 0; }
bool IsJPEG(const std::string& b) { return b.size() >= 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0; }

// Bytes that are not valid UTF-8, embedded zero bytes among them, become replacement characters.
// The result can therefore be read up to its terminating zero without losing text.
std::string ValidUTF8(const std::string& bytes) {
    gchar* valid = g_utf8_make_valid(bytes.data(), gssize(bytes.size()));
    std::string text(valid);
    g_free(valid);
    return text;
}

// Text of a 16-bit form as UTF-8; little-endian unless a byte-order mark says otherwise.
std::string FromUTF16(const std::string& bytes) {
    const char* from = "UTF-16LE";
    std::size_t skip = 0;
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        from = "UTF-16BE", skip = 2;
    else if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        skip = 2;
    gsize written = 0;
    // Masking off the lowest bit drops an odd last byte, which would be half a unit and make the
    // conversion fail: 7 bytes after the mark are read as 6.
    gchar* out = g_convert(bytes.data() + skip, gssize((bytes.size() - skip) & ~std::size_t(1)),
                           "UTF-8", from, nullptr, &written, nullptr);
    // A failed conversion gives a null pointer and so an empty string; g_free accepts null. The
    // written length is used so that zero characters inside the text survive.
    std::string text = out ? std::string(out, written) : std::string();
    g_free(out);
    return text;
}

// Writes no byte-order mark, since the byte order is named outright. Input that is not valid UTF-8
// gives an empty string.
std::string ToUTF16LE(const std::string& utf8) {
    gsize written = 0;
    gchar* out = g_convert(utf8.data(), gssize(utf8.size()), "UTF-16LE", "UTF-8", nullptr, &written,
                           nullptr);
    std::string text = out ? std::string(out, written) : std::string();
    g_free(out);
    return text;
}

// Reads exactly four bytes, the first into the highest place: "TEXT" becomes 0x54455854. The cast
// keeps bytes above 0x7F from sign-extending over the places already filled. Callers check the
// length first.
OSType FromCode(const char* code) {
    OSType flavor = 0;
    for (int i = 0; i < 4; ++i)
        flavor = (flavor << 8) | static_cast<unsigned char>(code[i]);
    return flavor;
}

// The inverse of FromCode: highest byte first, always four bytes, zero bytes included.
std::string Code(OSType flavor) {
    std::string code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += char((flavor >> shift) & 0xFF);
    return code;
}

// A MIME type holds letters, digits and a few marks; every other byte of a code is escaped.
std::string PrivateMime(OSType flavor) {
    std::string mime(kPrivatePrefix);
    for (const char c : Code(flavor)) {
        if (g_ascii_isalnum(c) || c == '-' || c == '.' || c == '_') {
            mime += c;
        } else {
            // Room for the percent sign, two digits and the terminating zero. A space becomes %20,
            // and the percent sign itself becomes %25, so the escaped form can be read back
            // unambiguously.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X",
                          unsigned(static_cast<unsigned char>(c)));
            mime += escaped;
        }
    }
    return mime;
}

// The entries of a URI list, comments and blank lines left out.
std::vector<std::string> URIEntries(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // A CR LF pair ends one line at the CR and leaves an empty one before the LF, which is
    // skipped. So "a\r\nb" yields two entries, and an empty list yields none.
    while (start <= list.size()) {
        std::size_t end = list.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(start, end - start);
        if (!line.empty() && line[0] != '#')
            entries.push_back(line);
        start = end + 1;
    }
    return entries;
}

// Matches the whole string exactly, letter case and parameter spacing included.
bool Offers(const std::vector<std::string>& offered, const char* mime) {
    return std::find(offered.begin(), offered.end(), mime) != offered.end();
}

} // namespace

// A flavor is private when it has no public MIME form among those listed.
bool MimeFlavors::IsPrivate(OSType flavor) {
    for (const OSType open :
         {kText, kUTF8, kUTF16, kRTF, kPicture, kURL, kURLName, kUTF8URLName, kVCard, kPDF, kFile})
        if (flavor == open)
            return false;
    return true;
}

// Gives 0 for anything that is not a well-formed private type: another prefix, a cut-off or
// non-hex escape, or a code that does not come to four bytes.
OSType MimeFlavors::PrivateFlavorOf(const std::string& mime) {
    if (mime.rfind(kPrivatePrefix, 0) != 0)
        return 0;
    std::string code;
    for (std::size_t i = kPrivatePrefix.size(); i < mime.size(); ++i) {
        if (mime[i] == '%') {
            if (i + 2 >= mime.size() || !g_ascii_isxdigit(mime[i + 1]) ||
                !g_ascii_isxdigit(mime[i + 2]))
                return 0;
            code +=
                char(g_ascii_xdigit_value(mime[i + 1]) * 16 + g_ascii_xdigit_value(mime[i + 2]));
            i += 2;
        } else {
            code += mime[i];
        }
    }
    if (code.size() != 4)
        return 0;
    const OSType flavor = FromCode(code.c_str());
    // Building the name again and comparing admits one spelling per flavor. A needless escape such
    // as %41 for 'A', or lower-case hex digits, gives 0, as does a code that has a public MIME
    // type.
    return IsPrivate(flavor) && PrivateMime(flavor) == mime ? flavor : 0;
}

std::vector<std::string> MimeFlavors::TargetsFor(OSType flavor, bool sameProcess) {
    switch (flavor) {
    case kText:
    case kUTF8:
        return {kUTF8Mime, kUTF8String};
    case kUTF16:
        return {kUTF16Mime};
    case kRTF:
        return {kRTFMime};
    case kPicture:
        return {kPNGMime, kJPEGMime};
    case kURL:
        return {kURIListMime, kMozURLMime};
    case kURLName:
    case kUTF8URLName:
        // Link names are not offered by themselves, not even within the same process.
        return {};
    case kVCard:
        return {kVCardMime};
    case kPDF:
        return {kPDFMime};
    case kFile:
        return {kURIListMime};
    default:
        break;
    }
    if (!sameProcess)
        return {};
    return {PrivateMime(flavor)};
}

int MimeFlavors::Rank(OSType flavor, const std::string&) {
    switch (flavor) {
    case kUTF8:
        return 2; // lossless, where 'TEXT' is Mac Roman
    case kURL:
        return 2; // the link itself, where 'hfs ' names a file
    default:
        return 1;
    }
}

std::string MimeFlavors::Export(OSType flavor, const std::string& mime, const std::string& bytes) {
    if (flavor == kText)
        return DesktopText(bytes);
    // Both image types are offered for a picture before its bytes are looked at, so the type that
    // does not match the signature gets an empty string.
    if (flavor == kPicture) // the picture goes only as the kind of image it is
        return (mime == kPNGMime && IsPNG(bytes)) || (mime == kJPEGMime && IsJPEG(bytes))
                   ? bytes
                   : std::string();
    // The Mozilla form is an address line followed by a title line; with no title at hand, the
    // address fills both.
    if (flavor == kURL)
        return mime == kMozURLMime ? ToUTF16LE(bytes + "\n" + bytes) : bytes + "\r\n";
    if (flavor == kFile) {
        const std::optional<HFSFlavor> file = HFSFlavor::FromBytes(bytes);
        if (!file)
            return {};
        gchar* uri = g_filename_to_uri(file->fileSpec.Path().c_str(), nullptr, nullptr);
        // A path that cannot be made into a URI, such as a relative one, gives an empty list.
        std::string list = uri ? std::string(uri) + "\r\n" : std::string();
        g_free(uri);
        return list;
    }
    return bytes;
}

std::vector<std::string> MimeFlavors::Wanted(const std::vector<std::string>& offered,
                                             bool sameProcess) {
    std::vector<std::string> wanted;
    // Takes the first choice that is on offer, so the same content is not fetched in several
    // forms. With UTF8_STRING and text/plain both offered, only UTF8_STRING is wanted.
    const auto first = [&](std::initializer_list<const char*> choices) {
        for (const char* mime : choices)
            if (Offers(offered, mime)) {
                wanted.emplace_back(mime);
                // Leaves only the lambda; the next group is still tried.
                return;
            }
    };
    first({kUTF8Mime, kUTF8String, kPlainMime});
    first({kUTF16Mime});
    first({kRTFMime});
    first({kPNGMime, kJPEGMime});
    first({kURIListMime, kMozURLMime});
    first({kVCardMime, kOldVCardMime});
    first({kPDFMime});
    // Private types are taken only from the same process, in the order offered and without
    // repeats.
    if (sameProcess)
        for (const std::string& mime : offered)
            if (PrivateFlavorOf(mime) != 0 &&
                std::find(wanted.begin(), wanted.end(), mime) == wanted.end())
                wanted.push_back(mime);
    return wanted;
}

std::vector<MimeFlavors::Imported> MimeFlavors::Import(const std::string& mime,
                                                       const std::string& bytes) {
    if (mime == kUTF8Mime || mime == kUTF8String || mime == kPlainMime) {
        // Plain text without a charset is read as UTF-8 too. One text yields two flavors of item
        // 0: UTF-8 with its line ends as they came, and Mac Roman with CR line ends.
        const std::string text = ValidUTF8(bytes);
        return {{0, kUTF8, text}, {0, kText, PlatformText(text)}};
    }
    if (mime == kUTF16Mime)
        return {{0, kUTF16, bytes}};
    if (mime == kRTFMime)
        return {{0, kRTF, bytes}};
    if (mime == kPNGMime || mime == kJPEGMime)
        return {{0, kPicture, bytes}};
    if (mime == kVCardMime || mime == kOldVCardMime)
        return {{0, kVCard, bytes}};
    if (mime == kPDFMime)
        return {{0, kPDF, bytes}};
    std::vector<Imported> imported;
    if (mime == kURIListMime) {
        const std::vector<std::string> entries = URIEntries(bytes);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Items are numbered by the entries kept, so comment lines use up no number. A file's
            // link and its record share a number, which marks them as two forms of one item.
            imported.push_back({i, kURL, entries[i]});
            // A local file is named by its record; nothing here opens it.
            gchar* path = g_filename_from_uri(entries[i].c_str(), nullptr, nullptr);
            if (path != nullptr)
                imported.push_back({i, kFile, HFSFlavor::ForFile(path).Bytes()});
            g_free(path);
        }
    } else if (mime == kMozURLMime) {
        const std::vector<std::string> lines = URIEntries(FromUTF16(bytes));
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            imported.push_back({i / 2, kURL, lines[i]});
            if (i + 1 < lines.size()) {
                imported.push_back({i / 2, kUTF8URLName, lines[i + 1]});
                imported.push_back({i / 2, kURLName, PlatformText(lines[i + 1])});
            }
        }
    } else if (const OSType flavor = PrivateFlavorOf(mime); flavor != 0) {
        imported.push_back({0, flavor, bytes});
    }
    return imported;
}

// Gives 0 for a type that stands for no flavor. The fixed names are tried before the general form
// that spells out the code.
OSType MimeFlavors::FlavorOfType(const std::string& type) {
    if (type == Pasteboard::kUTF8TextType)
        return kUTF8;
    if (type == kUTF16Type)
        return kUTF16;
    if (type == Pasteboard::TypeForFlavor(kText))
        return kText;
    const std::string prefix = "dyn.ostype.";
    // The exact length check ensures that FromCode has its four bytes to read.
    if (type.size() == prefix.size() + 4 && type.rfind(prefix, 0) == 0)
        return FromCode(type.c_str() + prefix.size());
    return 0;
}

std::string MimeFlavors::TypeOfFlavor(OSType flavor) {
    if (flavor == kUTF8)
        return Pasteboard::kUTF8TextType;
    if (flavor == kUTF16)
        return kUTF16Type;
    return Pasteboard::TypeForFlavor(flavor);
}

// Turns CR and CR LF into LF and leaves a lone LF alone: "a\r\r\nb" becomes "a\n\nb". Going
// through the bytes after conversion is sound because no multi-byte UTF-8 character contains a CR
// or LF byte.
std::string MimeFlavors::DesktopText(const std::string& macText) {
    std::string text = ToUTF8(macText);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Line ends become CR before the change to Mac Roman: "a\r\nb\nc" becomes "a\rb\rc", and a lone CR
// stays as it is.
std::string MimeFlavors::PlatformText(const std::string& utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue; // the LF that follows makes the one CR
        text += utf8[i] == '\n' ? '\r' : utf8[i];
    }
    return ToMacRoman(text);
}

} // namespace toolbox::gtk
