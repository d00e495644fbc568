#pragma once
// The document's mail check: it collects the messages of the document's mailbox on a
// cooperative thread and files each as a note named after its subject, with the body as its
// text and the sender as its "Email", in the container its mail directive names, else in
// "Mail". A directive's action comes from whoever sent the message, so it reaches only the
// note the message makes or updates: one that would name another note, read or change the
// document beyond that note, run a command line or store code is refused whole, with a line
// in the note's text saying so, and what runs, runs with command lines refused.

#include "exchange/AbstractFetcher.h"

#include <chrono>
#include <string>
#include <vector>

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
    // Why the action may not run on the note: the first part of it that reaches beyond the
    // note (as the parse heard it, or a statement's target) or stores code; empty when none.
    static std::string Refusal(const Action& action, Node* note,
                               const std::vector<std::string>& heard);
    // The line the note's text gains for a refused directive.
    static std::string RefusalLine(const std::string& directive, const std::string& reason);
    virtual void ApplyAction(Node* note);

    Hypertext* mDocument;
    std::string mAction;
    std::string mLastFailure;
    std::chrono::milliseconds mTimeout;
    std::chrono::milliseconds mCommandLimit;
};
