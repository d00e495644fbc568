#pragma once
// A quick look over a document's bytes before it is read as the parser goes: the number of
// elements, whether every element holds its "attribute" children before any other child,
// and the children of each "links" section below the root. It reads the markup as it
// stands, a piece at a time, without the parser's work: declarations, comments, character
// data sections, processing instructions, elements and text. Anything else (a document type
// and its entities, which can make elements of their own, or markup it cannot follow) makes
// it unsure, and the caller asks the parser instead.
//
// It does not check that the text is well formed: the read finds that out as it goes.

#include <cstddef>
#include <string>
#include <vector>

class LarchReaderScan {
public:
    // Takes the next bytes of the text; false once it is unsure.
    bool Take(const char* bytes, std::size_t count);
    // Whether the whole text was read with every element closed again.
    bool Sure() const;

    // The start and end of an element, for a survey that takes its elements from the
    // parser instead; the name is without its prefix.
    void StartElement(const char* localName);
    void EndElement();

    long Elements() const { return mElements; }
    bool AttributesFirst() const { return mAttributesFirst; }
    const std::vector<long>& LinkCounts() const { return mLinkCounts; }

private:
    enum class State {
        Text,
        TagStart,
        Name,
        Tag,
        Quoted,
        EndTag,
        Bang,
        Comment,
        CharData,
        Instruction
    };

    State mState = State::Text;
    bool mUnsure = false;
    bool mRootClosed = false;
    char mQuote = 0;
    bool mSlash = false;
    // How many bytes of a closing mark ("-->", "]]>", "?>") have been seen.
    int mMatched = 0;
    std::string mName;
    std::string mBang;

    long mElements = 0;
    bool mAttributesFirst = true;
    // For each open element, whether it has had a child other than "attribute".
    std::vector<bool> mOthers;
    std::vector<long> mLinkCounts;
    bool mInLinks = false;
};
