#pragma once
// Asks for a new value of one attribute of one note, in a modal dialog (a file chooser for a
// file attribute), and posts the change as one undoable action to the current target. Texts
// are UTF-8 throughout; a value confirmed as it was posts nothing.

#include <string>

class Attribute;
class LCommander;
class Node;

class ValueEditor {
public:
    static constexpr short kDialogID = 238;
    static constexpr long kFieldID = 3;

    // False without a note or a name; otherwise as for the note's attribute of that name.
    static bool Edit(Node* note, const std::string& name);
    // False for a category, an attribute the user may not edit, and a cancelled dialog or
    // chooser; true once the value is confirmed.
    static bool Edit(Node* note, Attribute* attribute);
    // Runs the dialog titled with the prompt (its first 255 characters), its field holding the
    // initial text, all of it selected: true on OK with the field's text in `result`, false on
    // Cancel with `result` the initial text.
    static bool GetAString(const std::string& prompt, LCommander* commander, short dialog,
                           long field, const std::string& initial, std::string& result);
};
