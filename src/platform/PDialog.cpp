/*
 * Builds modal dialogs on the framework's dialog handler, and two ready uses of them: a warning
 * alert that grows to fit its message, and a question that returns its answer as a number. Both
 * make the dialog on the stack, show it, then call DoDialog repeatedly until a message that counts
 * comes back, so the dialog lasts exactly as long as the call. Window positions are recorded and
 * restored in global coordinates, and a restored one is checked against the present screens first.
 */
#include "platform/PDialog.h"

#include "foundation/PString.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"

#include <algorithm>

namespace {

constexpr ResIDT kWarningAlert = 1001;
constexpr PaneIDT kWarningText = 100;
constexpr PaneIDT kOKButton = 1;

// The desktop of all screens, its bottom and right edges kept 16 pixels clear.
Rect ScreenArea() {
    const std::vector<Rect> screens = toolbox::Display::Get().ScreenBounds();
    // With no screens the empty rectangle contains no point, so SetWindowPosition then leaves the
    // window where it is.
    if (screens.empty())
        return Rect{};
    Rect area = screens.front();
    for (const Rect& r : screens) {
        area.top = std::min(area.top, r.top);
        area.left = std::min(area.left, r.left);
        area.bottom = std::max(area.bottom, r.bottom);
        area.right = std::max(area.right, r.right);
    }
    area.bottom = SInt16(area.bottom - 16);
    area.right = SInt16(area.right - 16);
    return area;
}

// The alert's text wraps at about this many pixels a character, lines this far apart.
constexpr int kCharacterWidth = 7;
constexpr int kLineHeight = 16;

// The lines a text takes, wrapped at `columns` characters, each of its own line breaks
// starting a line.
int EstimatedLines(const std::string& text, int columns) {
    // A label narrower than one character would give zero columns and a division by zero below.
    columns = std::max(columns, 1);
    int lines = 0;
    int run = 0;
    for (const char ch : text) {
        if (ch == '\r' || ch == '\n') {
            // A run of 120 characters at 50 columns takes 1 + 120 / 50 = 3 lines. An empty run
            // still counts as one, so blank lines keep their height.
            lines += 1 + run / columns;
            run = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++run; // a character, not a continuing byte of one
        }
    }
    return lines + 1 + run / columns;
}

} // namespace

// StDialogHandler is the first base, so the dialog exists by the time EPane is given it.
PDialog::PDialog(short dialogID, LCommander* superCommander)
    : StDialogHandler(dialogID, superCommander), EPane(GetDialog()) {}

void PDialog::Show() { GetDialog()->Show(); }

void PDialog::SetWholeText(PaneIDT id, const std::string& text, PaneIDT below) {
    auto* label = Get<LStaticText>(id);
    if (label == nullptr)
        return;
    label->SetUTF8Descriptor(text);
    const Rect frame = label->GetFrame();
    // A frame 350 wide and 32 high has 50 columns; three estimated lines need 48 pixels, so
    // everything below grows or moves by 16.
    const int needed =
        EstimatedLines(text, (frame.right - frame.left) / kCharacterWidth) * kLineHeight;
    const int extra = std::max(0, needed - (frame.bottom - frame.top));
    if (extra == 0)
        return;
    LWindow* window = GetDialog();
    const Rect bounds = window->GetFrame();
    window->ResizeWindowTo(SInt16(bounds.right - bounds.left),
                           SInt16(bounds.bottom - bounds.top + extra));
    label->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top + extra));
    if (LPane* pane = GetPane(below)) {
        const Rect under = pane->GetFrame();
        pane->PlaceInSuperFrameAt(under.left, SInt16(under.top + extra));
    }
}

void PDialog::Hide() { GetDialog()->Hide(); }

void PDialog::SetDescriptor(const unsigned char* title) {
    if (title != nullptr)
        GetDialog()->SetDescriptor(PString(title).c_str());
}

void PDialog::RecordWindowPosition(short& h, short& v) const {
    const Rect bounds = GetDialog()->GetGlobalBounds();
    h = bounds.left;
    v = bounds.top;
}

void PDialog::SetWindowPosition(short h, short v) {
    if (h == -1 && v == -1)
        return;
    const Rect area = ScreenArea();
    // The test takes in the top and left edges but not the bottom and right ones.
    if (h >= area.left && h < area.right && v >= area.top && v < area.bottom)
        GetDialog()->MoveWindowTo(h, v);
}

void PDialog::SetWindowSize(short width, short height) {
    GetDialog()->ResizeWindowTo(width, height);
}

void PDialog::ListenTo(short id) {
    if (auto* broadcaster = Get<LBroadcaster>(id))
        broadcaster->AddListener(this);
}

void warn(const std::string& message) {
    if (message.empty())
        return;
    PDialog alert(kWarningAlert, nullptr);
    // The whole message, however long: a long file name and the reason after it.
    alert.SetWholeText(kWarningText, message, kOKButton);
    alert.Show();
    // msg_Nothing means no button has answered yet; any other message ends the alert.
    while (alert.DoDialog() == msg_Nothing) {
    }
}

void warn(const char* message) { warn(std::string(message != nullptr ? message : "")); }

int Ask::Do(short dialogID) {
    PDialog dialog(dialogID, LCommander::GetDefaultCommander());
    dialog.Show();
    for (;;) {
        switch (dialog.DoDialog()) {
        case msg_OK:
            return 1;
        case msg_Cancel:
            return 0;
        case kThirdButton:
            return 2;
        // Messages from other panes do not answer the question, so the dialog keeps running.
        default:
            break;
        }
    }
}
