#pragma once
// A mouse event as the panes' click handlers see it: where it happened in the pane and in
// the port, and which modifier keys were down. SMacEvent holds the platform's record.

#include "toolbox/framework/Events.h"

#include <memory>

class LPane;
class SEventImpl;
class SPoint;

class SEvent {
public:
    explicit SEvent(const SMouseDownEvent& event);
    // The event's global point taken into the pane's port and then its own coordinates.
    SEvent(const EventRecord& event, LPane* pane);
    SEvent(const SEvent&) = delete;
    SEvent& operator=(const SEvent&) = delete;
    virtual ~SEvent();

    virtual SPoint Where() const;
    virtual SPoint WherePort() const;
    virtual bool ControlKey() const;
    virtual bool OptionKey() const;
    virtual bool ShiftKey() const;
    virtual bool CommandKey() const;
    virtual EventRecord GetMac() const;

private:
    std::unique_ptr<SEventImpl> mImpl;
};

// What an event needs of the platform.
class SEventImpl {
public:
    virtual SPoint Where() const = 0;
    virtual SPoint WherePort() const = 0;
    virtual bool ControlKey() const = 0;
    virtual bool OptionKey() const = 0;
    virtual bool ShiftKey() const = 0;
    virtual bool CommandKey() const = 0;
    virtual EventRecord GetMac() const = 0;
    virtual ~SEventImpl() = default;
};

class SMacEvent : public SEventImpl {
public:
    SMacEvent(Point wherePort, Point whereLocal, const EventRecord& event, bool delaySelect)
        : mWherePort(wherePort), mWhereLocal(whereLocal), mEvent(event), mDelaySelect(delaySelect) {
    }

    SPoint Where() const override;
    SPoint WherePort() const override;
    bool ControlKey() const override { return (mEvent.modifiers & controlKey) != 0; }
    bool OptionKey() const override { return (mEvent.modifiers & optionKey) != 0; }
    bool ShiftKey() const override { return (mEvent.modifiers & shiftKey) != 0; }
    bool CommandKey() const override { return (mEvent.modifiers & cmdKey) != 0; }
    EventRecord GetMac() const override { return mEvent; }
    // The framework's flag for a press in a window that was not yet in front.
    bool DelaySelect() const { return mDelaySelect; }

private:
    Point mWherePort;
    Point mWhereLocal;
    EventRecord mEvent;
    bool mDelaySelect;
};
