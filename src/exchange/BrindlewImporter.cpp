/*
 * Builds notes from a text read word by word, where a word such as "Acorn[" opens an item and a
 * lone "]" or ")" closes it. Import loads the file, and ImportText runs the top-level loop,
 * handing one shared stream to the Parse methods. MakeItem places a new note after the previous
 * one, ParseField fills its attributes, and SkipTo passes over what is not kept. Because they all
 * move the same stream, reading one word too few or too many shifts everything that follows.
 */
#include "exchange/BrindlewImporter.h"

#include "exchange/TextImporter.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Adornment.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

// The words that open a top-level item; a file that starts with one of them is taken for
// such a file.
const char* const kTopLevelWords[] = {"Acorn[",           "Bunch[",        "Signpost[",
                                      "Picture[",         "WebFarm(",      "Window(",
                                      "BackgroundColor(", "ItemColorsEx(", "Count("};
// The items' places are in these units to the map's one.
constexpr double kUnitsPerGrid = 64.0;

// isspace is defined only for EOF and unsigned char values, hence the casts where this is called
// with a char.
bool IsWhite(int c) { return std::isspace(c) != 0; }

} // namespace

BrindlewImporter::BrindlewImporter(SFile& file, Node* target) : mFile(file), mTarget(target) {}

bool BrindlewImporter::IsBrindlewFile(const SFile& file) {
    if (file.IsWebBrindlewFile())
        return true;
    std::ifstream in(file.UnixPath(), std::ios::binary);
    // Past any white space, the first word; a longer one is none of them.
    constexpr std::size_t kLongestWord = 32;
    std::string first;
    char c;
    // The loop ends with c holding the first character that is not white, which the next loop
    // takes up.
    while (in.get(c) && IsWhite(static_cast<unsigned char>(c))) {
    }
    // The size limit stops the reading after 33 characters, so a large file without white space is
    // not read whole just to be turned down.
    while (in && !IsWhite(static_cast<unsigned char>(c)) && first.size() <= kLongestWord) {
        first += c;
        if (!in.get(c))
            break;
    }
    for (const char* word : kTopLevelWords)
        if (first == word)
            return true;
    return false;
}

bool BrindlewImporter::Import() {
    if (mTarget == nullptr)
        return false;
    StHandleBlock text(TextImporter::TextFromFile(mFile));
    if (text.Get() == nullptr)
        return false;
    mTarget->SetName(mFile.UnicodeName());
    ImportText(HandleToString(text.Get()));
    return true;
}

void BrindlewImporter::ImportText(const std::string& text) {
    if (mTarget == nullptr)
        return;
    // The maker wrote Mac Roman; a file of UTF-8 text is taken as it stands.
    std::istringstream in(
        toolbox::text::TextUnits::IsValidUTF8(text) ? text : UnicodeString::UTF8FromMacRoman(text));
    // Reset here so that a second import with the same object counts from zero.
    mUnknownCount = 0;
    mFirstUnknown.clear();
    StChanges batch(mTarget);
    // The last note made at top level. Signposts do not change it, so a note that follows a
    // signpost is still placed after the note before it.
    Node* previous = nullptr;
    std::string word;
    while (in >> word) {
        if (word == "Acorn[")
            previous = ParseAcorn(in, mTarget, previous);
        else if (word == "Bunch[")
            previous = ParseBunch(in, mTarget, previous);
        else if (word == "Signpost[")
            ParseSignpost(in, mTarget, previous);
        else if (word == "Picture[")
            ParsePicture(in);
        else if (word == "WebFarm(" || word == "Window(" || word == "BackgroundColor(" ||
                 word == "ItemColorsEx(" || word == "Count(")
            ParseWebFarm(in);
    }
    TellUnknownMembers();
}

Node* BrindlewImporter::MakeItem(Node* parent, Node* previous) const {
    Hypertext* hypertext = parent ? parent->GetHypertext() : nullptr;
    if (hypertext == nullptr)
        return nullptr;
    // An "OnAdd" action may have taken the item made before elsewhere.
    if (previous != nullptr && previous->Father() != parent)
        previous = parent->YoungestSon();
    return hypertext->MakeNode("", parent, previous, 0.0, 0.0);
}

Node* BrindlewImporter::ParseAcorn(std::istream& in, Node* parent, Node* previous) {
    Node* note = MakeItem(parent, previous);
    if (note == nullptr)
        return previous;
    note->SetDouble("Height", 0.5);
    note->SetDouble("Width", 3.0);
    DoParseAcorn(in, note);
    return note;
}

Node* BrindlewImporter::ParseBunch(std::istream& in, Node* parent, Node* previous) {
    Node* top = MakeItem(parent, previous);
    if (top == nullptr)
        return previous;
    // The bunches open at this point of the text, innermost last: nested bunches come from
    // the file, so they are kept here rather than on the program's stack.
    struct Open {
        Node* bunch;
        // False while the bunch's own fields are read, true between "contains{" and "}". The same
        // word can mean different things in the two states.
        bool inMembers;
        Node* previousMember;
    };
    // For "Bunch[ label( A ) contains{ Acorn[ label( B ) ] } ]" the caller has read "Bunch[". The
    // label names the bunch A, "contains{" turns to members, ParseAcorn reads B with its own "]",
    // "}" turns back, and the last "]" pops the frame and ends the loop.
    std::vector<Open> open{{top, false, nullptr}};
    std::string word;
    while (!open.empty() && in >> word) {
        Open& frame = open.back();
        if (frame.inMembers) {
            if (word == "}") {
                frame.inMembers = false;
            } else if (word == "Acorn[") {
                frame.previousMember = ParseAcorn(in, frame.bunch, frame.previousMember);
            } else if (word == "Bunch[") {
                Node* nested = MakeItem(frame.bunch, frame.previousMember);
                if (nested != nullptr) {
                    // Recorded before the push, because the push may move the vector's elements
                    // and leave frame dangling.
                    frame.previousMember = nested;
                    open.push_back({nested, false, nullptr}); // frame is not used after this
                }
            } else {
                UnknownMember(word);
            }
        } else if (word == "]") {
            open.pop_back();
        } else if (word == "contains{") {
            frame.inMembers = true;
        } else if (word != "BeList") {
            // Any other word of a bunch is passed over by itself.
            ParseField(in, word, frame.bunch);
        }
    }
    return top;
}

