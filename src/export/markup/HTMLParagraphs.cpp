// The converter's paragraphs: preformatted blocks, raw markup and template code left alone,
// list trees, headings by text size, and paragraph or line-break markup for prose.

#include "export/markup/HTMLMarkup.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Node.h"

#include <algorithm>

namespace {

bool IsSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsBlank(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsAlpha(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool EndsWith(const std::u16string& text, const char* tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    return text.size() >= n && std::equal(text.end() - long(n), text.end(), tail);
}

} // namespace

// A null character ends the text, so a paragraph with nothing but whitespace before one counts as
// empty, whatever follows it.
bool HTMLMarkup::Paragraph::HasText() const {
    for (const char16_t c : mText) {
        if (c == 0)
            return false;
        if (!IsSpace(c))
            return true;
    }
    return false;
}

bool HTMLMarkup::Paragraph::IsHTMLMarkup() const {
    const auto first = std::find_if_not(mText.begin(), mText.end(), IsBlank);
    if (first == mText.end() || *first != '<')
        return false;
    const auto last = std::find_if_not(mText.rbegin(), mText.rend(), IsBlank);
    return *last == '>';
}

// The length test comes first because it guards the fixed indexes. "^do(x)" and "^do(x)^" both
// match, while "^do" is too short.
bool HTMLMarkup::Paragraph::IsMacro() const {
    return mText.size() > 3 && mText[0] == '^' && mText[1] == 'd' && mText[2] == 'o' &&
           (mText.back() == ')' || EndsWith(mText, ")^"));
}

bool HTMLMarkup::Paragraph::IsMarkup() const {
    return mText.size() > 3 && mText[0] == '^' && IsAlpha(mText[1]) &&
           (EndsWith(mText, ")^") || mText.back() == '^');
}

// The level is counted once and kept, -1 meaning not yet counted, so copies made afterwards carry
// it along. "**x" gives 2.
int HTMLMarkup::Paragraph::ListLevel(const HTMLMarkup* markup) {
    if (mLevel >= 0)
        return mLevel;
    mLevel = 0;
    if (!markup->ListsAreEnabled())
        return mLevel;
    while (std::size_t(mLevel) < mText.size() && IsListCharacter(mText[std::size_t(mLevel)]))
        ++mLevel;
    // Only the low byte is kept: a bullet, 0x2022, becomes 0x22, which is not "#" and so leads to
    // an unordered list.
    if (mLevel > 0)
        mListCharacter = char(mText[0] & 0xFF);
    return mLevel;
}

// Walks down through last items and nested lists to a paragraph at least as deep as the line. With
// levels 1, 2, 2, 1, the second line becomes the head's nested list, the third an item of that
// list, and the fourth an item of the head.
void HTMLMarkup::Paragraph::AddList(Paragraph& p, HTMLMarkup* markup) {
    const int level = p.ListLevel(markup);
    Paragraph* node = this;
    for (int depth = 0;; ++depth) {
        // Past the deepest nesting the line continues the list where the walk stands.
        if (level <= node->ListLevel(markup) || depth >= kListDepthLimit) {
            node->mItems.push_back(p);
            return;
        }
        // The last item is tried first because deeper lines belong under it, not under the head. A
        // nested list starts only when both vectors are empty, so mNested holds at most one
        // paragraph.
        if (!node->mItems.empty())
            node = &node->mItems.back();
        else if (!node->mNested.empty())
            node = &node->mNested.front();
        else {
            node->mNested.push_back(p);
            return;
        }
    }
}

// Takes the same turns as AddList, so it arrives at the line added last, which closes the list.
long HTMLMarkup::Paragraph::EndOfList() const {
    const Paragraph* node = this;
    while (true) {
        if (!node->mItems.empty())
            node = &node->mItems.back();
        else if (!node->mNested.empty())
            node = &node->mNested.front();
        else
            return node->mEnd;
    }
}

// Records from the inside out, since Enclose wraps what was recorded before: an inner list
// precedes the item that holds it, and the list's own tags come last. Reordering these calls would
// misnest the HTML.
void HTMLMarkup::Paragraph::ListMarkup(HTMLMarkup* markup) {
    const int level = ListLevel(markup);
    if (mNested.empty()) {
        markup->AddListItem(mStart, mEnd, level);
    } else {
        mNested.front().ListMarkup(markup);
        markup->AddListItem(mStart, mNested.front().EndOfList(), level);
    }
    for (Paragraph& item : mItems) {
        if (!item.mNested.empty())
            item.mNested.front().ListMarkup(markup);
        markup->AddListItem(item.mStart, item.EndOfList(), level);
    }
    markup->AddList(mStart, EndOfList(), mListCharacter);
}

bool HTMLMarkup::Paragraph::ParagraphMarkup(HTMLMarkup* markup, int index) {
    // Mixed sizes come back as 0 and so make no heading. With a note text size of 12, 13 is
    // ordinary text, 14 and 15 make h3, 16 and 17 h2, and 18 or more h1.
    const long size = markup->ConstantTextSize(mStart, mEnd);
    const long d = size - markup->GetNode()->TextFontSize();
    const char* heading = nullptr;
    if (d < 2) {
        if (markup->IsProse()) {
            markup->AddParagraphMarkup(*this, index);
            return true;
        }
        markup->Add("<br>", mEnd, true);
        return false;
    }
    heading = d < 4 ? "h3" : (d < 6 ? "h2" : "h1");
    markup->Enclose(Tag(std::string("<") + heading + ">", mStart, true),
                    Tag(std::string("</") + heading + ">", mEnd, false));
    return false;
}

bool HTMLMarkup::Paragraph::Add(HTMLMarkup* markup, int index) {
    // These paragraphs get no markup here and use up no index, so the numbering counts prose
    // alone.
    if (!HasText() || mKind != kOrdinary || IsHTMLMarkup() || IsMacro() || IsMarkup())
        return false;
    if (ListLevel(markup) == 0)
        return ParagraphMarkup(markup, index);
    ListMarkup(markup);
    return false;
}

std::u16string::const_iterator HTMLMarkup::EatWhitespace(std::u16string::const_iterator at,
                                                         std::u16string::const_iterator end) const {
    while (at != end && IsSpace(*at))
        ++at;
    return at;
}

// Ordinary paragraphs end at a carriage return (13) or where a pre element begins. "a\r\rb" yields
// the ranges 0 to 1 and 3 to 4: the whitespace between is skipped and leaves no empty paragraph.
std::vector<HTMLMarkup::Paragraph> HTMLMarkup::FindParagraphs() const {
    std::vector<Paragraph> paragraphs;
    TagState pre("<pre", "</pre");
    const auto begin = mText.begin();
    const auto end = mText.end();
    auto start = begin;
    auto cursor = begin;
    auto record = [&](std::u16string::const_iterator from, std::u16string::const_iterator to,
                      int kind) {
        paragraphs.emplace_back(long(from - begin), long(to - begin), std::u16string(from, to),
                                kind);
    };
    while (start != end && cursor != end) {
        while (true) {
            pre.Scan(cursor, end);
            if (*cursor == 13 || pre.GetState() != TagState::kOutside)
                break;
            if (++cursor == end)
                break;
        }
        if (start < cursor) {
            record(start, cursor, Paragraph::kOrdinary);
            start = cursor;
        }
        if (pre.GetState() != TagState::kOutside) {
            const auto e = pre.EndOfTag(cursor, end);
            record(cursor, e, Paragraph::kPreformatted);
            cursor = e;
        }
        cursor = EatWhitespace(cursor, end);
        start = cursor;
    }
    return paragraphs;
}

std::vector<HTMLMarkup::Paragraph>
HTMLMarkup::AssembleParagraphs(const std::vector<Paragraph>& paragraphs) {
    std::vector<Paragraph> result;
    for (const Paragraph& p : paragraphs) {
        Paragraph next = p;
        // Just the last result is looked at, so list lines join one tree while they follow one
        // another, and an ordinary paragraph in between makes the next list line a new head.
        if (!result.empty() && next.ListLevel(this) > 0 && result.back().ListLevel(this) > 0)
            result.back().AddList(next, this);
        else
            result.push_back(std::move(next));
    }
    return result;
}

void HTMLMarkup::AddParagraphs() {
    std::vector<Paragraph> paragraphs = AssembleParagraphs(FindParagraphs());
    int index = 0;
    for (Paragraph& p : paragraphs)
        if (p.Add(this, index))
            ++index;
    // Recorded after the paragraphs so that these strings enclose all of their markup.
    const std::string before = mNote->GetString("HTMLExportBefore");
    const std::string after = mNote->GetString("HTMLExportAfter");
    if (!before.empty() || !after.empty())
        Enclose(Tag(before, 0, true), Tag(after, mLimit, false));
}

void HTMLMarkup::AddParagraphMarkup(const Paragraph& paragraph, int index) {
    if (paragraph.Start() >= mLimit)
        return;
    const long end = std::min(paragraph.End(), mLimit);
    const long start = paragraph.Start();
    // FindParagraphs has skipped the whitespace between paragraphs, so the character before the
    // start tells how the line was indented. In "a\r\tb" the b starts at 3 and the tab at 2
    // decides. Characters from 0x80 up are passed as 0.
    char16_t deciding = mText[std::size_t(start)];
    if (start > 0 && !IsSpace(deciding))
        deciding = mText[std::size_t(start - 1)];
    const char c = char(deciding < 0x80 ? deciding : 0);
    Enclose(Tag(mNote->OpenParagraphMarkup(index, c), start, true),
            Tag(mNote->CloseParagraphMarkup(index, c), end, false));
}

bool HTMLMarkup::IsProse() const {
    const Hypertext* document = mNote->GetHypertext();
    const Prefs* prefs = document ? document->GetPreferences() : nullptr;
    return prefs == nullptr || prefs->mHTMLParagraphStyle == 1;
}

// With both strings empty, ListLevel stays 0 and lines that begin with "*" are handled like other
// text.
bool HTMLMarkup::ListsAreEnabled() const {
    return !mNote->GetString("HTMLListItemStart").empty() ||
           !mNote->GetString("HTMLListItemEnd").empty();
}

void HTMLMarkup::AddList(long start, long end, char listCharacter) {
    if (start >= mLimit)
        return;
    const bool ordered = listCharacter == '#';
    Enclose(Tag(mNote->GetString(ordered ? "HTMLOrderedListStart" : "HTMLListStart"), start, true),
            Tag(mNote->GetString(ordered ? "HTMLOrderedListEnd" : "HTMLListEnd"),
                std::min(end, mLimit), false));
}

void HTMLMarkup::AddListItem(long start, long end, int level) {
    if (start >= mLimit)
        return;
    Tag opening(mNote->GetString("HTMLListItemStart"), start, true);
    // The item's tag replaces the list characters: "**x" at level 2 loses both asterisks.
    opening.Skip(level);
    Enclose(opening, Tag(mNote->GetString("HTMLListItemEnd"), std::min(end, mLimit), false));
}

long HTMLMarkup::ConstantTextSize(long start, long end) const {
    if (mNote->GetContent()->TextSize() == 0)
        return 0;
    // The run in force at start, then those that start inside the range.
    auto run = std::upper_bound(mRuns.begin(), mRuns.end(), start,
                                [](long at, const ScrpSTElement& r) { return at < r.start; });
    // The search needs the runs sorted by start. With runs at 0 (size 12) and 10 (size 18), the
    // range 10 to 20 gives 18, while 5 to 20 meets both sizes and gives 0.
    long size = run == mRuns.begin() ? 0 : std::prev(run)->size;
    for (; run != mRuns.end() && run->start < end; ++run) {
        if (size == 0)
            size = run->size;
        else if (run->size != size)
            return 0;
    }
    return size;
}
