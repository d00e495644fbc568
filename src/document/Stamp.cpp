#include "document/Stamp.h"

#include "foundation/Change.h"
#include "foundation/CharacterClass.h"
#include "language/Action.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"

#include <exception>
#include <vector>

namespace {

// What a stamp reports: the note's values changed and its views must look again.
constexpr unsigned long kStampedFlags = 0x201;

} // namespace

void Stamp::ApplyTo(Node* note) {
    if (note != nullptr)
        DoApply(note);
}

void Stamp::ApplyTo(const NodeVector& notes, HypertextView* view) {
    if (notes.empty())
        return;
    StChanges batch(notes.at(0));
    for (int i = 0; i < notes.size(); ++i) {
        try {
            DoApply(notes.at(i));
        } catch (const std::exception&) {
            // One note's failure does not stop the stamping of the others.
        }
        if (view != nullptr)
            view->ProcessEvents();
    }
}

void Stamp::DoApply(Node* note) {
    if (note == nullptr)
        return;
    Run(note);
    note->Changed(kStampedFlags);
}

void Stamp::Run(Node* note) {
    std::unique_ptr<Action> action = Action::Create(note->GetHypertext(), mAction);
    std::vector<std::string> groups;
    action->Apply(note, groups);
}

std::string Stamp::Unescape(const std::string& text) {
    // Read as a stream that skips white space: the character after a backslash is the next
    // one that is not white space.
    std::string out;
    std::size_t i = 0;
    auto next = [&](char& c) {
        while (i < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == text.size())
            return false;
        c = text[i++];
        return true;
    };
    for (char c; next(c);) {
        if (c == '\\' && !next(c))
            break;
        out += c;
    }
    return out;
}
