#pragma once
// The application's built-in attributes: one row per system attribute, in the order they are
// made, each with its type, kind, default and flags; and the builder that makes them into a
// document's registry under the root category "System".

#include <cstddef>

class Props;

class LarchAttributeTable {
public:
    // How an attribute gets its value.
    enum class Kind : unsigned char {
        Stored,
        Preference,
        // The note's own name, text, prototype, container, path and alias state.
        Name,
        Text,
        Prototype,
        Container,
        Path,
        Alias,
        // Worked out from the note on every request.
        DisplayName,
        ChildCount,
        DescendantCount,
        OutlineOrder,
        OutlineDepth,
        SiblingOrder,
        InboundLinks,
        OutboundLinks,
        WebLinks,
        TextLength,
        WordCount,
    };

    // How a row's default text is read.
    enum class Default : unsigned char {
        Implicit,  // the one every new attribute of the type starts with
        Whole,     // a whole number
        Real,      // a real number
        True,      // the boolean values
        False,     //
        Never,     // the date 0
        Typed,     // read in the attribute's own type
        PlainText, // text whatever the type
    };

    static constexpr unsigned kHidden = 1;    // not shown in the attribute editor
    static constexpr unsigned kNoInherit = 2; // never read from a prototype

    struct Category {
        const char* name;
        int type;
        bool visible;
    };

    struct Row {
        const char* category;
        const char* name;
        int type;
        bool editable;
        Kind kind;
        int preference; // the preference index of a preference-backed attribute
        Default form;
        const char* value;
        unsigned flags;
        unsigned long changes; // the change flags a note reports when its own value changes
    };

    static const Category kCategories[];
    static const Row kRows[];
    static const std::size_t kRowCount;

    // Makes "System", then each category below it with its attributes, in table order. The
    // registry must not hold any of the names yet.
    static void Build(Props& props);
};
