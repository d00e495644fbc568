/*
 * Tests, makes, removes and lists the links between notes. The tests resolve a target and scan one
 * of the note's own link lists. Making and removing share one path: AALinkTo::Get evaluates the
 * arguments and finds the other note, Prepare decides which note is the source, and DoIt acts on
 * the pair. The ends and the type travel between these steps in members, so Prepare must come
 * before DoIt or AlreadyLinked.
 */
#include "language/AALinkFunctions.h"

#include "actions/CreateLinkAction.h"
#include "foundation/ArgList.h"
#include "foundation/Parser.h"
#include "foundation/SetList.h"
#include "hypertext/Hypertext.h"
#include "language/FunctionArguments.h"
#include "model/HTPath.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"

namespace {

// The type given to a link made without one.
const std::string kUntitled = "*untitled";

} // namespace

// An empty designator gives the note back without the hidden test, so a caller must check the note
// itself first, as AALinkedTo::Get does.
Node* AAUnaryWithTarget::TargetNode(const std::string& designator, Node* note) {
    if (designator.empty())
        return note;
    Node* target = HTPath(Parser::TrimQuotes(designator), false).Get(note);
    return target && !target->IsHidden() ? target : nullptr;
}

std::string AALinkedTo::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || !functionarguments::Given(mValue.get()))
        return kFalse;
    // The type is evaluated before the target, and without a second argument it is "*", which lets
    // Test accept a link of any name.
    AAValue* typeArgument = mValue->GetNextValue();
    const std::string type =
        typeArgument ? functionarguments::Text(typeArgument, note, groups) : std::string("*");
    const Node* target = TargetNode(functionarguments::Text(mValue.get(), note, groups), note);
    return target && Test(note, target, type) ? kTrue : kFalse;
}

bool AALinkedTo::Test(const Node* note, const Node* target, const std::string& type) const {
    for (const Link* link : note->OutboundLinks())
        if ((type == "*" || link->Name() == type) && link->DestNode() == target)
            return true;
    return false;
}

// Mirrors the outbound test: it walks the inbound links and compares their source. Get is
// inherited, so arguments are read alike for both directions.
bool AALinkedFrom::Test(const Node* note, const Node* source, const std::string& type) const {
    for (const Link* link : note->InboundLinks())
        if ((type == "*" || link->Name() == type) && link->SourceNode() == source)
            return true;
    return false;
}

AALinkTo::AALinkTo(AAValue* arguments)
    : mFirst(arguments), mSecond(arguments ? arguments->GetNextValue() : nullptr) {}

void AALinkTo::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    // Cleared because mFirst is about to be handed over, and this pointer, which owns nothing,
    // must not outlive that ownership.
    mSecond = nullptr;
    into.push_back(std::move(mFirst));
}

std::string AALinkTo::Do(Node* target, Node*, const std::string& attribute,
                         std::vector<std::string>& groups) {
    // Evaluating is what changes the links, so this happens even when the target lacks the
    // attribute and nothing is stored.
    const std::string value = Get(target, attribute, groups);
    if (target && target->HasAttribute(attribute))
        target->Set(attribute, value);
    return value;
}

std::string AALinkTo::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || note->IsHidden() || !functionarguments::Given(mFirst.get()))
        return kFalse;
    mDesignator = functionarguments::Text(mFirst.get(), note, groups);
    // A quoted designator is read by the path as an expression.
    if (mFirst->Quoted())
        mDesignator = '"' + mDesignator + '"';
    Node* target = HTPath(mDesignator, false).Get(note);
    if (!target)
        return kFalse;
    // Kept apart from mType, since a type written out as "*untitled" still counts as given and is
    // matched as a pattern.
    mTypeGiven = mSecond != nullptr;
    mType =
        mSecond ? Parser::TrimQuotes(functionarguments::Text(mSecond, note, groups)) : kUntitled;
    if (target->IsHidden())
        return kFalse;
    Prepare(note, target);
    DoIt();
    // The ends are borrowed for this one call. The answer is true once both notes are found, even
    // if the link already existed or there was none to remove.
    mSource = mDest = nullptr;
    return kTrue;
}

