/*
 * Keeps the last lookup by name and repeats it only when the table's address or generation
 * differs; without a table each call looks up again.
 */
#include "language/ResolvedAttribute.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Props.h"

const Attribute* ResolvedAttribute::For(const Node* note) {
    const Props* table = note->GetHypertext()->Attributes();
    if (!table || table != mTable || table->Generation() != mGeneration) {
        mAttribute = note->GetAttribute(mName);
        mTable = table;
        mGeneration = table ? table->Generation() : 0;
    }
    return mAttribute;
}
