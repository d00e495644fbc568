/*
 * Builds chains of commanders and checks how commands, status requests and target duty travel
 * along them. A command starts at the current target and climbs through super commanders until one
 * handles it; the test commander logs its name on the way, so the log shows the path. The target
 * is shared by all commanders, so the tests clear it before their commanders are gone.
 */
#include "toolbox/framework/LCommander.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingCommander : public LCommander {
public:
    RecordingCommander(LCommander* super, CommandT handles, std::vector<std::string>* log,
                       std::string name)
        : LCommander(super), mHandles(handles), mLog(log), mName(std::move(name)) {}

    bool ObeyCommand(CommandT command, void* ioParam) override {
        // Logged before the command is compared, so the commander that handles it appears as the
        // last name.
        mLog->push_back(mName);
        if (command == mHandles)
            return true;
        // The base class passes the command on to the super commander, which is what makes it
        // climb.
        return LCommander::ObeyCommand(command, ioParam);
    }

    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override {
        if (command == mHandles) {
            enabled = true;
            name = mName;
            return;
        }
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }

private:
    CommandT mHandles;
    std::vector<std::string>* mLog;
    std::string mName;
};

struct Chain {
    // Declared first because the commanders keep its address. They follow from top to bottom, each
    // taking the one above as its super, and are destroyed in the opposite order.
    std::vector<std::string> log;
    RecordingCommander app{nullptr, 100, &log, "app"};
    RecordingCommander document{&app, 200, &log, "document"};
    RecordingCommander window{&document, 300, &log, "window"};
    RecordingCommander pane{&window, 400, &log, "pane"};
    Chain() { LCommander::SwitchTarget(&pane); }
    ~Chain() { LCommander::SwitchTarget(nullptr); }
};

} // namespace

TEST(Commander, CommandClimbsToFirstCommanderThatHandlesIt) {
    Chain chain;
    EXPECT_TRUE(LCommander::ProcessCommand(200));
    // The climb starts at pane and stops at document, which handles 200, so app is not asked.
    EXPECT_EQ(chain.log, (std::vector<std::string>{"pane", "window", "document"}));

    chain.log.clear();
    EXPECT_FALSE(LCommander::ProcessCommand(999));
    EXPECT_EQ(chain.log, (std::vector<std::string>{"pane", "window", "document", "app"}));
}

TEST(Commander, StatusComesFromTheCommanderThatHandlesIt) {
    Chain chain;
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    LCommander::ProcessCommandStatus(300, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(name, "window");
    // The variable enabled is still true from the request for 300, so the check below also proves
    // that an unhandled command resets it.
    LCommander::ProcessCommandStatus(999, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
}

TEST(Commander, DutyFollowsTheTargetChain) {
    Chain chain;
    EXPECT_TRUE(chain.pane.IsTarget());
    EXPECT_TRUE(chain.app.IsOnDuty() && chain.document.IsOnDuty() && chain.window.IsOnDuty());

    std::vector<std::string> log;
    // Hangs below app beside document, so the two chains have only app in common, and only app
    // stays on duty after the switch.
    RecordingCommander other{&chain.app, 500, &log, "other"};
    LCommander::SwitchTarget(&other);
    EXPECT_FALSE(chain.pane.IsOnDuty());
    EXPECT_FALSE(chain.document.IsOnDuty());
    EXPECT_TRUE(chain.app.IsOnDuty());

    // The document remembers which commander below it had the keys.
    chain.document.RestoreTarget();
    EXPECT_TRUE(chain.pane.IsTarget());
}

TEST(Commander, DestroyingTheTargetHandsTheKeysToItsSuperCommander) {
    std::vector<std::string> log;
    RecordingCommander app{nullptr, 1, &log, "app"};
    {
        RecordingCommander pane{&app, 2, &log, "pane"};
        // The block ends while pane is the target, which makes its destructor run in exactly that
        // state.
        LCommander::SwitchTarget(&pane);
    }
    EXPECT_TRUE(app.IsTarget());
    LCommander::SwitchTarget(nullptr);
}
