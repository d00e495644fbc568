/*
 * Draws a word cloud and answers hovering, clicks and copying. A draw computes the words if none
 * are held; DrawCloud then tries sizes by calling Prepare, which rebuilds mLines from mWords each
 * time, and DoDraw paints the last layout. That layout stays in mLines, where WordAt looks up the
 * pointer's position and CopyText reads the words. mHovered points into mLines, so code that
 * rebuilds or clears the lines has to reset it.
 */
#include "windows/secondary/CloudPane.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "language/Lynx.h"
#include "language/WordList.h"
#include "model/Node.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/text/ScrapCodec.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/secondary/CloudView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFontSize = 14;
// The view kind under which CTextFind registers its makers.
constexpr int kFindKind = 7;

// Style elements hold the run's size also as its line height and ascent.
void SizeAsLineHeight(std::string& styles) {
    constexpr std::size_t kElement = 20;
    // Elements follow a two-byte count. In each, the size's bytes at 12 and 13 are copied to 4 and
    // 5 and to 6 and 7, which keeps their order; an incomplete element at the end is left alone.
    for (std::size_t at = 2; at + kElement <= styles.size(); at += kElement) {
        const char high = styles[at + 12], low = styles[at + 13];
        styles[at + 4] = high;
        styles[at + 5] = low;
        styles[at + 6] = high;
        styles[at + 7] = low;
    }
}

} // namespace

CloudPane::CloudPane(PaneIDT paneID, Rect frame) : LView(paneID, frame) {}

CloudPane::~CloudPane() = default;

void CloudPane::Install(LBroadcaster* broadcaster, Hypertext* hypertext, HypertextView* viewer) {
    mHypertext = hypertext;
    mViewer = viewer;
    // The test keeps a second Install on the same broadcaster from adding the pane twice.
    if (broadcaster && !broadcaster->HasListener(this))
        broadcaster->AddListener(this);
}

void CloudPane::SetViewer(HypertextView* viewer) { mViewer = viewer; }

void CloudPane::For(const NodeVector&) {}

void CloudPane::ForgetWords() {
    mWords.clear();
    mLines.clear();
    mHovered = nullptr;
}

HypertextView* CloudPane::RequireViewer() const { return ThrowIfNil_(mViewer); }

WordList CloudPane::StopList() const {
    if (const auto* view = dynamic_cast<const CloudView*>(mViewer))
        return view->StopList();
    return WordList();
}

std::vector<WordRecord> CloudPane::CommonWordsOf(const std::vector<const Node*>& notes) const {
    std::vector<const Lynx*> profiles;
    profiles.reserve(notes.size());
    for (const Node* note : notes)
        if (const Lynx* profile = note ? note->GetLynx() : nullptr)
            profiles.push_back(profile);
    if (profiles.empty())
        return {};
    // The sum keeps its words in the notes' own table, so that adding needs no translation.
    Lynx sum(profiles.front()->Table());
    sum.Add(profiles);
    return sum.CommonWords(kWordLimit);
}

void CloudPane::DoStopList(std::vector<WordRecord>& words, const WordList& stop) const {
    std::erase_if(words, [&stop](const WordRecord& w) { return stop.Has(w.mWord); });
}

SFont CloudPane::ChooseFont(const Node* note) const {
    SFont font;
    if (note) {
        font = SFont(static_cast<unsigned long>(note->NameFont()));
    } else if (const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr) {
        if (!prefs->mMapFont.empty())
            font = SFont(prefs->mMapFont);
    }
    // With no note and no map font the default SFont is used, also at this size.
    font.Size(kFontSize);
    return font;
}

int CloudPane::MeasureWord(DC* dc, const std::string& text, SFont& font, int size) const {
    const UnicodeString unicode(text, true);
    // A context that cannot measure counts as none.
    if (dc && dc->GetCG()) {
        font.Use(dc, size);
        return SRect().Measure(dc, unicode);
    }
    font.Use(size);
    return font.NeededWidth(unicode);
}

