/*
 * Renders the notes inside the current note into one string, in outline order and at whatever
 * depth the walk reaches. Each goes through the template named in the first argument, loaded once,
 * or else through its own, loaded when first needed. An optional limit counts the notes written,
 * not those visited.
 */
#include "export/codes/MarkupIncludeChildrenHere.h"

#include "export/ExportTemplate.h"
#include "model/Node.h"

#include <limits>
#include <map>
#include <sstream>
#include <utility>

MarkupIncludeChildrenHere::MarkupIncludeChildrenHere(const std::string& name,
                                                     const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    if (!mItems.empty())
        mTemplateName = TrimQuotes(mItems.at(0));
    if (mItems.size() >= 2)
        mLimit = LimitFrom(mItems.at(1));
}

// Reads an optional sign and the digits after it, and ignores what follows: "12abc" gives 12 and
// "-3" gives -3, while "+" and "abc" give kUnlimited.
int MarkupIncludeChildrenHere::LimitFrom(const std::string& item) {
    std::size_t at = 0;
    const bool negative = !item.empty() && item[0] == '-';
    if (!item.empty() && (item[0] == '-' || item[0] == '+'))
        ++at;
    if (at == item.size() || item[at] < '0' || item[at] > '9')
        return kUnlimited;
    constexpr long long kLargest = std::numeric_limits<int>::max();
    long long value = 0;
    for (; at < item.size() && item[at] >= '0' && item[at] <= '9'; ++at) {
        value = value * 10 + (item[at] - '0');
        // Tested after each digit, so a long run of digits returns before the long long can
        // overflow. One more than the largest int passes here for the sake of the sign: 2147483648
        // is a valid int when negative, and becomes kUnlimited below when positive.
        if (value > kLargest + 1)
            return kUnlimited;
    }
    if (negative)
        return int(-value);
    return value > kLargest ? kUnlimited : int(value);
}

std::string MarkupIncludeChildrenHere::CircularText(const Node* note,
                                                    const ExportTemplate* tmpl) const {
    return "<^include(" + note->Name() + "," + tmpl->GetName() + "):: circular include>";
}

bool MarkupIncludeChildrenHere::Eval(const Node* node, const ExportTemplate*) {
    return node != nullptr && node->Original()->HasChildren();
}

Node* MarkupIncludeChildrenHere::Next(const Node* node) const {
    return node != nullptr ? node->Next() : nullptr;
}

std::string MarkupIncludeChildrenHere::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    // Eval asks the same original note for children, so the condition and the output agree.
    const Node* parent = node->Original();
    if (!parent->HasChildren())
        return {};
    std::unique_ptr<ExportTemplate> fixed;
    // Loaded once for the whole walk. If this yields null, the notes fall back to their own
    // templates below.
    if (!mTemplateName.empty())
        fixed = LoadExportTemplate(mTemplateName, parent, node, tmpl);
    // Notes sharing a template share one loaded copy of it: the template note, or the file
    // their "HTMLExportTemplate" names.
    std::map<std::pair<const Node*, std::string>, std::unique_ptr<ExportTemplate>> own;
    std::ostringstream out;
    int count = 0;
    // Where the walk leaves the note, found once: asking each note whether it lies inside
    // would cost the depth of the tree at every step.
    const Node* after = parent->AfterDescendants();
    for (Node* c = parent->Son(); c != nullptr && c != after; c = Next(c)) {
        // Ends the whole code: what was rendered so far is dropped and the message alone is
        // returned.
        if (AlreadyIncluded(c, tmpl))
            return CircularText(c, tmpl);
        // Only this note is passed over; the walk still goes on to the notes inside it.
        if (!c->CanBeExported())
            continue;
        // A tree far deeper than the stack ends where the stack still holds.
        if (ExportTemplate::RenderingDepth() >= ExportTemplate::kRenderingLimit)
            return CircularText(c, tmpl);
        Including(c, tmpl);
        ExportTemplate* through = fixed.get();
        if (through == nullptr) {
            const Node* note = TemplateNoteFor(c, tmpl);
            // The key is the template note with an empty string, or null with the attribute's
            // text, so the two kinds cannot collide. The reference is to the map's own slot: the
            // first note naming a file fills it, and later notes with the same file find it
            // loaded.
            std::unique_ptr<ExportTemplate>& loaded =
                own[{note, note ? std::string() : c->GetString("HTMLExportTemplate")}];
            if (!loaded)
                loaded = LoadExportTemplate(c, tmpl);
            through = loaded.get();
        }
        // A note without a usable template adds no text and no message, and does not count toward
        // the limit.
        if (through == nullptr || !through->IsValid() || through->GetRoot() == nullptr)
            continue;
        through->Export(out, c, tmpl->ForFile(), nullptr);
        ++count;
        // With a limit of 3, the walk stops right after the third note is written.
        if (mLimit != kUnlimited && count >= mLimit)
            break;
    }
    return out.str();
}
