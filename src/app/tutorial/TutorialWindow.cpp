/*
 * Shows one tutorial text at a time and reports its controls to the tutorial that owns it. Create
 * is the way in: it builds the window from its resource, connects it to the tutorial and puts in a
 * first blank text. Tell then does each change of text in a fixed order: reshape the string,
 * replace the old text, then lay style and ruler over the whole. The text pane is looked up once
 * in FinishCreateSelf, and Tell and the two Default methods raise when it was not found.
 */
#include "app/tutorial/TutorialWindow.h"

#include "app/tutorial/Tutorial.h"
#include "platform/UReanimator.h"
#include "text/WTextView.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/TextUnits.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <memory>

namespace {

constexpr SInt32 kPoint = 1 << 16; // a ruler's 16.16 fixed-point point
constexpr const char* kWhiteSpace = " \t\r\n";
// Stands for a paragraph break while the other line breaks are joined.
constexpr const char* kPlaceholder = "\xE2\x80\xA2";

} // namespace

TutorialWindow::TutorialWindow(ResIDT windowID, const std::string& title, Rect globalBounds,
                               LCommander* superCommander)
    : LWindow(windowID, title, globalBounds, superCommander), EPane(this) {}

// The member is cleared before Close is called, so code reached from there finds no tutorial
// through this window.
TutorialWindow::~TutorialWindow() {
    SetSuperCommander(nullptr);
    if (Tutorial* tutorial = mTutorial) {
        mTutorial = nullptr;
        tutorial->Close(this);
    }
}

void TutorialWindow::Register() {
    // The static's initializer runs once, so repeated calls from Create register the class a
    // single time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<TutorialWindow>(r.id, r.title, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
    WTextView::RegisterClass();
}

TutorialWindow* TutorialWindow::Create(ResIDT id, Tutorial* tutorial) {
    Register();
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(id, tutorial);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // A resource may name another window class. The cast then gives null and this raises while the
    // unique_ptr still owns the window, which is destroyed on the way out.
    auto* made = ThrowIfNil_(dynamic_cast<TutorialWindow*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    UReanimator::LinkListenerToBroadcasters(tutorial, made);
    made->mTutorial = tutorial;
    // Paragraphs leaves a text of only white space alone, so the pane really holds one space, and
    // style and ruler have a character to apply to.
    made->Tell(" ");
    made->Show();
    return made;
}

void TutorialWindow::FinishCreateSelf() { mText = Get<WTextView>(kTextPane); }

std::string TutorialWindow::Paragraphs(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos)
        return text;
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    std::string shown = text.substr(first, last - first + 1);
    static const boost::regex blankLine("\n\n", boost::regex::perl);
    static const boost::regex lineBreak("\n *", boost::regex::perl);
    static const boost::regex placeholder(kPlaceholder, boost::regex::perl);
    // The order matters: paragraph breaks are hidden behind the placeholder first, or the next
    // step would turn them into spaces too. "a\n\nb\n  c" becomes "a•b\n  c", then "a•b c", and
    // last "a\rb c".
    shown = boost::regex_replace(shown, blankLine, kPlaceholder);
    shown = boost::regex_replace(shown, lineBreak, " ");
    return boost::regex_replace(shown, placeholder, "\r");
}

void TutorialWindow::Tell(const std::string& text) {
    ThrowIfNil_(mText);
    // The pane is read-only for the user, so the feature is cleared here before the text is
    // replaced.
    StFeatureFlag editable(toolbox::text::weFReadOnly, kWEFeatureClear, mText);
    const std::string shown = Paragraphs(text);
    // The whole old text goes, however long it was.
    const SInt32 end = std::max(kReplacedRange, mText->GetTextLength());
    mText->SetTextSelection(0, end);
    mText->Put(0, end, shown.data(), SInt32(shown.size()), toolbox::text::kEncodingUnknown, 0, 0,
               nullptr, nullptr);
    DefaultStyle();
    DefaultRuler();
    // DefaultStyle and DefaultRuler leave the whole text selected; this puts the selection back to
    // an empty one at the start.
    mText->SetTextSelection(0, 0);
}

void TutorialWindow::EnableNextButton(bool on) {
    EPane::Enable(kNextButton, on);
    // Refresh only marks the area for redrawing. UpdatePort draws it now and the flush brings it
    // to the screen, without waiting for the event loop.
    Refresh();
    UpdatePort();
    FlushPortBuffer();
}

void TutorialWindow::DefaultStyle() {
    ThrowIfNil_(mText);
    mText->SetTextSelection(0, mText->GetTextLength());
    TextStyle style;
    style.tsFont = toolbox::FontCatalog::kApplicationFont;
    style.tsFace = 0;
    style.tsSize = kTextSize;
    mText->SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize, style);
}

void TutorialWindow::DefaultRuler() {
    ThrowIfNil_(mText);
    mText->SetTextSelection(0, mText->GetTextLength());
    WERuler ruler;
    // Rulers count in 16.16 fixed point, so 12 points are stored as 12 * 65536 = 786432.
    ruler.leftIndent = kIndent * kPoint;
    ruler.rightIndent = kIndent * kPoint;
    ruler.firstLineIndent = 0;
    ruler.spaceBefore = kSpaceBefore * kPoint;
    ruler.spaceAfter = 0;
    mText->SetRuler(kWTextLeftIndent | kWTextRightIndent | kWTextFirstLineIndent |
                        kWTextSpaceBefore | kWTextSpaceAfter,
                    ruler);
}
