#pragma once
// The text policy of windows without a text pane: nothing is selected, nothing edited.

#include "views/TextPolicy.h"

class NoTextPolicy : public TextPolicy {
public:
    using TextPolicy::TextPolicy;
    TextSpan GetTextSelection() const override { return TextSpan(0, 0); }
    bool CanEditContent() const override { return false; }
};
