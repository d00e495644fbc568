#include "app/AppClasses.h"

#include "app/CFontPopupMenu.h"
#include "app/CSpellingCMAttachment.h"
#include "app/LarchToolbar.h"
#include "app/TipWindow.h"
#include "app/tutorial/TutorialWindow.h"
#include "app/assistant/Wizard.h"
#include "export/windows/HTMLView.h"
#include "export/windows/SmoothTextView.h"
#include "map/pane/CMapPane.h"
#include "map/pane/MapPane.h"
#include "map/pane/NodeList.h"
#include "map/pane/Roadmap.h"
#include "map/views/ChartView.h"
#include "map/views/LarchMapView.h"
#include "map/views/OutlView.h"
#include "map/views/TreemapView.h"
#include "map/views/WispMapView.h"
#include "platform/CPlacard.h"
#include "platform/CURLPushButton.h"
#include "platform/TransparentCicnButton.h"
#include "text/TextSpace.h"
#include "text/WTextView.h"
#include "views/DropButton.h"
#include "views/LHintAttachment.h"
#include "views/PaneSizer.h"
#include "views/QueryPane.h"
#include "windows/secondary/AttributeView.h"
#include "windows/secondary/CDocInfoView.h"
#include "windows/secondary/CInfoView.h"
#include "windows/secondary/CLinkView.h"
#include "windows/secondary/CTextFind.h"
#include "windows/secondary/FileButton.h"
#include "windows/secondary/HistoryView.h"
#include "windows/secondary/InspectorView.h"
#include "windows/secondary/InPlaceValueEditor.h"
#include "windows/secondary/IrisView.h"
#include "windows/secondary/KeywordView.h"
#include "windows/secondary/LocateView.h"
#include "windows/secondary/LynxView.h"
#include "windows/secondary/NetStatus.h"
#include "windows/secondary/PathView.h"
#include "windows/secondary/InspectorNamePanel.h"
#include "windows/secondary/InspectorQuickstamp.h"
#include "windows/secondary/InspectorTextPanel.h"
#include "windows/secondary/QuickStamp.h"
#include "windows/secondary/StudyView.h"
#include "windows/secondary/UpdateView.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/Explorer.h"
#include "windows/text/LarchTextSpace.h"

const std::vector<AppClasses::Registration>& AppClasses::Larch() {
    static const std::vector<Registration> registrations = {
        &CPlacard::RegisterClass,
        &TipWindow::Register,
        &CTextFind::RegisterClass, // with the find and text-find window makers
        &QueryPane::RegisterClass,
        &LarchMapView::Register, // with MapView's window and maker
        &MapPane::RegisterClass,
        &CMapPane::RegisterClass,
        &ChartView::Register,
        &OutlView::Register,
        &TreemapView::Register,
        &Roadmap::RegisterClass,
        &AttributeTable::RegisterClass,
        &NodeList::RegisterClass,
        &CURLPushButton::RegisterClass,
        &TransparentCicnButton::RegisterClass,
        &DropButton::RegisterPaneClasses, // the sound and script buttons
        &FileButton::RegisterClass,
        &AttributeListTable::RegisterClass,
        &WTextView::RegisterClass,
        &PaneSizer::RegisterClass,
        &CSpellingCMAttachment::RegisterClass,
        &NetStatus::Register,
        &UpdateView::Register,
        &HTMLView::Register,
        &TextSpace::Register,
        &LarchTextSpace::Register, // with its sidebar and title pane
        &Explorer::Register,
        &SmoothTextView::Register,
        &StudyView::Register,
        &LarchToolbar::Register,
        &LynxView::Register,
        &IrisView::Register,
        &CFontPopupMenu::RegisterClass,
        &LHintAttachment::RegisterClass,
        &PathView::RegisterClass,
        &QuickStamp::Register, // with the maker of its palette
        &InspectorNamePanel::RegisterClass,
        &InspectorTextPanel::RegisterClass,
        &InspectorQuickstamp::RegisterClass,
        &HistoryView::RegisterClass,
        &LocateView::RegisterClass,
        &AttributeView::Register, // with its panels and lists
        &CLinkView::RegisterClass, // with LinkView and both link lists
        &TutorialWindow::Register,
        &KeywordView::RegisterClass,
        &CDocInfoView::RegisterClass, // with DocInfoView
        &Wizard::Register, // the assistant window and its picture pane
        &InspectorView::Register, // with its panels and the maker of kind 211
        &InPlaceValueEditor::RegisterClass, // its host pane, and the tables' value editors
        &CInfoView::RegisterClass,          // with InfoView's maker
    };
    return registrations;
}

const std::vector<AppClasses::Registration>& AppClasses::Wisp() {
    static const std::vector<Registration> registrations = {
        &WispMapView::Register, // with the attribute table and the column header
    };
    return registrations;
}

void AppClasses::RegisterAll(const std::vector<Registration>& registrations) {
    for (Registration registration : registrations)
        registration();
}
