/*
 * Shows a short help text in a balloon while the mouse rests on a pane. The host's mouse messages
 * reach Execute and go on to ExecuteSelf, which uses two tick times, one for showing and one for
 * hiding, to decide when to act. CalcHintFrame must run before DrawHint, because it sets both the
 * frame to draw and the time to hide. The settings and the pointer to the current hint are static
 * and so shared by all hints. An attachment can be built from a text, a string list entry or a
 * stream.
 */
#include "views/LHintAttachment.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

bool LHintAttachment::sViewHints = true;
bool LHintAttachment::sTimesOut = true;
// In ticks of about a sixtieth of a second, so 150 is roughly two and a half seconds.
UInt32 LHintAttachment::sTimeOutValue = 150;
bool LHintAttachment::sUse3DEffects = true;
// Black for both this and the text colour means that no colours were chosen, and DrawHint then
// picks its own fill.
RGBColor LHintAttachment::sHintBGColor{0, 0, 0};
RGBColor LHintAttachment::sHintFGColor{0, 0, 0};
SInt16 LHintAttachment::sHintPosition = 0;
SInt16 LHintAttachment::sTextTraitsID = 135;
SInt16 LHintAttachment::sJustification = 1;
// A plain pointer that owns nothing; the destructor clears it so that it can't outlive its hint.
LHintAttachment* LHintAttachment::sCurrentHint = nullptr;

namespace {

constexpr char kReturn = '\r';
constexpr SInt16 kMouseGap = 18;
constexpr SInt16 kEdge = 2;

bool IsBlack(const RGBColor& c) { return c.red == 0 && c.green == 0 && c.blue == 0; }

// The text's lines, each with the Return that ends it.
std::vector<std::string> Lines(const std::string& text) {
    // "ab\rcd" gives "ab\r" and "cd", and a final Return adds no extra line. An empty text gives
    // one empty line, so the height is never zero lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(kReturn, start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// The application is in front while one of its windows is active.
bool IsFrontProcess() { return LWindow::GetActiveWindow() != nullptr; }

} // namespace

void LHintAttachment::RegisterClass() {
    // A local static is initialised once, so calling this again does not register the class a
    // second time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterAttachment(
            class_ID, [](const toolbox::AttachmentResource& r) -> std::unique_ptr<LAttachment> {
                auto setting = [&r](const char* key) {
                    const auto it = r.settings.find(key);
                    return it == r.settings.end() ? std::string() : it->second;
                };
                // A text setting wins over a string list. Missing list settings read as empty
                // strings, which atoi turns into 0.
                if (const std::string text = setting("text"); !text.empty())
                    return std::make_unique<LHintAttachment>(text);
                return std::make_unique<LHintAttachment>(
                    ResIDT(std::atoi(setting("list").c_str())),
                    SInt16(std::atoi(setting("index").c_str())));
            });
        return true;
    }();
    (void)registered;
}

namespace {
// Runs the registration during static initialisation, without any explicit call.
[[maybe_unused]] const bool sHintRegistered = (LHintAttachment::RegisterClass(), true);
} // namespace

LHintAttachment::LHintAttachment(const std::string& text)
    : LAttachment(msg_AnyMessage, true), mText(text.substr(0, kMaxText)) {}

LHintAttachment::LHintAttachment(ResIDT stringList, SInt16 index)
    : LHintAttachment(toolbox::ResourceStore::Get().GetIndString(stringList, index)) {}

LHintAttachment::~LHintAttachment() {
    if (sCurrentHint == this) {
        toolbox::Display::Get().HideBalloon();
        sCurrentHint = nullptr;
    }
}

