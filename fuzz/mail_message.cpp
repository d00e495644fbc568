// A retrieved mail message: its headers and body decoded, its directive found and it filed
// into a small document must take any bytes.

#include "exchange/MailThread.h"
#include "exchange/Mailer.h"
#include "exchange/RFC2047.h"
#include "hypertext/Larch.h"
#include "toolbox/net/LInternetMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A document is costly to make: one serves a few hundred messages, then a fresh one.
struct Filing {
    Larch larch{nullptr};
    Mailer mailer{&larch};
    MailThread thread{"", "", "", larch.Root(), nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kept to the end: the idle list it is on may be gone before a static owner would be.
    static Filing* filing = nullptr;
    static int runs = 0;
    if (filing == nullptr || ++runs % 500 == 0) {
        delete filing;
        filing = new Filing;
    }
    Larch& larch = filing->larch;
    Mailer& mailer = filing->mailer;
    MailThread& thread = filing->thread;
    LInternetMessage message(std::string(reinterpret_cast<const char*>(data), size));
    thread.ExtractHeaders(thread.MessageHeaders(&message));
    const std::string subject = RFC2047(message.GetHeaderField("Subject")).Decode();
    const std::string from = RFC2047(message.GetHeaderField("From")).Decode();
    const std::string body = thread.Linefeeds(thread.MessageBody(&message));
    try {
        mailer.Fetched(subject, from, body, larch.Root());
    } catch (...) {
        // A refused filing leaves the message on the server; the document stays sound.
    }
    return 0;
}
