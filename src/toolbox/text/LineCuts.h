#pragma once
// Where one unwrapped line may be cut into pieces laid out side by side, each placed where
// the one before it ends (from the right in a right-to-left line), and still show the
// glyphs, positions and directions of the line laid out whole. A piece after the first
// starts with a letter of the line's direction: in a line without explicit embeddings
// nothing before it is shown past it against the line's direction, nor anything after it
// before it, and what resolves a direction finds the same letter on either side of the cut.
// Paired brackets resolve across any distance, so a line holding both brackets and letters
// against its direction is not cut; nor is one cut inside an underline or a strike, which
// is drawn as one stroke. Whether a font kerns or joins the two characters at a cut is the
// layout's to find.

#include "toolbox/text/TextModel.h"

#include <string_view>

namespace toolbox::text {

class LineCuts {
public:
    // What in a stretch of text decides whether its line may be cut at all.
    struct Traits {
        bool rightToLeft = false; // a right-to-left letter or an Arabic digit
        bool leftToRight = false; // a left-to-right letter
        bool brackets = false;    // a bracket that pairs
        bool embeddings = false;  // an explicit direction control
        bool tabs = false;
        Traits& operator|=(const Traits& other);
        // Whether a line of this text, of the direction given, may be cut at all.
        bool AllowCuts(bool rightToLeftLine) const;
    };
    static Traits Scan(std::u16string_view text);
    // Whether the first strongly directed character runs right to left: the direction a whole
    // layout of the text takes.
    static bool StartsRightToLeft(std::u16string_view text);

    // The first cut at or after `from` and before `to` in the model's text (offsets of the
    // character after the cut): one after a space, found within `reach` units, or else one
    // between two letters that neither join nor combine; -1 when there is none.
    static SInt32 Next(const TextModel& model, SInt32 from, SInt32 to, SInt32 reach,
                       bool rightToLeft = false);
    // Whether the text may be cut before the character at `at` in a line of the direction.
    static bool IsCut(const TextModel& model, SInt32 at, bool afterSpace, bool rightToLeft = false);
};

} // namespace toolbox::text