// Reads a length byte, the text, two big-endian 16-bit numbers and 28 bytes that are dropped, so
// the stream ends up past the whole record whichever form is used. The numbers matter only when
// the text is empty: bytes 1 and 2 give list 258. The caller owns the new object.
LHintAttachment* LHintAttachment::CreateHintAttachmentStream(LStream* stream) {
    UInt8 length = 0;
    stream->ReadBlock(&length, 1);
    std::string text(length, '\0');
    if (length > 0)
        stream->ReadBlock(text.data(), length);
    UInt8 ids[4] = {};
    stream->ReadBlock(ids, 4);
    UInt8 unused[28];
    stream->ReadBlock(unused, 28);
    if (length > 0)
        return new LHintAttachment(text);
    return new LHintAttachment(ResIDT((ids[0] << 8) | ids[1]), SInt16((ids[2] << 8) | ids[3]));
}

void LHintAttachment::SetOwnerHost(LAttachable* host) {
    LAttachment::SetOwnerHost(host);
    // Null if the host is not a pane, and ExecuteSelf then ignores every message.
    mPane = dynamic_cast<LPane*>(host);
}

bool LHintAttachment::Execute(MessageT message, void* ioParam) {
    switch (message) {
    case msg_MouseEntered:
    case msg_MouseWithin:
    case msg_MouseLeft:
    case msg_Click:
    case msg_KeyPress:
        // The host's own handling depends on GetExecuteHost for these five messages; for others
        // the answer is always true.
        ExecuteSelf(message, ioParam);
        return GetExecuteHost();
    default:
        return true;
    }
}

void LHintAttachment::ExecuteSelf(MessageT message, void*) {
    if (!mPane || !sViewHints)
        return;
    // With no active window, whichever hint is showing is removed, even if it belongs to another
    // pane, and no new one is timed.
    if (!IsFrontProcess()) {
        if (sCurrentHint) {
            sCurrentHint->WipeHint();
            if (LWindow* window = mPane->GetHostWindow())
                window->Refresh();
        }
        return;
    }
    const UInt32 now = TickCount();
    switch (message) {
    case msg_MouseEntered:
        mShowTime = now + kShowDelay;
        break;
    case msg_MouseWithin:
        // The frame calculation also sets the hide time, which the test below reads in this same
        // pass. Marking the show time as done keeps later messages from drawing the hint again.
        if (now >= mShowTime) {
            CalcHintFrame();
            DrawHint();
            sCurrentHint = this;
            mShowTime = kDone;
        }
        if (sTimesOut && now >= mHideTime) {
            WipeHint();
            mShowTime = kDone; // not again before the mouse leaves and comes back
        }
        break;
    case msg_MouseLeft:
    case msg_Click:
        WipeHint();
        mHideTime = kNever;
        sCurrentHint = nullptr;
        break;
    default:
        break;
    }
}

void LHintAttachment::FocusOnWindow() {
    if (LWindow* window = mPane ? mPane->GetHostWindow() : nullptr)
        window->FocusDraw();
}

