/*
 * Looks a note up first and creates it when the lookup fails. The prototype makers hand a name and
 * a fill function to Prototype, which gets the container, searches its children and runs the fill
 * function on a note it had to make. The Inbox follows the same find-then-make order directly
 * under the root. CanEdit guards these paths, and a null result means that nothing could be found
 * or made.
 */
#include "hypertext/BuiltInPrototypes.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"

#include <string>

namespace {

// Path and name must change together: the path finds the note, the name creates it. If kInboxPath
// and kInboxName disagreed, Inbox would miss the note it had made and add another on the next
// call.
constexpr const char* kContainerPath = "/Prototypes";
constexpr const char* kContainerName = "Prototypes";
constexpr const char* kInboxPath = "/Inbox";
constexpr const char* kInboxName = "Inbox";

// The markup around paragraphs, which templates and code leave out.
void NoParagraphMarkup(Node* note) {
    for (const char* name :
         {"HTMLParagraphStart", "HTMLParagraphEnd", "HTMLFirstParagraphStart",
          "HTMLFirstParagraphEnd", "HTMLIndentedParagraphStart", "HTMLIndentedParagraphEnd"})
        note->Set(name, std::string());
}

// Monospaced, unindented, unexported text.
void CodeText(Node* note) {
    NoParagraphMarkup(note);
    note->SetLong("ParagraphSpacing", 0);
    note->SetLong("LineSpacing", 100);
    note->Set("TextFont", "Andale Mono");
    note->SetBoolean("AutomaticIndent", false);
    note->SetBoolean("HTMLDontExport", true);
    note->SetBoolean("TextSidebar", false);
}

void FillPerson(Node* note) {
    note->Set("Badge", "person");
    // KeyAttributes takes one string, with the attribute names separated by semicolons.
    note->Set("KeyAttributes", "FullName;Organization;Address;Email;Telephone;AIM;Twitter;URL");
    note->Set("Color", "green");
    note->Set("Pattern", std::string());
    note->Set("Shape", "lozenge");
    note->SetDouble("Width", 4.0);
}

void FillEvent(Node* note) {
    note->Set("Badge", "clock");
    note->Set("KeyAttributes", "StartDate;EndDate");
    note->Set("Color", "muted red");
    note->Set("Color2", "dark red");
}

void FillTask(Node* note) {
    note->Set("Badge", "calendar");
    note->Set("KeyAttributes", "DueDate;Checked");
    note->Set("Color", "cool gray");
    note->Set("Color2", "dark cool gray");
    note->Set("BorderColor", "dark cool gray");
    note->Set("Shape", "left tag");
    // The title carries the number of children: a task "Paint" with 3 children shows as "Paint
    // (3)", and with none as plain "Paint".
    note->Set("DisplayExpression", "if($ChildCount){$Name+\" (\"+$ChildCount+\")\"}else{$Name}");
    note->Set("OnAdd", "Prototype|=\"Task\"");
}

void FillTemplate(Node* note) {
    note->SetBoolean("IsTemplate", true);
    note->Set("Badge", "tools");
    note->Set("Color", "lighter black");
    CodeText(note);
    // Lines end in a return, not a line feed; the second return leaves an empty line after the
    // markup comment.
    note->SetText("<!--  Quillfern: ^title -->\r\r");
}

void FillCode(Node* note) {
    note->SetBoolean("IsTemplate", false);
    note->Set("Badge", "design");
    note->Set("Color", "lightest black");
    CodeText(note);
}

} // namespace

// A true result also proves that mHypertext is not null, which is why the callers use it
// afterwards without a check of their own.
bool BuiltInPrototypes::CanEdit() const { return mHypertext && mHypertext->CanEdit(); }

// The result is null for a read-only document even if it holds such a container, and
// HasPersonPrototype inherits that answer.
Node* BuiltInPrototypes::HasContainer() const {
    if (!CanEdit())
        return nullptr;
    if (Node* root = mHypertext->Root()) {
        if (Node* found = HTPath(kContainerPath, false).Get(root))
            return found;
    }
    // A container that the user has moved below another note is still found by its name, so
    // Container does not make a second one at the top level.
    return mHypertext->FindNodeNamed(kContainerName);
}

Node* BuiltInPrototypes::HasPersonPrototype() const {
    Node* container = HasContainer();
    return container ? container->FindChildNamed("Person") : nullptr;
}

Node* BuiltInPrototypes::Container() {
    if (Node* found = HasContainer())
        return found;
    Node* root = CanEdit() ? mHypertext->Root() : nullptr;
    if (!root)
        return nullptr;
    // Neither the path nor a note of the name is there (HasContainer looked): made straight
    // under the root, without looking through the document again.
    Node* container = HTPath::MakeChild(root, kContainerName);
    if (!container)
        return nullptr;
    // Set once the container exists, so that the prototypes made in it become prototypes.
    container->Set("OnAdd", "$IsPrototype=true");
    container->SetLong("Width", 10);
    container->SetLong("Height", 4);
    container->SetLong("MapScrollX", 6);
    container->SetBoolean("HTMLDontExport", true);
    container->SetBoolean("HTMLExportChildren", false);
    return container;
}

// Returns null if the document cannot be edited, the container cannot be had or the note cannot be
// made, so callers must check. The match is by name: once the user renames "Event", the next
// ForEvent makes a fresh one beside it.
Node* BuiltInPrototypes::Prototype(const char* name, void (*fill)(Node*)) {
    if (!CanEdit())
        return nullptr;
    Node* container = Container();
    if (!container)
        return nullptr;
    // Only a child of the container counts: a note of the same name elsewhere in the
    // document is the user's, not the prototype.
    if (Node* found = container->FindChildNamed(name))
        return found;
    Node* made = HTPath::MakeChild(container, name);
    if (!made)
        return nullptr;
    fill(made);
    return made;
}

Node* BuiltInPrototypes::ForPerson() { return Prototype("Person", FillPerson); }

Node* BuiltInPrototypes::ForEvent() { return Prototype("Event", FillEvent); }

Node* BuiltInPrototypes::ForTask() { return Prototype("Task", FillTask); }

Node* BuiltInPrototypes::ForTemplate() { return Prototype("HTML Template", FillTemplate); }

Node* BuiltInPrototypes::ForCode() { return Prototype("Code", FillCode); }

Node* BuiltInPrototypes::Inbox() {
    Node* root = CanEdit() ? mHypertext->Root() : nullptr;
    if (!root)
        return nullptr;
    // Just the top-level path counts here. Unlike the container, an "Inbox" deeper in the document
    // is not accepted, and a new one is made under the root.
    const HTPath path(kInboxPath, false);
    if (Node* found = path.Get(root))
        return found;
    Node* inbox = HTPath::MakeChild(root, kInboxName);
    if (!inbox)
        return nullptr;
    inbox->SetLong("Width", 6);
    inbox->SetLong("Height", 4);
    return inbox;
}

void BuiltInPrototypes::ForWisp() {
    // One delivery for all of them, however large the document.
    StChanges batch(mHypertext);
    // The results are not needed, since each call copes with failure itself and a repeated run
    // finds the notes already there. The HTML template and Code prototypes are left until
    // ForTemplate or ForCode asks for them.
    ForPerson();
    ForEvent();
    ForTask();
    Inbox();
}
