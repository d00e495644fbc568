/*
 * Answers attribute requests by asking the note directly, and writes text back through the note.
 * Answers built as new string values go through mLast, which keeps the latest one, while the alias
 * answer is a shared constant and needs no keeping. A null note reads as empty text, an empty path
 * or false.
 */
#include "model/TextAttribute.h"

#include "model/Content.h"
#include "model/Node.h"
#include "model/StringValue.h"
#include "model/Value.h"

#include <vector>

TextAttribute::TextAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, true, Value::kString) {}

const Value* TextAttribute::ValueFor(const Node* note) const {
    return mLast.Keep(StringValue::CreateFor(note ? note->GetText() : std::string()));
}

// Points into the content's own text and saves the copy ValueFor makes; null without a note or
// content.
const std::string* TextAttribute::TextOf(const Node* note) const {
    const Content* content = note ? note->GetContent() : nullptr;
    return content ? &content->GetText() : nullptr;
}

void TextAttribute::Set(Node* note, const Value* value) const {
    if (note && value)
        note->SetText(value->AsString());
    // Released even when there is no note, so a caller must not use the value after this call.
    if (value)
        value->Delete();
}

void TextAttribute::Remove(Node* note) const {
    if (note)
        note->SetText(std::string());
}

PathAttribute::PathAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, false, Value::kString) {}

const Value* PathAttribute::ValueFor(const Node* note) const {
    std::vector<const Node*> line;
    // Climbs from the note and stops before the root, so the names come out deepest first and are
    // joined in reverse: C inside B inside A gives "/A/B/C".
    for (const Node* n = note; n && !n->IsRoot(); n = n->Father())
        line.push_back(n);
    std::string path;
    for (auto n = line.rbegin(); n != line.rend(); ++n) {
        path += "/";
        path += (*n)->Name();
    }
    return mLast.Keep(StringValue::CreateFor(path));
}

AliasAttribute::AliasAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, false, Value::kBoolean) {}

const Value* AliasAttribute::ValueFor(const Node* note) const {
    return note && note->IsAlias() ? Value::True : Value::False;
}

DisplayNameAttribute::DisplayNameAttribute(const std::string& name, Attribute* parent,
                                           bool editable, int type)
    : ReadOnlyAttribute(name, parent, editable, type) {}

const Value* DisplayNameAttribute::ValueFor(const Node* note) const {
    return mLast.Keep(StringValue::CreateFor(note ? note->DisplayName() : std::string()));
}
