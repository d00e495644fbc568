/*
 * Marks clippings of notes with a seal made for this run and decides whether one being read may
 * bring its code along. The writing side takes the root's attributes from SealFor and SourceName.
 * The reading side goes through Admit, which tries the seal, then the target's trust, then
 * CountCode, and asks the user only when none of them settles it. CountCode and its two tree walks
 * share IsCode as their test of a value. The seal is the one piece of state kept between calls.
 */
#include "document/ClippingTrust.h"

#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/LarchReader.h"
#include "document/TrustRecord.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "views/HypertextView.h"

#include <random>
#include <vector>

namespace {

const std::string kName = "Name";

// The definition a note's value of that name is stored under, found as a note finds it.
const Attribute* Named(const Hypertext* target, const std::string& name) {
    // One leading dollar sign is dropped before the lookup, so "$Text" and "Text" find the same
    // definition.
    return target->GetAttribute(name.starts_with("$") ? name.substr(1) : name);
}

bool IsNoteElement(const XMLItem& item) {
    return item.Is("item") || item.Is("agent") || item.Is("adornment");
}

// The code-bearing values of a note element and of the notes inside it, walked on a stack of
// its own: a clipping nests as deep as it likes.
int CountInNotes(const XMLItem& top, const Hypertext* target) {
    int count = 0;
    // The stack holds plain pointers into the clipping's tree, which must stay unchanged until the
    // walk ends.
    std::vector<const XMLItem*> pending{&top};
    while (!pending.empty()) {
        const XMLItem* note = pending.back();
        pending.pop_back();
        for (const auto& [name, value] : note->Attributes())
            if (name != "ID" && ClippingTrust::IsCode(Named(target, name), value))
                ++count;
        for (const auto& child : note->Children()) {
            // An attribute child is judged by its name and text and is not walked into; only
            // nested notes go on the stack.
            if (child->Is("attribute")) {
                if (ClippingTrust::IsCode(Named(target, child->Get("name")), child->UnicodeText()))
                    ++count;
            } else if (!LarchReader::IsNotePart(child->Kind())) {
                // The reader makes a note of any other element inside a note.
                pending.push_back(child.get());
            }
        }
    }
    return count;
}

// The definitions, nested as deep as they like, whose default would be code.
int CountInDefinitions(const XMLItem& top, const Hypertext* target) {
    int count = 0;
    std::vector<const XMLItem*> pending{&top};
    while (!pending.empty()) {
        const XMLItem* definition = pending.back();
        pending.pop_back();
        const std::string& text = definition->Get("default");
        // Either sign is enough, and both together count once: the clipping's own type is an
        // action, or IsCode accepts the text for the target's definition of that name. The type
        // test catches an action the target has no definition for.
        if (!text.empty() &&
            (definition->GetLong("type") == Attribute::kActionType ||
             ClippingTrust::IsCode(target->GetAttribute(definition->Get(kName)), text)))
            ++count;
        for (const auto& child : definition->Children())
            pending.push_back(child.get());
    }
    return count;
}

} // namespace

const std::string& ClippingTrust::Seal() {
    // Filled on the first call and kept, because a seal made anew would no longer match the
    // clippings already marked in this run.
    static const std::string seal = [] {
        std::random_device random;
        std::string bytes;
        // Eight draws of four bytes each give the 32 bytes that are digested.
        for (int i = 0; i < 8; ++i) {
            const unsigned int word = random();
            for (int b = 0; b < 4; ++b)
                bytes += char((word >> (8 * b)) & 0xFF);
        }
        return TrustRecord::Digest(bytes);
    }();
    return seal;
}

std::string ClippingTrust::SealFor(const Hypertext* source) {
    const HypertextDoc* document = source ? source->GetDocument() : nullptr;
    // A null source gets no seal, a model without a document gets one, and a document gets one
    // only while it is trusted.
    return source && (!document || document->IsTrusted()) ? Seal() : std::string();
}

std::string ClippingTrust::SourceName(const Hypertext* source) {
    const HypertextDoc* document = source ? source->GetDocument() : nullptr;
    if (document == nullptr)
        return {};
    const std::string name = document->TrustName();
    // The trust name is empty for a document made here and never checked, so its descriptor stands
    // in.
    return name.empty() ? document->GetDescriptor() : name;
}

bool ClippingTrust::IsSealed(const XMLItem& root) { return root.Get(kSealKey) == Seal(); }

std::string ClippingTrust::SourceNameOf(const XMLItem& root) {
    const std::string& name = root.Get(kSourceKey);
    return name.empty() ? std::string(kElsewhere) : name;
}

bool ClippingTrust::IsCode(const Attribute* attribute, const std::string& value) {
    // Must come before the other tests: a note titled with a backquote would otherwise count as
    // code.
    if (attribute != nullptr && attribute->GetName() == kName)
        return false;
    if (attribute != nullptr && attribute->HoldsCode())
        return true;
    // A command line in any other value runs wherever an expression reads it.
    return value.find('`') != std::string::npos || value.find("runCommand") != std::string::npos;
}

int ClippingTrust::CountCode(const XMLItem& root, const Hypertext* target) {
    if (target == nullptr)
        return 0;
    int count = 0;
    // Only the root's direct children are sorted by kind here. Stamps, macros and preferences
    // count one for each child, without a look at the text; a menu of another kind counts nothing.
    for (const auto& section : root.Children()) {
        if (IsNoteElement(*section))
            count += CountInNotes(*section, target);
        else if (section->Is("attrib"))
            count += CountInDefinitions(*section, target);
        else if (section->Is("menu") && section->Get("kind") == "stamps")
            count += int(section->Children().size());
        else if (section->Is("macros") || section->Is("preferences"))
            count += int(section->Children().size());
    }
    return count;
}

bool ClippingTrust::Admit(const XMLItem& root, Hypertext* target) {
    if (IsSealed(root))
        return true;
    HypertextDoc* document = target ? target->GetDocument() : nullptr;
    if (document == nullptr || !document->IsTrusted())
        return true;
    // Counting walks the whole clipping, so it waits until the cheaper tests have failed to
    // decide.
    if (CountCode(root, target) == 0)
        return true;
    // The answer covers this clipping alone: Ask does not change the target document's trust, so
    // the next unsealed clipping with code asks again.
    return DocumentTrust::Ask(SourceNameOf(root));
}

std::string ClippingTrust::LeftOutMessage(int count) {
    return std::to_string(count) + (count == 1 ? " value" : " values") +
           " that could run commands left out";
}

void ClippingTrust::TellLeftOut(Hypertext* target, int count) {
    HypertextDoc* document = target ? target->GetDocument() : nullptr;
    if (count <= 0 || document == nullptr)
        return;
    // The window the notes came into is one of the document's; those with a status line show it.
    const std::string message = LeftOutMessage(count);
    for (int i = 0; i < document->CountViews(); ++i)
        if (HypertextView* view = document->GetView(i))
            view->Tell(message);
}
