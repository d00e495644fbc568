/*
 * Ties attachments to a host and runs them on its messages. The link goes both ways, the host
 * listing its attachments and each attachment pointing to its host, and each destructor undoes the
 * other side's end, so either may go first. ExecuteAttachments also gathers whether the host
 * should still act itself.
 */
#include "toolbox/framework/LAttachment.h"

#include <algorithm>

LAttachment::LAttachment(MessageT message, bool executeHost)
    : mMessage(message), mExecuteHost(executeHost) {}

LAttachment::~LAttachment() {
    if (mOwnerHost)
        mOwnerHost->RemoveAttachment(this);
}

bool LAttachment::Execute(MessageT message, void* ioParam) {
    // A message meant for others answers true, so this attachment does not hold the host back.
    if (mMessage != msg_AnyMessage && mMessage != message)
        return true;
    ExecuteSelf(message, ioParam);
    return mExecuteHost;
}

LAttachable::~LAttachable() {
    // Taken off first, so that their destructors do not reach back into the list.
    std::vector<Entry> attachments;
    attachments.swap(mAttachments);
    for (const Entry& e : attachments) {
        // Attachments the host does not own live on, and must not keep a pointer to it.
        e.attachment->SetOwnerHost(nullptr);
        if (e.owned)
            delete e.attachment;
    }
}

void LAttachable::AddAttachment(LAttachment* attachment, bool ownedByHost) {
    if (!attachment)
        return;
    mAttachments.push_back({attachment, ownedByHost});
    attachment->SetOwnerHost(this);
}

void LAttachable::RemoveAttachment(LAttachment* attachment) {
    // Only the entry goes: even an owned attachment is not deleted, and freeing it passes to the
    // caller.
    std::erase_if(mAttachments, [&](const Entry& e) { return e.attachment == attachment; });
    if (attachment && attachment->GetOwnerHost() == this)
        attachment->SetOwnerHost(nullptr);
}

bool LAttachable::ExecuteAttachments(MessageT message, void* ioParam) {
    bool executeHost = true;
    // A copy: an attachment may take itself off while it runs.
    const std::vector<Entry> attachments = mAttachments;
    // Execute stands left of the && so that it runs even after an earlier false: answers of true,
    // false, true run all three and give false.
    for (const Entry& e : attachments)
        executeHost = e.attachment->Execute(message, ioParam) && executeHost;
    return executeHost;
}
