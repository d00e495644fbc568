/*
 * Do runs one completion step: it works out the typed prefix, asks Suggest for a note and writes
 * that note's name back with the part after the prefix selected. The selected tail carries the
 * state between steps, since the next Do strips it to recover the prefix. NextChoice and
 * PreviousChoice only move the index and raise the flag, which Do lowers again.
 */
#include "map/views/AutoCompleter.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "model/Value.h"
#include "toolbox/text/TextUnits.h"
#include "windows/text/EditorPane.h"

#include <string_view>

using toolbox::text::TextUnits;

bool AutoCompleter::NameBegins(const Node* note, const std::string& prefix) {
    // The name is read from the original, so an alias matches by its original's name.
    const Node* original = note->Original();
    const Value* value = original->Get(original->NameAttribute());
    if (!value)
        return prefix.empty();
    // substr stops at the end of a short name, which then simply compares unequal to a longer
    // prefix.
    if (const std::string* kept = value->KeptText())
        return std::string_view(*kept).substr(0, prefix.size()) == prefix;
    const std::string made = value->AsString();
    return made.compare(0, prefix.size(), prefix) == 0;
}

void AutoCompleter::Do(Hypertext* document) {
    if (!mActive || !mEditor)
        return;
    const std::string text = mEditor->GetText();
    std::string prefix = text;
    const TextSpan selection = mEditor->Selection();
    if (selection.Length() > 0) {
        // A selected tail is the last completion: complete what lies before it.
        const std::u16string units = TextUnits::FromUTF8(text);
        // Selection offsets count UTF-16 units, not bytes. "Intro" with 2 to 5 selected gives the
        // prefix "In"; a selection that ends earlier is no completion, and the whole text stays
        // the prefix.
        if (std::size_t(selection.End()) == units.size() &&
            std::size_t(selection.Start()) <= units.size())
            prefix = TextUnits::ToUTF8(std::u16string_view(units).substr(0, selection.Start()));
    }
    Node* suggestion = Suggest(document, prefix);
    // Writing back the bare prefix drops the completed tail. The request holds for one step.
    if (mInhibit) {
        mInhibit = false;
        mEditor->SetText(prefix);
    } else if (suggestion) {
        mEditor->SetText(suggestion->Name());
        mEditor->Select(long(TextUnits::FromUTF8(prefix).size()), -1);
    }
    mActive = false;
}

Node* AutoCompleter::Suggest(Hypertext* document, const std::string& prefix) {
    if (prefix.empty() || !document || !document->Root())
        return nullptr;
    mNames.For(document);
    Node* first = nullptr;
    int count = 0;
    for (std::size_t i = 0; i < mNames.size(); ++i) {
        if (!mNames.Begins(i, prefix))
            continue;
        // The choice counts from 0. With three matches, choice 1 gives the second, while choice 3
        // runs out of matches and falls back to the first with the choice reset.
        if (count == mChoice)
            return mNames.At(i);
        if (!first)
            first = mNames.At(i);
        ++count;
    }
    // Past the last match: back to the first.
    mChoice = 0;
    return first;
}

void AutoCompleter::NextChoice() {
    ++mChoice;
    mActive = true;
}

void AutoCompleter::PreviousChoice() {
    // Stops at the first match and does not wrap round to the last.
    if (mChoice > 0)
        --mChoice;
    mActive = true;
}
