#pragma once
// How the program's flavours travel as the desktop's MIME types, both ways, for the
// clipboard and for drags. Outside bytes reach the program's readers as they came, but for
// the text conversions; a file entry of a URI list is only named, never opened. The program's
// private flavours have MIME types of their own that are never offered to another process.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

namespace toolbox::gtk {

class MimeFlavors {
public:
    // The MIME types the flavour is offered as, the preferred first; none for a flavour that
    // cannot leave the program as data (a private one outside this process).
    static std::vector<std::string> TargetsFor(OSType flavor, bool sameProcess);
    // Whether the flavour is one of the program's own.
    static bool IsPrivate(OSType flavor);
    // The private flavour a MIME type names; 0 when it names none.
    static OSType PrivateFlavorOf(const std::string& mime);
    // How much a flavour's data is worth as that MIME type, to choose between flavours that
    // offer the same type (the lossless one wins); higher is better.
    static int Rank(OSType flavor, const std::string& mime);
    // The flavour's bytes as the MIME type carries them.
    static std::string Export(OSType flavor, const std::string& mime, const std::string& bytes);

    // Of the MIME types offered, those worth reading, each once: the preferred one for each
    // flavour they give. Private types are read only when the data comes from this process.
    static std::vector<std::string> Wanted(const std::vector<std::string>& offered,
                                           bool sameProcess);
    // What a MIME type's bytes give: flavours of items, counted from 0 (a URI list gives an
    // item for each entry after the first).
    struct Imported {
        std::size_t item = 0;
        OSType flavor = 0;
        std::string data;
    };
    static std::vector<Imported> Import(const std::string& mime, const std::string& bytes);

    // The flavour an item's type identifier names, and back; 0 for an unknown identifier.
    static OSType FlavorOfType(const std::string& typeIdentifier);
    static std::string TypeOfFlavor(OSType flavor);

    // The platform's 8-bit text with CR line ends as the desktop's UTF-8 with LF, and back.
    static std::string DesktopText(const std::string& macText);
    static std::string PlatformText(const std::string& utf8);
};

} // namespace toolbox::gtk
