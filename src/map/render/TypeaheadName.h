#pragma once
// A laid-out note's display name as typeahead matches it, kept in the note's layout record so
// that a keystroke only scores: the name in lower case, its characters when it holds bytes of no
// character (a well-formed name is scored on its bytes), and the marks of the document it was read
// under. The name is read again once a name, a display expression, an attribute's default, a
// prototype or the attribute table may have changed; a name made by a display expression, once
// anything in the document has.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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
    // The letters the name's bytes hold: a name lacking one of a pattern's cannot hold it.
    std::uint32_t letters = 0;
    Form form = Form::Bytes;
    bool byExpression = false; // a display expression made the name
    bool read = false;
    Marks marks;
};

// The typeahead name a layout record keeps, made when typeahead first asks for it: the record
// holds only a pointer, so that what a layout pass walks stays small. A copy copies the name.
class KeptTypeaheadName {
public:
    KeptTypeaheadName() = default;
    KeptTypeaheadName(const KeptTypeaheadName& other)
        : mName(other.mName ? std::make_unique<TypeaheadName>(*other.mName) : nullptr) {}
    KeptTypeaheadName& operator=(const KeptTypeaheadName& other) {
        if (this != &other)
            mName = other.mName ? std::make_unique<TypeaheadName>(*other.mName) : nullptr;
        return *this;
    }
    KeptTypeaheadName(KeptTypeaheadName&&) noexcept = default;
    KeptTypeaheadName& operator=(KeptTypeaheadName&&) noexcept = default;

    // The name, made unread when there is none yet.
    TypeaheadName& operator*() {
        if (!mName)
            mName = std::make_unique<TypeaheadName>();
        return *mName;
    }
    TypeaheadName* operator->() { return &**this; }
    // The name if one was made, else null.
    const TypeaheadName* get() const { return mName.get(); }

private:
    std::unique_ptr<TypeaheadName> mName;
};
