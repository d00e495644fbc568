#pragma once
// A laid-out note's display name as typeahead matches it, kept in the note's layout record so
// that a keystroke only scores: the name in lower case, its characters when it holds bytes of no
// character (a well-formed name is scored on its bytes), and the marks of the document it was read
// under. The name is read again once a name, a display expression, an attribute's default, a
// prototype or the attribute table may have changed; a name made by a display expression, once
// anything in the document has.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>

class Hypertext;

struct TypeaheadName {
    // How the name is scored: on its bytes, each a character; on the bytes of well-formed
    // UTF-8, its characters counted; or on the characters kept for it.
    enum class Form : unsigned char { Bytes, UTF8, Characters };

    // What the display names of a document were read under.
    struct Marks {
        const Hypertext* document = nullptr;
        unsigned long long attributes = 0; // the table's generation
        unsigned long names = 0;           // revisions of the name attribute
        unsigned long expressions = 0;     // revisions of the display expression attribute
        UInt64 prototypes = 0;
        UInt64 content = 0;
        bool operator==(const Marks&) const = default;
    };

    // Whether the name still stands for the note under the document's current marks.
    bool Holds(const Marks& now) const {
        if (!read || !now.document)
            return false;
        Marks same = now;
        if (!byExpression)
            same.content = marks.content;
        return same == marks;
    }

    std::string lower;
    std::u32string characters; // empty for well-formed UTF-8
    std::size_t length = 0;    // in characters
    Form form = Form::Bytes;
    bool byExpression = false; // a display expression made the name
    bool read = false;
    Marks marks;
};