Node* BrindlewImporter::ParseSignpost(std::istream& in, Node* parent, Node* previous) {
    if (parent == nullptr)
        return nullptr;
    // As in MakeItem, a previous note that has moved to another parent cannot mark the place, so
    // the parent's youngest son does.
    if (previous != nullptr && previous->Father() != parent)
        previous = parent->YoungestSon();
    Adornment* signpost = Adornment::Create(parent, previous, 0.0, 0.0, true);
    if (signpost == nullptr)
        return nullptr;
    signpost->SetDouble("Height", 1.5);
    signpost->SetDouble("Width", 6.0);
    signpost->SetColor(std::string("transparent"));
    DoParseAcorn(in, signpost);
    return signpost;
}

void BrindlewImporter::DoParseAcorn(std::istream& in, Node* note) {
    std::string word;
    while (in >> word && word != "]") {
        // Skipping to ")" keeps the arguments of an unknown field from being read as fields
        // themselves.
        if (!ParseField(in, word, note))
            SkipTo(in, ")");
    }
}

bool BrindlewImporter::ParseField(std::istream& in, const std::string& word, Node* note) {
    std::string skipped;
    if (word == "id(") {
        // This field is passed over by count, three words, and not by looking for ")".
        for (int i = 0; i < 3 && in >> skipped; ++i) {
        }
    } else if (word == "editor(") {
        SkipTo(in, ")");
    } else if (word == "label(") {
        note->SetName(WordsUpTo(in));
    } else if (word == "url(") {
        std::string url;
        // The address is a single word. ViewInBrowser is set only when one was read, and the word
        // after it is dropped.
        if (in >> url) {
            note->Set("URL", url);
            note->SetBoolean("ViewInBrowser", true);
            in >> skipped;
        }
    } else if (word == "comment(") {
        note->SetText(WordsUpTo(in));
    } else if (word == "at(") {
        std::string x, y;
        in >> x >> y >> skipped;
        // A file position of 128 gives 2.0 and one of 96 gives 1.5, before Node::Grid is applied.
        note->SetDouble("Xpos", Node::Grid(Coordinate(x) / kUnitsPerGrid));
        note->SetDouble("Ypos", Node::Grid(Coordinate(y) / kUnitsPerGrid));
    } else {
        return false;
    }
    return true;
}

void BrindlewImporter::ParsePicture(std::istream& in) {
    // The picture's data: a count of characters, one character, then that many characters
    // that are not white space. A count past the text's end ends the skip there.
    in >> std::ws;
    std::uint64_t count = 0;
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    while (std::isdigit(in.peek())) {
        const unsigned digit = unsigned(in.get() - '0');
        // Stops at the largest value instead of wrapping round to a small count. At
        // 1844674407370955161 a further digit 5 still fits exactly, while a 6 would overflow and
        // gives kMost, which later digits then leave unchanged.
        count = count > (kMost - digit) / 10 ? kMost : count * 10 + digit;
    }
    // Drops the one character between the count and the data.
    in.get();
    // White space is read but not counted: in "4:ab cd )" the count of 4 takes "ab cd", five
    // characters, and leaves ")" for SkipTo.
    for (char c; count > 0 && in.get(c);)
        if (!IsWhite(static_cast<unsigned char>(c)))
            --count;
    // Only failbit is cleared. At the text's end eofbit stays set, so SkipTo and then the loop in
    // ImportText stop at once.
    in.clear(in.rdstate() & ~std::ios::failbit);
    SkipTo(in, ")");
}

void BrindlewImporter::ParseWebFarm(std::istream& in) { SkipTo(in, ")"); }

void BrindlewImporter::SkipTo(std::istream& in, const std::string& word) {
    std::string read;
    // Whole words are compared, so the ")" in "12)" does not end the skip. If the word never
    // comes, the rest of the text is consumed.
    while (in >> read && read != word) {
    }
}

std::string BrindlewImporter::WordsUpTo(std::istream& in) {
    std::string joined, word;
    while (in >> word && word != ")") {
        // Runs of blanks and line breaks shrink to one blank. A word such as "(draft)" is kept,
        // since only a ")" standing alone ends the field.
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

double BrindlewImporter::Coordinate(const std::string& word) {
    // strtod gives 0 for a word that is no number. It also accepts "inf" and "nan" and overflows
    // to infinity, and these become 0 too, so a note's place is finite.
    const double value = std::strtod(word.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

void BrindlewImporter::UnknownMember(const std::string& word) {
    // The old count is tested, so only the first such word is kept however many follow.
    if (mUnknownCount++ == 0)
        mFirstUnknown = word;
}

void BrindlewImporter::TellUnknownMembers() const {
    if (mUnknownCount == 0)
        return;
    warn(kUnknownWordsWarning + std::to_string(mUnknownCount) + kFirstUnknownWord + "\"" +
         mFirstUnknown + "\".");
}
