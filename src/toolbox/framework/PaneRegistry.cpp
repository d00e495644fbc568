/*
 * Turns resource records into live panes, windows and attachments by looking up a factory under
 * the record's class ID. The single registry fills itself with the framework's own pane classes
 * and the plain window when it is first asked for, and further classes can be registered
 * afterwards. The Make methods answer null for an unknown class and leave it to the caller to
 * decide what that means; LWindow throws. A factory makes just the one object: LWindow's building
 * code adds the children and attachments and applies the visible and enabled flags.
 */
#include "toolbox/framework/PaneRegistry.h"

#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LCicnButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LInPlaceHostView.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LPlaceholder.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/LRadioButton.h"
#include "toolbox/framework/LScroller.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LStdPopupMenu.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LTextColumn.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <cstdlib>
#include <sstream>

namespace toolbox {

namespace {

// Gives MakePopupFromResource the signature of a pane factory, so that its address can be
// registered directly; popups made this way take no commander.
template <typename Popup> std::unique_ptr<LPane> MakePopup(const PaneResource& r, LCommander*) {
    return MakePopupFromResource<Popup>(r);
}

} // namespace

// The registry is constructed on the first call, which runs all the registrations below; later
// calls answer the same object.
PaneRegistry& PaneRegistry::Get() {
    static PaneRegistry registry;
    return registry;
}

// Each factory copies what its class needs out of the record. Keys found in the record's extra
// values are particular to the class that reads them.
PaneRegistry::PaneRegistry() {
    RegisterPane(LPane::class_ID, [](const PaneResource& r, LCommander*) {
        auto pane = std::make_unique<LPane>(r.paneID, r.frame);
        pane->SetDescriptor(r.text);
        return pane;
    });
    RegisterPane(LView::class_ID, [](const PaneResource& r, LCommander*) {
        auto view = std::make_unique<LView>(r.paneID, r.frame);
        view->SetDescriptor(r.text);
        return view;
    });
    // Receives the whole record rather than chosen fields, as does LInPlaceHostView below.
    RegisterPane(LPlaceholder::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LPlaceholder>(r);
    });
    RegisterPane(LControl::class_ID, [](const PaneResource& r, LCommander*) {
        auto c = std::make_unique<LControl>(r.paneID, r.frame, r.message, r.value, r.minValue,
                                            r.maxValue);
        c->SetDescriptor(r.text);
        return c;
    });
    RegisterPane(LPushButton::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LPushButton>(r.paneID, r.frame, r.message, r.text, r.isDefault);
    });
    RegisterPane(LCheckBox::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LCheckBox>(r.paneID, r.frame, r.message, r.text, r.value);
    });
    RegisterPane(LStaticText::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LStaticText>(r.paneID, r.frame, r.text);
    });
    RegisterPane(LInPlaceHostView::class_ID, [](const PaneResource& r, LCommander* commander) {
        return std::make_unique<LInPlaceHostView>(r, commander);
    });
    // One of the few factories here that uses the commander, which it hands to the edit field.
    // BuildPanes passes the window itself for this, however deeply the field is nested.
    RegisterPane(LEditText::class_ID, [](const PaneResource& r, LCommander* commander) {
        auto edit = std::make_unique<LEditText>(r.paneID, r.frame, commander, r.text, r.maxChars,
                                                r.message);
        const auto hidden = r.extra.find("password");
        // The text is hidden only for exactly "1" or "true"; a missing key or another spelling
        // such as "True" leaves it readable.
        edit->SetHidesText(hidden != r.extra.end() &&
                           (hidden->second == "1" || hidden->second == "true"));
        return edit;
    });
    RegisterPane(LPopupButton::class_ID, &MakePopup<LPopupButton>);
    RegisterPane(LStdPopupMenu::class_ID, &MakePopup<LStdPopupMenu>);
    RegisterPane(LBevelButton::class_ID, [](const PaneResource& r, LCommander*) {
        auto bevel = std::make_unique<LBevelButton>(r.paneID, r.frame, r.message, r.menuID, r.text);
        // Without the key the button's content is left as constructed. The value is read with
        // atoi, so text that does not start with a number gives icon 0.
        if (const auto icon = r.extra.find("icon"); icon != r.extra.end())
            bevel->SetContentInfo(
                {kControlContentIconSuiteRes, ResIDT(std::atoi(icon->second.c_str()))});
        return bevel;
    });
    RegisterPane(LCicnButton::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LCicnButton>(r.paneID, r.frame, r.message,
                                             ResIDT(r.ExtraNumber("icon")),
                                             ResIDT(r.ExtraNumber("pushed-icon")));
    });
    RegisterPane(LProgressBar::class_ID, [](const PaneResource& r, LCommander*) {
        // A record whose maximum does not exceed its minimum gets 100: minimum 0 and maximum 0 run
        // from 0 to 100, while 0 and 40 stay as they are.
        return std::make_unique<LProgressBar>(r.paneID, r.frame, r.value, r.minValue,
                                              r.maxValue > r.minValue ? r.maxValue : 100);
    });
    // The first view among its panes is the view it scrolls.
    RegisterPane(LScroller::class_ID, [](const PaneResource& r, LCommander*) {
        // Made without a view to scroll; LWindow::BuildPanes installs one when it reaches the
        // scroller's children.
        return std::make_unique<LScroller>(r.paneID, r.frame);
    });
    RegisterPane(LTableView::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LTableView>(r.paneID, r.frame, r.message);
    });
    RegisterPane(LSlider::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LSlider>(r.paneID, r.frame, r.message, r.value, r.minValue,
                                         r.maxValue);
    });
    RegisterPane(LGAColorSwatchControl::class_ID, [](const PaneResource& r, LCommander*) {
        // The swatch starts out black, since a default RGBColor has all three parts at zero.
        return std::make_unique<LGAColorSwatchControl>(r.paneID, r.frame, r.message, RGBColor{},
                                                       r.text);
    });
    // The tabs' titles are the string list that "titles" names.
    RegisterPane(LTabsControl::class_ID, [](const PaneResource& r, LCommander*) {
        std::vector<std::string> titles;
        // When there is no such string list, the titles stay empty and the control is still made.
        // The list belongs to the store, so it is copied and only the copy is moved into the
        // control.
        if (const auto* list = ResourceStore::Get().FindStringList(ResIDT(r.ExtraNumber("titles"))))
            titles = *list;
        // A value of zero or less, as in a record that sets none, becomes 1.
        return std::make_unique<LTabsControl>(r.paneID, r.frame, r.message, std::move(titles),
                                              r.value > 0 ? r.value : 1);
    });
    RegisterPane(LRadioButton::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LRadioButton>(r.paneID, r.frame, r.message, r.text,
                                              SInt32(r.ExtraNumber("group")), r.value);
    });
    // "panels": the view resources of the panels, in order, separated by commas.
    RegisterPane(LMultiPanelView::class_ID, [](const PaneResource& r, LCommander*) {
        auto view =
            std::make_unique<LMultiPanelView>(r.paneID, r.frame, MessageT(r.ExtraNumber("switch")));
        if (const auto panels = r.extra.find("panels"); panels != r.extra.end()) {
            std::istringstream list(panels->second);
            std::string id;
            // Entries that do not give a positive number are passed over: "128, 129,,x" adds
            // panels 128 and 129, as strtol skips the blank before 129 and reads 0 from the empty
            // entry and from "x".
            while (std::getline(list, id, ','))
                if (const long number = std::strtol(id.c_str(), nullptr, 10); number > 0)
                    view->AddPanel(ResIDT(number));
        }
        return view;
    });
    // "double-click": the message of a double click on a row.
    RegisterPane(LTextColumn::class_ID, [](const PaneResource& r, LCommander*) {
        return std::make_unique<LTextColumn>(r.paneID, r.frame, r.message,
                                             MessageT(r.ExtraNumber("double-click")));
    });
    // The window's modal and floating settings are not made here; LWindow::CreateWindow sets them
    // on whatever window class the factory returns, before the window is shown.
    RegisterWindow(LWindow::class_ID, [](const WindowResource& r, LCommander* super) {
        return std::make_unique<LWindow>(r.id, r.title, r.bounds, super);
    });
}

