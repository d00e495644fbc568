#pragma once
// Reads a Brindlew file (the text file of a web-capture collection) into notes under a given
// note: each captured item (an acorn) becomes a note with its label, address, comment and
// place, each group (a bunch) a note holding its members, and each signpost an adornment.
// The file is read as words separated by white space; words that name nothing are skipped.
// Made on the stack for one import.

#include <istream>
#include <string>

class Node;
class SFile;

class BrindlewImporter {
public:
    // The file and the note under which the items go; neither is owned.
    BrindlewImporter(SFile& file, Node* target);
    BrindlewImporter(const BrindlewImporter&) = delete;
    BrindlewImporter& operator=(const BrindlewImporter&) = delete;
    virtual ~BrindlewImporter() = default;

    // Names the target after the file and reads the items into it; false without a target
    // or when the file cannot be read. Words inside a bunch's members that name no member
    // are told in one warning, the first of them named.
    virtual bool Import();
    // Reads the items of the text, which is UTF-8 or else Mac Roman.
    virtual void ImportText(const std::string& text);

    // The new note after `previous` under the parent, with the item's fields.
    virtual Node* ParseAcorn(std::istream& in, Node* parent, Node* previous);
    // The same for a bunch, with its members; bunches may nest as deeply as the file says.
    virtual Node* ParseBunch(std::istream& in, Node* parent, Node* previous);
    // The new adornment, or none.
    virtual Node* ParseSignpost(std::istream& in, Node* parent, Node* previous);
    // An acorn's or signpost's fields, up to "]".
    virtual void DoParseAcorn(std::istream& in, Node* note);
    virtual void ParsePicture(std::istream& in);
    virtual void ParseWebFarm(std::istream& in);
    // Reads words until one equals the word, or the text ends.
    static void SkipTo(std::istream& in, const std::string& word);

    // Whether the file is one: by its creator, or, since files here seldom carry one, by a
    // first word that only such a file starts with.
    static bool IsBrindlewFile(const SFile& file);

    // The words inside a bunch's members that named no member.
    int UnknownMemberWords() const { return mUnknownCount; }
    // The warning: this text, the number of such words, kFirstUnknownWord and the first.
    static constexpr const char* kUnknownWordsWarning =
        "Words that name no item were skipped in a bunch of this file: ";
    static constexpr const char* kFirstUnknownWord = ", the first being ";

private:
    // Reads the field that the word opens into the note; false for a word that opens none.
    bool ParseField(std::istream& in, const std::string& word, Node* note);
    // The words up to ")", joined with single blanks.
    static std::string WordsUpTo(std::istream& in);
    static double Coordinate(const std::string& word);
    Node* MakeItem(Node* parent, Node* previous) const;
    void UnknownMember(const std::string& word);
    void TellUnknownMembers() const;

    SFile& mFile;
    Node* mTarget;
    int mUnknownCount = 0;
    std::string mFirstUnknown;
};
