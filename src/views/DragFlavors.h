#pragma once
// The flavours of dragged items that the readers know, the program's private ones among them.
// The private four-byte flavours hold a live-drag token of this process (never an address).

#include "foundation/UnicodeString.h"
#include "toolbox/framework/MacTypes.h"

#include <algorithm>
#include <string>

// Written only by this program's own drags.
constexpr OSType kNodeDragFlavor = FourCC("QfND");      // token of a note drag
constexpr OSType kNodeRecordFlavor = FourCC("QfNL");    // the note-and-link clipboard record
constexpr OSType kXMLClipFlavor = FourCC("QfXC");       // an XML clipping of notes
constexpr OSType kXMLDragFlavor = FourCC("QfXD");       // the same, dragged out of a map
constexpr OSType kAttributeFlavor = FourCC("QfAt");     // token of an attribute
constexpr OSType kAttributeTextFlavor = FourCC("QfAn"); // an attribute's name
constexpr OSType kColorFlavor = FourCC("QfCo");         // a colour's name
constexpr OSType kMacroFlavor = FourCC("QfMa");         // token of a macro drag
constexpr OSType kColumnFlavor = FourCC("QfCl");        // token of an outline-column drag

// Everybody's.
constexpr OSType kLinkFlavor = FourCC("Link"); // token of a link drag
constexpr OSType kNewsSourceFlavor = FourCC("RSSs");
constexpr OSType kNewsItemFlavor = FourCC("RSSi");
constexpr OSType kVCardFlavor = FourCC("vCrd");
constexpr OSType kURLFlavor = FourCC("url ");
constexpr OSType kURLNameFlavor = FourCC("urln");     // the name in platform text
constexpr OSType kUTF8URLNameFlavor = FourCC("urlu"); // the same name in UTF-8
constexpr OSType kTextFlavor = FourCC("TEXT");
constexpr OSType kStyleFlavor = FourCC("styl");
constexpr OSType kUTF8Flavor = FourCC("utf8");
constexpr OSType kPictureFlavor = FourCC("PICT");
constexpr OSType kSoundFlavor = FourCC("snd ");
constexpr OSType kFileFlavor = FourCC("hfs ");
// A clipping file's name: one length byte, then the name's bytes.
constexpr OSType kClippingNameFlavor = FourCC("clfn");
// The clipping name flavour's data for a name: in platform text, cut to 255 bytes, counted.
inline std::string ClippingName(const std::string& utf8) {
    std::string name = UnicodeString::MacRomanFromUTF8(utf8);
    name.resize(std::min<std::size_t>(name.size(), 255));
    name.insert(name.begin(), char(static_cast<unsigned char>(name.size())));
    return name;
}
