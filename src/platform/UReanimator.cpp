#include "platform/UReanimator.h"

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

LView* UReanimator::CreateView(ResIDT viewID, LView* superView, LCommander* commander) {
    const toolbox::WindowResource* resource = toolbox::ResourceStore::Get().FindWindow(viewID);
    if (superView == nullptr || resource == nullptr || resource->classID != LView::class_ID)
        return nullptr;
    auto view = std::make_unique<LView>(PaneIDT(viewID), resource->bounds);
    try {
        LWindow::BuildPanes(*view, resource->panes, commander);
    } catch (const LException&) {
        return nullptr; // a pane of a class that no one registered
    }
    return static_cast<LView*>(superView->AddSubPane(std::move(view)));
}

void UReanimator::LinkListenerToBroadcasters(LListener* listener, LView* view) {
    if (listener == nullptr || view == nullptr)
        return;
    view->ForEachPane([listener](LPane& pane) {
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(&pane))
            broadcaster->AddListener(listener);
    });
}
