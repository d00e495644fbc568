#pragma once
// The chart window: the viewed note's descendants as a tree of boxes growing to the right,
// its arrows turned a quarter to match.

#include "map/views/HMapView.h"

class ChartView : public HMapView {
public:
    static constexpr ClassIDT class_ID = FourCC("ChrV");
    static constexpr ResIDT kWindowID = 212;
    static constexpr int kViewKind = 2;
    static constexpr const char* kUntitled = "Fablegrove Chart";
    static constexpr const char* kTitlePrefix = "Chart: ";
    // The arrow messages, and the base window's message for going down.
    static constexpr MessageT kLeftMessage = 6;
    static constexpr MessageT kDownMessage = 7;
    static constexpr MessageT kRightMessage = 8;
    static constexpr MessageT kUpMessage = 9;
    static constexpr MessageT kGoDownMessage = 3004;

    ChartView(ResIDT windowID, Rect globalBounds, LCommander* superCommander);
    ~ChartView() override = default;

    // The maker of view kind 2; 'nilP' when the window resource makes no chart window.
    static ChartView* CreateChart(Hypertext* hypertext, Node* note, LCommander* commander,
                                  bool show);
    // Makes window resources able to name the chart window, and charts the windows of kind 2.
    static void Register();

    void ListenToMessage(MessageT message, void* param) override;
    std::string WindowTitle() const override;
};
