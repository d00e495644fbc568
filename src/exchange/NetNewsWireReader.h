#pragma once
// Reads a news item or news source that a feed reader put on the clipboard, as a property
// list, into a note.

#include "toolbox/framework/MacTypes.h"

class Node;

class NetNewsWireReader {
public:
    // The clipboard flavours of a news item and of a news source.
    static constexpr OSType kItemFlavor = FourCC("RSSi");
    static constexpr OSType kSourceFlavor = FourCC("RSSs");

    NetNewsWireReader() = default;
    NetNewsWireReader(const NetNewsWireReader&) = delete;
    NetNewsWireReader& operator=(const NetNewsWireReader&) = delete;
    virtual ~NetNewsWireReader() = default;

    // Fills the note from the property list of that flavour.
    virtual void SetNode(OSType flavor, Node* note) = 0;
};
