// The converter's tags, style runs and writing out.

#include "export/markup/HTMLMarkup.h"

#include "export/markup/LinkCluster.h"
#include "foundation/UTF8Text.h"
#include "model/Content.h"
#include "model/Node.h"
#include "model/TextSpan.h"

#include <algorithm>

// Positions throughout the converter are UTF-16 units of mText. The note supplies the text,
// pageNote the page from which URLs are reckoned. Init comes last because it reads mLimit and
// mRuns.
HTMLMarkup::HTMLMarkup(const Node* note, const Node* pageNote, const ExportTemplate* tmpl,
                       long limit)
    : mNote(note), mPageNote(pageNote), mTemplate(tmpl), mLimit(limit),
      mText(UTF8Text::ToUTF16(note->GetText())) {
    // A limit of 0 means the whole text.
    if (mLimit == 0)
        mLimit = long(mText.size());
    const Content* content = note->GetContent();
    const int runs = content->GetStyleCount();
    mRuns.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i)
        mRuns.push_back(content->GetStyle(i));
    Init();
}

// Defined where LinkCluster is a complete type, which the owning pointers in mClusters need to
// delete it.
HTMLMarkup::~HTMLMarkup() = default;

// The order of calls sets the nesting. Styles open in the order added and close in reverse, so
// bold and italic over the same words give "<b><i>" and "</i></b>"; links come later and wrap
// around both.
void HTMLMarkup::Init() {
    if (!mNote->HasText())
        return;
    AddImages();
    AddStyleMarkup(mNote->GetString("HTMLBoldStart"), mNote->GetString("HTMLBoldEnd"), 1);
    AddStyleMarkup(mNote->GetString("HTMLItalicStart"), mNote->GetString("HTMLItalicEnd"), 2);
    AddStyleMarkup(mNote->GetString("HTMLUnderlineStart"), mNote->GetString("HTMLUnderlineEnd"), 4);
    // The other styles have fixed bits; the content supplies the one for strike.
    AddStyleMarkup(mNote->GetString("HTMLStrikeStart"), mNote->GetString("HTMLStrikeEnd"),
                   mNote->GetContent()->GetStrike());
    AddTextLinks();
    // Goes in front of the closing tags already recorded at the limit, so the dots take the style
    // and link of the text they cut.
    if (mLimit < long(mText.size()))
        Add(Tag("...", mLimit, false), false);
    AddParagraphs();
}

// Does not check the limit, so callers clip first. The position must enter mPositions too, since
// ToString visits just the positions found there.
void HTMLMarkup::Record(const Tag& tag, bool front, bool leading) {
    mPositions.insert(tag.GetPosition());
    std::deque<Tag>& tags = (leading ? mLeading : mTrailing)[tag.GetPosition()];
    if (front)
        tags.push_front(tag);
    else
        tags.push_back(tag);
}

void HTMLMarkup::Add(const Tag& tag, bool) {
    if (tag.GetPosition() > mLimit)
        return;
    if (tag.IsOpenTag())
        Record(tag, false, false);
    else
        Record(tag, true, true);
}

// Text placed past the limit is dropped.
void HTMLMarkup::Add(const std::string& text, long position, bool open, bool flag) {
    if (position <= mLimit)
        Add(Tag(text, position, open), flag);
}

// Wraps text tightly: the opening tag trails at its position and the closing tag leads at its own.
// A pair from 2 to 9 with a limit of 5 closes at 5.
void HTMLMarkup::Insert(const Tag& open, const Tag& close) {
    if (open.GetPosition() > mLimit)
        return;
    Tag closing = close;
    closing.SetPosition(std::min(close.GetPosition(), mLimit));
    // A pair that hugs no text would close before it opens: it is left out.
    if (closing.GetPosition() <= open.GetPosition())
        return;
    Record(open, false, false);
    Record(closing, true, true);
}

// The reverse of Insert: the opening tag goes before whatever leads at its position and the
// closing tag after whatever trails so far. An empty pair needs no check, as its tags still come
// out in order.
void HTMLMarkup::Enclose(const Tag& open, const Tag& close) {
    if (open.GetPosition() > mLimit)
        return;
    Tag closing = close;
    closing.SetPosition(std::min(close.GetPosition(), mLimit));
    Record(open, true, true);
    Record(closing, false, false);
}

// Walks the recorded positions in rising order, writing the text up to each and then its leading
// and trailing tags. The note's attributes decide whether the text chunks are filtered; tags are
// written as they are.
std::string HTMLMarkup::ToString() {
    long size = long(mText.size());
    if (mLimit > 0 && mLimit < size)
        size = mLimit;
    const bool quoteAll = mNote->GetBoolean("HTMLQuoteHTML");
    const bool filter = mNote->GetBoolean("HTMLEntities");
    std::string out;
    out.reserve(mText.size() + mText.size() / 4);
    auto write = [&](long from, long to) {
        if (to <= from)
            return;
        const std::string chunk = UTF8(mText, from, to);
        out += filter ? EntityFilter(chunk, false, quoteAll) : chunk;
    };
    long current = 0;
    for (const long p : mPositions) {
        // Tags recorded past the written text (a limit beyond it) close at its end.
        const long at = std::min(p, size);
        if (at > current) {
            write(current, at);
            current = at;
        }
        int skip = 0;
        for (const auto* tags : {&mLeading, &mTrailing}) {
            // Looked up under the recorded p, not the clipped at, since the lists are keyed by p.
            const auto found = tags->find(p);
            if (found == tags->end())
                continue;
            for (const Tag& tag : found->second) {
                out += tag.AsString();
                skip = std::max(skip, tag.Skip());
            }
        }
        // A tag may stand for text it replaces: at 10 with a skip of 1, writing resumes at 11.
        // Taking the maximum keeps a later tag inside a skipped stretch from moving back and
        // writing that text.
        current = std::max(current, std::min(size, at + skip));
    }
    write(current, size);
    return out;
}

// Joins neighbouring runs that share the bit into one pair. With runs starting at 0 plain, 4 bold,
// 9 bold italic and 12 plain, bit 1 gives a single pair from 4 to 12.
void HTMLMarkup::AddStyleMarkup(const std::string& start, const std::string& end, int bit) {
    const Content* content = mNote->GetContent();
    if (content->TextSize() == 0)
        return;
    const long length = long(mText.size());
    bool inStyle = false;
    long runStart = 0;
    for (const ScrpSTElement& run : mRuns) {
        const bool has = (run.face & bit) != 0;
        if (has && !inStyle) {
            inStyle = true;
            runStart = run.start;
        } else if (!has && inStyle) {
            // A run may start past the end of the text, so the stop is clipped before it serves as
            // an index.
            long stop = std::min<long>(run.start, length);
            // A style never spans a paragraph break.
            if (stop > 0 && mText[std::size_t(stop - 1)] == 13)
                --stop;
            Insert(Tag(start, runStart, true), Tag(end, stop, false));
            inStyle = false;
        }
    }
    // A style still on after the last run has no run to end it and closes at the end of the text.
    if (inStyle)
        Insert(Tag(start, runStart, true), Tag(end, length, false));
}

// Takes its ranges from spans instead of runs; Insert clips them at the limit and leaves out empty
// ones.
void HTMLMarkup::AddStyleMarkup(const std::string& start, const std::string& end,
                                const std::vector<TextSpan>& spans) {
    for (const TextSpan& span : spans)
        Insert(Tag(start, span.Start(), true), Tag(end, span.End(), false));
}
