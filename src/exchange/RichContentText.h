#pragma once
// The plain text of a piece of XHTML, gathered from the parser's events as it is read: white
// space runs read as one space, and each paragraph, line break, list item, row or heading
// starts a new line. What the head, styles and scripts hold is left out.

#include <string>

class RichContentText {
public:
    // An element's name, its namespace ("uri*name") allowed.
    void Start(const std::string& name);
    void End(const std::string& name);
    void Characters(const char* chars, int length);

    // The lines, each trimmed, joined by line feeds.
    const std::string& Text() const { return mText; }

private:
    void Break();

    std::string mText;
    bool mPendingSpace = false;
    bool mPendingBreak = false;
    // The depth inside elements whose text is no content.
    int mHidden = 0;
};