// A second registration under the same ID replaces the first, so a program can put its own class
// in place of a standard one. Panes already made are not affected.
void PaneRegistry::RegisterPane(ClassIDT classID, PaneFactory factory) {
    mPanes[classID] = std::move(factory);
}

// Replaces an earlier factory in the same way. A subclass of LWindow is registered under its own
// class ID, which its window resources then name.
void PaneRegistry::RegisterWindow(ClassIDT classID, WindowFactory factory) {
    mWindows[classID] = std::move(factory);
}

bool PaneRegistry::HasPaneClass(ClassIDT classID) const { return mPanes.count(classID) != 0; }

// The constructor registers no attachments, so each attachment class must be registered before a
// window that uses it is built; otherwise BuildPanes throws.
void PaneRegistry::RegisterAttachment(ClassIDT classID, AttachmentFactory factory) {
    mAttachments[classID] = std::move(factory);
}

std::unique_ptr<LAttachment>
PaneRegistry::MakeAttachment(const AttachmentResource& resource) const {
    // Looked up with find, since indexing the map would add an empty factory for an unknown class,
    // and is not possible in a const method.
    auto it = mAttachments.find(resource.classID);
    if (it == mAttachments.end())
        return nullptr;
    return it->second(resource);
}

// The caller owns the pane, which belongs to no view yet. The commander goes to the factory as
// given, and many of the standard factories ignore it.
std::unique_ptr<LPane> PaneRegistry::MakePane(const PaneResource& resource,
                                              LCommander* commander) const {
    auto it = mPanes.find(resource.classID);
    if (it == mPanes.end())
        return nullptr;
    return it->second(resource, commander);
}

// The factory's window is already in the window list, hidden and without panes;
// LWindow::CreateWindow does the rest.
std::unique_ptr<LWindow> PaneRegistry::MakeWindow(const WindowResource& resource,
                                                  LCommander* superCommander) const {
    auto it = mWindows.find(resource.classID);
    if (it == mWindows.end())
        return nullptr;
    return it->second(resource, superCommander);
}

} // namespace toolbox
