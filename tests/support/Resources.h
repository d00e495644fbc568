#pragma once
// The application's interface resources, read once for the tests that show dialogs,
// placards or menus.

#include "platform/ResourceReader.h"

#include <gtest/gtest.h>

inline void LoadApplicationResourcesForTests() {
    static const bool loaded = LoadResources(QF_RESOURCES "/Resources/interface");
    ASSERT_TRUE(loaded);
}
