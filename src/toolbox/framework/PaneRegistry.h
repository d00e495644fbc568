#pragma once
// Pane and window classes by class id, so that windows can be built from resources.

#include "toolbox/framework/MacTypes.h"

#include <functional>
#include <map>
#include <memory>

class LAttachment;
class LCommander;
class LPane;
class LWindow;

namespace toolbox {

struct AttachmentResource;
struct PaneResource;
struct WindowResource;

class PaneRegistry {
public:
    // commander: the commander that panes which take keys work under (their window).
    using PaneFactory = std::function<std::unique_ptr<LPane>(const PaneResource&, LCommander*)>;
    using WindowFactory =
        std::function<std::unique_ptr<LWindow>(const WindowResource&, LCommander*)>;

    using AttachmentFactory =
        std::function<std::unique_ptr<LAttachment>(const AttachmentResource&)>;

    static PaneRegistry& Get();

    void RegisterPane(ClassIDT classID, PaneFactory factory);
    void RegisterWindow(ClassIDT classID, WindowFactory factory);
    bool HasPaneClass(ClassIDT classID) const;
    bool HasWindowClass(ClassIDT classID) const { return mWindows.count(classID) != 0; }
    void RegisterAttachment(ClassIDT classID, AttachmentFactory factory);
    // Null for an unregistered class.
    std::unique_ptr<LAttachment> MakeAttachment(const AttachmentResource& resource) const;

    // Null for an unregistered class.
    std::unique_ptr<LPane> MakePane(const PaneResource& resource, LCommander* commander) const;
    std::unique_ptr<LWindow> MakeWindow(const WindowResource& resource,
                                        LCommander* superCommander) const;

private:
    PaneRegistry();
    std::map<ClassIDT, PaneFactory> mPanes;
    std::map<ClassIDT, WindowFactory> mWindows;
    std::map<ClassIDT, AttachmentFactory> mAttachments;
};

} // namespace toolbox
