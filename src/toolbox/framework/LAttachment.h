#pragma once
// Attachments: objects that a host runs before it handles a message, and that may keep the
// host from handling it at all (the undoer catches posted actions and the undo commands).

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

class LAttachable;

constexpr MessageT msg_AnyMessage = 0;
// The parameter is an SCommandStatus.
constexpr MessageT msg_CommandStatus = 815;
// The parameter is an LAction.
constexpr MessageT msg_PostAction = 816;

// The question a command-status message asks, with where the answers go.
struct SCommandStatus {
    CommandT command = 0;
    bool* enabled = nullptr;
    bool* usesMark = nullptr;
    UInt16* mark = nullptr;
    std::string* name = nullptr;
};

class LAttachment {
public:
    explicit LAttachment(MessageT message = msg_AnyMessage, bool executeHost = true);
    LAttachment(const LAttachment&) = delete;
    LAttachment& operator=(const LAttachment&) = delete;
    virtual ~LAttachment();

    virtual void SetMessage(MessageT message) { mMessage = message; }
    virtual void SetExecuteHost(bool executeHost) { mExecuteHost = executeHost; }
    virtual void SetOwnerHost(LAttachable* host) { mOwnerHost = host; }
    // Runs ExecuteSelf for the attachment's message (or every message); answers whether the
    // host should go on and handle the message itself.
    virtual bool Execute(MessageT message, void* ioParam);

    MessageT GetMessage() const { return mMessage; }
    bool GetExecuteHost() const { return mExecuteHost; }
    LAttachable* GetOwnerHost() const { return mOwnerHost; }

protected:
    virtual void ExecuteSelf(MessageT message, void* ioParam) = 0;

private:
    MessageT mMessage;
    bool mExecuteHost;
    LAttachable* mOwnerHost = nullptr;
};

// A host of attachments; it deletes the attachments it was given to own.
class LAttachable {
public:
    LAttachable() = default;
    LAttachable(const LAttachable&) = delete;
    LAttachable& operator=(const LAttachable&) = delete;
    virtual ~LAttachable();

    virtual void AddAttachment(LAttachment* attachment, bool ownedByHost = true);
    // Takes the attachment off without deleting it.
    virtual void RemoveAttachment(LAttachment* attachment);
    // Answers false when an attachment said the host should not handle the message.
    virtual bool ExecuteAttachments(MessageT message, void* ioParam);

private:
    struct Entry {
        LAttachment* attachment;
        bool owned;
    };
    std::vector<Entry> mAttachments;
};
