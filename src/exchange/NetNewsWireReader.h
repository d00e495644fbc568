#pragma once
// Reads a news item or news source that a feed reader put on the clipboard or in a drag, as
// a property list, and fills a note from it: an item gives its title, link and description;
// a source its name and feed address, and the note then fetches the feed.

#include "foundation/XMLReader.h"
#include "toolbox/framework/MacTypes.h"

#include <map>
#include <string>

class Node;
class XMLItem;

class NetNewsWireReader {
public:
    // The clipboard flavours of a news item and of a news source.
    static constexpr OSType kItemFlavor = FourCC("RSSi");
    static constexpr OSType kSourceFlavor = FourCC("RSSs");

    // Reads the property list at once. A text that is none leaves the reader not valid; a
    // document type declaration is never fetched, nor any outside entity.
    explicit NetNewsWireReader(const std::string& text);
    NetNewsWireReader(const NetNewsWireReader&) = delete;
    NetNewsWireReader& operator=(const NetNewsWireReader&) = delete;
    virtual ~NetNewsWireReader();

    virtual bool IsValid() const { return mValid != 0; }
    // The key's value, or the empty text.
    virtual std::string Get(const std::string& key) const;
    // In one change batch: the item flavour gives the note its text, "URL" and name; any
    // other its "URL", name and "AutoFetch", and the note fetches its feed at once. Nothing
    // when the reader is not valid.
    virtual void SetNode(OSType flavor, Node* note);
    // Reads the first dictionary: the first child of the document element's first child.
    // Of several items together, the first counts.
    virtual void Process(const XMLItem* root);
    // Keeps the value under the key, in place of an earlier one.
    virtual void Process(const std::string& key, const std::string& value);

private:
    std::string mText;
    SInt32 mValid = 1;
    XMLReader mReader;
    std::map<std::string, std::string> mProperties;
};