int CloudPane::Prepare(DC* dc, SFont& font, int small, int large) {
    mLines.clear();
    // The hovered word went with the lines that held it, so the pointer must go too.
    mHovered = nullptr;
    if (mWords.empty())
        return 0;
    const auto [fewest, most] = std::minmax_element(
        mWords.begin(), mWords.end(),
        [](const WordRecord& a, const WordRecord& b) { return a.mCount < b.mCount; });
    const double low = std::sqrt(double(fewest->mCount));
    // Counts from 1 to 16 with small 9 and large 36 give r = 27 / 3.1, about 8.7: count 1 gets
    // size 9, count 4 gets 17 and count 16 gets 35. The 0.1 keeps the divisor above zero when all
    // counts are equal, and each word then gets the small size.
    const double r = double(large - small) / (std::sqrt(double(most->mCount)) + 0.1 - low);
    Rect frame;
    CalcLocalFrameRect(frame);
    int x = frame.left;
    CloudLine line;
    for (const WordRecord& record : mWords) {
        const std::string text = WordText(record);
        const auto size = std::int32_t(small + r * (std::sqrt(double(record.mCount)) - low));
        // Sizes up to 8 are not measured; such a word stays in its line with width 0 and adds no
        // gap, so it takes no room.
        const int width = size <= 8 ? 0 : MeasureWord(dc, text, font, int(size));
        // A first word wider than the pane closes a line that is still empty; that line has height
        // 0, and the word starts the next one.
        if (x + width > frame.right) {
            mLines.push_back(line);
            line = CloudLine();
            x = frame.left;
        }
        line.Append(CloudWord(text, font, size, width, x));
        x += width;
        if (width != 0)
            x += small;
    }
    if (!line.empty())
        mLines.push_back(line);
    // Layout sets the bottoms, so it must run before the height is read.
    Layout();
    return mLines.empty() ? 0 : mLines.back().Bottom() - frame.top;
}

void CloudPane::Layout() {
    Rect frame;
    CalcLocalFrameRect(frame);
    int y = frame.top;
    for (CloudLine& line : mLines) {
        const int height = line.LineHeight();
        line.SetPosition(y, y + height);
        y += height;
    }
}

void CloudPane::DrawCloud(DC* dc, const Node* note) {
    if (mWords.empty())
        return;
    SFont font = ChooseFont(note);
    Rect frame;
    CalcLocalFrameRect(frame);
    const int available = frame.bottom - frame.top;
    int s = kStartSize, u = 72, l = 9;
    for (;;) {
        // The smallest size is a quarter of the largest: 36 gives 9 to 36, while 32 gives 8 to 32
        // and leaves the rarest words undrawn.
        const int height = Prepare(dc, font, s / 4, s);
        if (height + l < available) {
            // In the first round (72 + 1) / 2 is 36 and equals s, so a cloud with more than 9 to
            // spare is drawn at 36.
            const int t = (u + 1) / 2;
            if (t == s || u <= 1)
                break;
            s = t;
            l = 1;
            continue;
        }
        if (height <= available && height + l > available)
            break;
        u -= 2;
        const int t = (l + u) / 2;
        // Each exit comes before s changes, so mLines still holds the layout for the current s,
        // which DoDraw paints.
        if (t == s || l >= u)
            break;
        s = t;
    }
    DoDraw(dc);
}

void CloudPane::DoDraw(DC* dc) {
    for (CloudLine& line : mLines)
        line.Draw(dc);
}

const std::vector<WordRecord>& CloudPane::Computed() {
    // An empty mWords also means not yet computed, so a scope that finds no words is asked again
    // at each call.
    if (mWords.empty())
        mWords = ComputeWords();
    return mWords;
}

void CloudPane::DrawOn(DC* dc) {
    Rect frame;
    CalcLocalFrameRect(frame);
    SRect(frame).Erase(dc);
    Computed();
    DrawCloud(dc, FontNote());
}