void LHintAttachment::CalcHintFrame() {
    if (!mPane || !sViewHints)
        return;
    LWindow* window = mPane->GetHostWindow();
    if (!window)
        return;
    // Restores the previous port on every way out, since measuring needs this window's port and
    // font.
    StGrafPortSaver savePort;
    FocusOnWindow();
    mHideTime = sTimesOut ? TickCount() + sTimeOutValue : kNever;
    // Must precede the measuring calls, which use the port's current font.
    UTextTraits::SetPortTextTraits(sTextTraitsID);
    FontInfo font;
    GetFontInfo(&font);
    const SInt16 lineHeight = SInt16(font.ascent + font.descent + font.leading);

    const std::vector<std::string> lines = Lines(mText);
    SInt16 widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, TextWidth(line.data(), 0, SInt16(line.size())));
    // The width is rounded up to an even number: a widest line of 50 gives 51, then 52, and a box
    // 56 wide.
    SInt16 width = SInt16(widest + 1);
    width = SInt16(width + (width & 1));
    const SInt16 height = SInt16(lineHeight * SInt16(lines.size()));
    const SInt16 boxWidth = SInt16(width + 4), boxHeight = SInt16(height + 4);

    Rect pane;
    mPane->CalcPortFrameRect(pane);
    const SInt16 centre = SInt16(pane.left + (pane.right - pane.left) / 2);
    SInt16 top = 0, left = 0;
    switch (sHintPosition) {
    case 1: // above
        top = SInt16(pane.top - 2 - boxHeight);
        left = SInt16(centre - boxWidth / 2);
        break;
    case 2: // to the left
        top = SInt16(pane.top + boxHeight / 2);
        left = SInt16(pane.left - 2 - boxWidth);
        break;
    case 3: // below
        top = SInt16(pane.bottom + 2);
        left = SInt16(centre - boxWidth / 2);
        break;
    case 4: // to the right
        top = SInt16(pane.top + boxHeight / 2);
        left = SInt16(pane.right + 2);
        break;
    default: { // at the mouse
        Point mouse = toolbox::Display::Get().MouseLocation();
        mPane->GlobalToPortPoint(mouse);
        top = SInt16(mouse.v + kMouseGap);
        left = mouse.h;
    }
    }
    Rect frame{top, left, SInt16(top + boxHeight), SInt16(left + boxWidth)};

    // Inside the window's top view, 2 pixels in.
    const Rect bounds = window->GetGlobalBounds();
    // The frame is in the window's own coordinates, so the area starts at 0, 0 rather than at the
    // window's place on the screen.
    const Rect view{0, 0, SInt16(bounds.bottom - bounds.top), SInt16(bounds.right - bounds.left)};
    if (frame.left < view.left)
        OffsetRect(&frame, SInt16(view.left + kEdge - frame.left), 0);
    if (frame.right > view.right) {
        // In a window 300 wide, a box from 270 to 326 moves left by 28 and ends at 298.
        OffsetRect(&frame, SInt16(view.right - kEdge - frame.right), 0);
        if (frame.left < view.left)
            frame.left = SInt16(view.left + kEdge); // wider than the window: it keeps its right
    }
    if (frame.bottom > view.bottom)
        OffsetRect(&frame, 0, SInt16(view.bottom - kEdge - frame.bottom));
    // Comes after the bottom test so that the top wins: a box taller than the window keeps its
    // first lines visible.
    if (frame.top < view.top)
        OffsetRect(&frame, 0, SInt16(view.top + kEdge - frame.top));
    mFrame = frame;
}

void LHintAttachment::DrawHint() {
    // An empty frame means that none has been calculated since the last wipe, so nothing is drawn.
    if (!mPane || !sViewHints || mText.empty() || EmptyRect(&mFrame))
        return;
    LWindow* window = mPane->GetHostWindow();
    if (!window)
        return;
    toolbox::Display::Balloon balloon;
    const Rect bounds = window->GetGlobalBounds();
    balloon.bounds = mFrame;
    // The balloon is placed in global coordinates, so the window's origin is added to the local
    // frame.
    OffsetRect(&balloon.bounds, bounds.left, bounds.top);
    balloon.text = toolbox::MacRomanToUTF8(mText);
    const bool defaults = IsBlack(sHintBGColor) && IsBlack(sHintFGColor);
    if (defaults)
        balloon.fill =
            sUse3DEffects ? cNiceGrayColorForBG : toolbox::Display::Get().SelectionColor();
    else
        balloon.fill = sHintBGColor;
    balloon.ink = sHintFGColor;
    // The shadow goes with the default colours only; choosing either colour turns it off.
    balloon.shadow = defaults && sUse3DEffects;
    balloon.justification = sJustification;
    toolbox::Display::Get().ShowBalloon(balloon);
    mShown = true;
}

// Hides the balloon only if this object showed it, so repeated calls are harmless. The shared
// pointer is cleared only when it names this hint, and the emptied frame forces a new calculation
// before the next drawing.
void LHintAttachment::WipeHint() {
    if (mShown) {
        toolbox::Display::Get().HideBalloon();
        mShown = false;
        if (sCurrentHint == this)
            sCurrentHint = nullptr;
    }
    mFrame = Rect{};
}
