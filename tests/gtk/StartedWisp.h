#pragma once
// The lite edition's application object, started as the program starts it: its menu bar,
// then its windows and the start-up events (a new document, or the files given).

#include "app/WispApp.h"

class StartedWisp : public WispApp {
public:
    using WispApp::HandleStartUpEvents;
    using WispApp::Initialize;
    using WispApp::MakeMenuBar;
    void Start() {
        MakeMenuBar();
        Initialize();
        HandleStartUpEvents();
    }
};
