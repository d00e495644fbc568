#pragma once
// The document's mail check: it collects the messages of the document's mailbox on a
// cooperative thread and files each as a note named after its subject, with the body as its
// text and the sender as its "Email", in the container its mail directive names, else in
// "Mail". A directive's action comes from whoever sent the message, so it runs with command
// lines refused and may not store code.

#include "exchange/AbstractFetcher.h"

#include <chrono>
#include <string>

class Action;
class Hypertext;

class Mailer : public AbstractFetcher {
public:
    // Starts the idle task.
    explicit Mailer(Hypertext* document);
    ~Mailer() override;

    void Finished(LThread* thread) override;
    // Files one message; a failure raises, and the message is not deleted from the server.
    void Fetched(const std::string& subject, const std::string& from, const std::string& body,
                 Node* root) override;

    // Starts a check with the document's "MailHost", "MailUser" and "MailPassword".
    virtual void Fetch();
    // The container the message's directive names (in the subject, else the body), made when
    // missing, else "/Mail"; keeps the directive's action, or none.
    virtual Node* Mailbox(const std::string& subject, const std::string& body, Node* root);
    // The note the path names from the root; the notes missing along it are made.
    virtual Node* CreateMailbox(const std::string& path, Node* root);

    // The mail directive's regular expression: the container's path in its first group, the
    // action in brackets in its second.
    static const std::string& DirectivePattern();

    // The action the last directive gave, without its brackets.
    const std::string& GetAction() const { return mAction; }
    // Why the last check did not file every message; empty when it did.
    const std::string& LastFailure() const { return mLastFailure; }
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    // The most one command of a check may take (LPOP3Connection::kCommandLimit unless set).
    void SetCommandLimit(std::chrono::milliseconds limit) { mCommandLimit = limit; }

protected:
    // Whether the action would store into an attribute that holds code.
    static bool StoresCode(const Action& action, Node* note);
    virtual void ApplyAction(Node* note);

    Hypertext* mDocument;
    std::string mAction;
    std::string mLastFailure;
    std::chrono::milliseconds mTimeout;
    std::chrono::milliseconds mCommandLimit;
};