// Only the source goes through Original(); the destination stays as resolved, and AlreadyLinked
// compares it by pointer.
void AALinkTo::Prepare(Node* note, Node* target) {
    mSource = note->Original();
    mDest = target;
}

// The designated note becomes the source and the current one the destination. This swap alone
// turns the "to" functions into "from" functions.
void AALinkFrom::Prepare(Node* note, Node* target) {
    mSource = target->Original();
    mDest = note;
}

Link* AALinkTo::AlreadyLinked() const {
    if (!mSource || !mDest)
        return nullptr;
    // Links are narrowed by destination first, so the type is compared only among those joining
    // this pair.
    LinkBundle toDest;
    for (Link* link : mSource->OutboundLinks())
        if (link->DestNode() == mDest)
            toDest.push_back(link);
    if (mTypeGiven) {
        const LinkBundle typed = toDest.OnPath(mType);
        return typed.empty() ? nullptr : typed.front();
    }
    // The untitled type is no pattern: it is compared as it is written.
    for (Link* link : toDest)
        if (!link->IsHidden() && (link->Name().empty() || link->Name() == kUntitled))
            return link;
    return nullptr;
}

// Repeating the call adds nothing: a link made without a type is named "*untitled", which
// AlreadyLinked accepts the next time.
void AALinkTo::DoIt() {
    if (AlreadyLinked())
        return;
    LinkRecord record;
    record.mSource = mSource;
    record.mDest = mDest;
    record.mName = mType;
    CreateLinkAction make(record);
    make.CanSelect(false);
    make.Redo();
}

// Shares the match used for making links, so without a type it removes an unnamed or "*untitled"
// link and leaves one named "cites" alone.
void AALinkTo::Unlink() const {
    if (Link* link = AlreadyLinked())
        link->Delete();
}

void AAUnlinkTo::DoIt() { Unlink(); }

// The reversed ends come from the Prepare inherited through AALinkFrom.
void AAUnlinkFrom::DoIt() { Unlink(); }

AALinks::AALinks(const std::string& designator, const std::string& specification)
    : mDesignator(designator), mSpecification(specification) {}

std::string AALinks::Do(Node* target, Node*, const std::string& attribute,
                        std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

std::string AALinks::Get(Node* note, const std::string&, std::vector<std::string>&) {
    if (!note)
        return kFalse;
    // A designator that resolves to nothing leaves the current note in place.
    if (!mDesignator.empty())
        if (Node* designated = HTPath(mDesignator, false).Get(note))
            note = designated;
    const ArgList items(mSpecification, '.', true);
    // Item 0 is not read; direction, type and attribute are items 1 to 3, hence at least four.
    if (items.size() < 4)
        return "links: syntax error";
    const std::string direction = items.at(1);
    const std::string type = Parser::TrimQuotes(items.at(2));
    const std::string name = items.at(3);
    // A direction matching none of the three words leaves the bundle empty, and so the result.
    LinkBundle links;
    if (direction == "inbound")
        links = note->InboundLinks().OmitPrototypes();
    else if (direction == "outbound")
        links = note->OutboundLinks().OmitWebLinks().OmitPrototypes();
    else if (direction == "web" && note->GetHypertext())
        links = note->GetHypertext()->Links()->ListWebLinksFrom(note, true);
    if (!type.empty())
        links = links.OnPath(type);
    SetList values;
    for (const Link* link : links) {
        // The far end is the source for inbound links and the destination otherwise; a link
        // without a note there is skipped.
        const Node* end = direction == "inbound" ? link->SourceNode() : link->DestNode();
        if (end)
            values.Add(end->GetString(name), ';');
    }
    return values.ToString(";");
}
