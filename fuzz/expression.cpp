// Expressions arrive in documents: parsing any text, evaluating it for a note and applying it
// as an action must end cleanly.
#include "hypertext/Larch.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(text, size % 2 == 0));
    (void)tree->IsValid();
    // Commands are not run from here.
    if (text.find('`') != std::string::npos || text.find("runCommand") != std::string::npos)
        return 0;

    // The application's own kind of document: only it keeps macros.
    Larch model(nullptr);
    Props* props = model.Attributes();
    props->CreateBasicAttribute("Count", "User", true, Attribute::kNumberType);
    props->CreateBasicAttribute("Due", "User", true, Attribute::kDateType);
    props->CreateBasicAttribute("Tags", "User", true, Attribute::kSetType);
    props->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
    Node* parent = Node::Create("Parent", model.Root(), nullptr, 0, 0);
    Node* note = Node::Create("Chapter 1", parent, nullptr, 0, 0);
    Node* sibling = Node::Create("Sibling", parent, note, 0, 0);
    // Links typed and untyped, an alias, an adornment beside the notes, and a macro.
    LinkRecord link;
    link.mSource = note;
    link.mDest = sibling;
    link.mName = "agrees";
    model.CreateLink(link);
    link.mName.clear();
    link.mDest = parent;
    model.CreateLink(link);
    AliasNode::CreateFor(note, model.Root(), parent, 0, 0, true);
    Adornment::Create(parent, sibling, 0, 0, true);
    model.SetMacro("pair", "$1-$2");
    note->Set("Count", "3");
    note->Set("Tags", "a;b");
    note->Set("Status", "$Status");
    note->Set("Due", Value::ForDate(3000000000LL));
    // A date past the 32-bit count, a colour and a set of numbers for the functions over them.
    props->CreateBasicAttribute("Deadline", "User", true, Attribute::kDateType);
    props->CreateBasicAttribute("Shade", "User", true, Attribute::kColorType);
    props->CreateBasicAttribute("Scores", "User", true, Attribute::kSetType);
    note->Set("Deadline", Value::ForDate(4400000000LL));
    note->Set("Shade", "#ff8000");
    note->Set("Scores", "2;10;9");

    std::vector<std::string> groups;
    (void)tree->Get(nullptr, std::string(), groups);
    (void)tree->Get(note, std::string(), groups);
    (void)tree->Get(note, std::string("Count"), groups);
    (void)tree->GetDate(note, std::string("Due"), groups);
    std::vector<std::string> captures;
    AgentAction(&model, text).Apply(note, captures);
    return 0;
}
