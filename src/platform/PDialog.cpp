#include "platform/PDialog.h"

#include "foundation/PString.h"
#include "toolbox/display/Display.h"

#include <algorithm>

namespace {

constexpr ResIDT kWarningAlert = 1001;
constexpr PaneIDT kWarningText = 100;

// The desktop of all screens, its bottom and right edges kept 16 pixels clear.
Rect ScreenArea() {
    const std::vector<Rect> screens = toolbox::Display::Get().ScreenBounds();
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

} // namespace

PDialog::PDialog(short dialogID, LCommander* superCommander)
    : StDialogHandler(dialogID, superCommander), EPane(GetDialog()) {}

void PDialog::Show() { GetDialog()->Show(); }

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
    alert.SetUTF8StaticText(kWarningText, message);
    alert.Show();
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
        default:
            break;
        }
    }
}
