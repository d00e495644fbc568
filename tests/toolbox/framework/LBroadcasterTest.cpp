// Broadcasters and listeners that go while a message is going out.

#include "toolbox/framework/LBroadcaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Heard : LListener {
    std::vector<MessageT> messages;
    std::function<void(MessageT)> then;
    void ListenToMessage(MessageT message, void*) override {
        messages.push_back(message);
        if (then)
            then(message);
    }
};

TEST(Broadcaster, AListenerThatDestroysTheBroadcasterEndsTheBroadcastSafely) {
    auto broadcaster = std::make_unique<LBroadcaster>();
    Heard first, second;
    broadcaster->AddListener(&first);
    broadcaster->AddListener(&second);
    first.then = [&](MessageT m) {
        if (m == 7)
            broadcaster.reset();
    };
    broadcaster->BroadcastMessage(7);
    EXPECT_EQ(broadcaster, nullptr);
    EXPECT_EQ(first.messages, (std::vector<MessageT>{7, msg_BroadcasterDied}));
    // The other listener hears the broadcaster die, never the message it did not reach.
    EXPECT_EQ(second.messages, (std::vector<MessageT>{msg_BroadcasterDied}));
}

TEST(Broadcaster, ADestructionInsideANestedBroadcastStopsTheOuterOneToo) {
    auto broadcaster = std::make_unique<LBroadcaster>();
    Heard first, second;
    broadcaster->AddListener(&first);
    broadcaster->AddListener(&second);
    first.then = [&](MessageT m) {
        if (m == 1)
            broadcaster->BroadcastMessage(2);
        else if (m == 2)
            broadcaster.reset();
    };
    broadcaster->BroadcastMessage(1);
    EXPECT_EQ(broadcaster, nullptr);
    EXPECT_EQ(second.messages, (std::vector<MessageT>{msg_BroadcasterDied}));
}

TEST(Broadcaster, AThrowingListenerLeavesTheBroadcasterWhole) {
    LBroadcaster broadcaster;
    Heard thrower, other;
    broadcaster.AddListener(&thrower);
    broadcaster.AddListener(&other);
    thrower.then = [](MessageT m) {
        if (m == 3)
            throw 3;
    };
    EXPECT_THROW(broadcaster.BroadcastMessage(3), int);
    broadcaster.BroadcastMessage(4);
    EXPECT_EQ(other.messages, (std::vector<MessageT>{4}));
}

} // namespace
