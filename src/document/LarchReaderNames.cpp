/*
 * Resolves a value's name to its definition through a cache indexed by place, which is emptied
 * whenever the note's Props object or its generation differs from the last one seen.
 */
#include "document/LarchReaderNames.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Props.h"

Attribute* LarchReaderNames::Get(const Node* note, const std::string& name, std::size_t place) {
    const Hypertext* document = note->GetHypertext();
    const Props* props = document ? document->Attributes() : nullptr;
    if (props == nullptr)
        return note->GetAttribute(name);
    if (props != mProps || props->Generation() != mGeneration) {
        mNamed.clear();
        mProps = props;
        mGeneration = props->Generation();
    }
    // A null result is stored too but fails this test, so an unknown name is looked up again each
    // time.
    if (place < mNamed.size() && mNamed[place].second != nullptr && mNamed[place].first == name)
        return mNamed[place].second;
    Attribute* found = note->GetAttribute(name);
    if (place >= mNamed.size())
        mNamed.resize(place + 1);
    mNamed[place] = {name, found};
    return found;
}