void CloudPane::DrawSelf() {
    QuartzDC dc(this);
    if (dc.GetCG() == nullptr)
        return;
    DrawOn(&dc);
}

// The pointer is good until the next Prepare or ForgetWords replaces the lines.
CloudWord* CloudPane::WordAt(const SPoint& local) {
    for (CloudLine& line : mLines)
        if (CloudWord* word = line.HitBy(local))
            return word;
    return nullptr;
}

void CloudPane::HoverAt(DC* dc, const SPoint& local) {
    CloudWord* word = WordAt(local);
    // Moves within one word, or over empty space, repaint nothing.
    if (word == mHovered)
        return;
    if (mHovered)
        mHovered->MouseExit(dc);
    mHovered = word;
    if (mHovered)
        mHovered->MouseEnter(dc);
}

void CloudPane::MouseEnter(Point portPoint, const EventRecord& event) {
    MouseWithin(portPoint, event);
}

void CloudPane::MouseWithin(Point portPoint, const EventRecord&) {
    PortToLocalPoint(portPoint);
    QuartzDC dc(this);
    HoverAt(dc.GetCG() ? &dc : nullptr, SPoint(portPoint));
}

void CloudPane::MouseLeave() {
    if (!mHovered)
        return;
    QuartzDC dc(this);
    mHovered->MouseExit(dc.GetCG() ? &dc : nullptr);
    mHovered = nullptr;
}

void CloudPane::ClickSelf(const SMouseDownEvent& event) { ClickAt(SPoint(event.whereLocal)); }

void CloudPane::ClickAt(const SPoint& local) {
    if (mHypertext == nullptr)
        return;
    const CloudWord* word = WordAt(local);
    if (word == nullptr)
        return;
    Node* first = mHypertext->FirstNode();
    HypertextView* find = nullptr;
    // An existing find view is asked for first; the factory is called only when there is none.
    if (Views* views = mHypertext->ViewMaker())
        find = views->ViewFor(kFindKind, first);
    if (find == nullptr)
        find = mHypertext->ViewFactory(kFindKind, first);
    // The word's own text may go as the find window opens and the cloud is drawn again.
    const std::string text = word->Text();
    if (find)
        find->SearchFor(text);
}

void CloudPane::CopyText() {
    std::string macRoman, utf8;
    toolbox::text::TextFragment styles;
    toolbox::text::CharStyle style;
    const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr;
    SFont textFont = prefs && !prefs->mTextFont.empty() ? SFont(prefs->mTextFont) : SFont();
    style.font = SInt16(textFont.FontNumber());
    style.color = RGBColor{0, 0, 0};
    // Below any size a word gets, so the first word starts a run.
    std::int32_t previous = -1;
    for (const CloudLine& line : mLines)
        for (const CloudWord& word : line.Words()) {
            if (word.Size() != previous) {
                style.size = SInt32(word.Size()) << 16;
                // The offset counts the Mac Roman bytes so far, so it is taken before the word is
                // added: "apple" and "pear" at 18 and "zebra" at 30 give runs at 0 and 11.
                styles.styles.push_back({SInt32(macRoman.size()), style});
                previous = word.Size();
            }
            macRoman += UnicodeString::MacRomanFromUTF8(word.Text()) + ' ';
            utf8 += word.Text() + ' ';
        }
    std::string styl = toolbox::text::ScrapCodec::WriteStyles(styles);
    SizeAsLineHeight(styl);
    Clipboard clipboard;
    clipboard.Clear();
    clipboard.Add(kTextFlavor, macRoman);
    clipboard.Add(kStyleFlavor, styl);
    clipboard.Add(kUTF8Flavor, utf8);
}

void CloudPane::Show() {
    if (LView* super = GetSuperView()) {
        Rect frame;
        super->CalcPortFrameRect(frame);
        ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top));
    }
    // Forgotten before the view shows, so the next draw computes the words and lays them out for
    // the new frame.
    ForgetWords();
    LView::Show();
}
