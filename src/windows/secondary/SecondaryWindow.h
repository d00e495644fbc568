#pragma once
// The making of the document windows that insist on being what their resource says: their
// class registered, and the window of that class made from its resource under the commander,
// 'nilP' when the resource cannot be made or makes a window of another class (which is then
// destroyed). Closing the window destroys it.

#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

class Hypertext;
class HypertextView;
class Node;

// Window resources of T's class make a T.
template <typename T> void RegisterWindowClass() {
    toolbox::PaneRegistry::Get().RegisterWindow(
        T::class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
            return std::make_unique<T>(r, super);
        });
}

template <typename T> T* MakeSecondaryWindow(ResIDT windowID, LCommander* commander) {
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(windowID, commander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    auto* made = ThrowIfNil_(dynamic_cast<T*>(window.get()));
    window.release(); // the framework's from here
    return made;
}

// Opens the note's text window through the document's view set; none without a note, a
// document or a view set that makes text windows.
HypertextView* OpenTextWindow(Hypertext* hypertext, Node* note);
