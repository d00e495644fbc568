/*
 * Parses a property list on construction, collects its string values by key, and later copies the
 * values that fit the flavour into a note. Parsing and collecting both finish before the
 * constructor returns, so validity is settled before SetNode is called.
 */
#include "exchange/NetNewsWireReader.h"

#include "foundation/Change.h"
#include "foundation/LineBreaks.h"
#include "foundation/XMLItem.h"
#include "model/CNode.h"
#include "model/Node.h"

NetNewsWireReader::NetNewsWireReader(const std::string& text) : mText(text) {
    // A parser that throws counts as a failed parse, so construction itself succeeds and IsValid
    // tells the outcome.
    try {
        mReader.HandleErrors(false);
        if (!mReader.Parse(mText))
            mValid = 0;
    } catch (...) {
        mValid = 0;
    }
    // During construction this virtual call reaches this class's Process, not an override in a
    // derived class.
    if (mValid != 0)
        Process(mReader.GetRoot());
}

NetNewsWireReader::~NetNewsWireReader() = default;

std::string NetNewsWireReader::Get(const std::string& key) const {
    const auto found = mProperties.find(key);
    return found == mProperties.end() ? std::string() : found->second;
}

void NetNewsWireReader::Process(const XMLItem* root) {
    const XMLItem* first = root ? root->Son() : nullptr;
    const XMLItem* dictionary = first ? first->Son() : nullptr;
    if (dictionary == nullptr) {
        mValid = 0;
        return;
    }
    std::string key;
    for (const XMLItem* child = dictionary->Son(); child != nullptr; child = child->Brother()) {
        // The model's texts are UTF-8, as the parser gives them.
        if (child->Is("key")) {
            // The key waits for the next string. A value of another type is skipped and the
            // following key replaces the waiting one: key a, integer 1, key b, string x stores
            // only b = x.
            key = child->UnicodeText();
        } else if (child->Is("string")) {
            Process(key, child->UnicodeText());
            key.clear();
        }
    }
}

void NetNewsWireReader::Process(const std::string& key, const std::string& value) {
    mProperties[key] = value;
}

void NetNewsWireReader::SetNode(OSType flavor, Node* note) {
    if (note == nullptr || !IsValid())
        return;
    // Opened after the checks, so a refused call starts no batch.
    StChanges batch(note);
    if (flavor == kItemFlavor) {
        note->SetText(LineBreaks::ToReturns(Get("rssItemDescription")));
        note->Set("URL", Get("rssItemLink"));
        note->SetName(Get("rssItemTitle"));
        return;
    }
    note->Set("URL", Get("sourceRSSURL"));
    note->SetName(Get("sourceName"));
    note->SetBoolean("AutoFetch", true);
    // Through the document's trust, to its fetcher.
    if (auto* concrete = dynamic_cast<CNode*>(note))
        concrete->UpdateFromNetwork(true);
}
