#pragma once
// Whether one open document may run its command lines and reach servers. A document made
// here may; one read from a file may when the trust record knows the file as it is, or once
// its user says so. The question comes at most once while the document is open. A document
// that a tutorial or an assistant makes or opens has the trust of that file instead.

#include "document/TrustRecord.h"

#include <string>

class SFile;

class DocumentTrust {
public:
    // The question: the document's name in static text 100; "Don't Run" (Cancel, the
    // default) before "Trust" (OK).
    static constexpr ResIDT kQuestion = 280;
    static constexpr PaneIDT kQuestionText = 100;

    // Trusted, or as the origin at work says.
    DocumentTrust();

    // The state the record gives the file's present bytes at its place; the question is
    // asked anew.
    void Check(const SFile& file);
    // A trusted document's file, just saved, goes into the record; an untrusted one's never.
    void Remember(const SFile& file);
    // Trusted; or, the first time, the user's answer.
    bool MayRunCommands();

    bool IsTrusted() const { return mState == State::Trusted; }
    // The name the question shows: the checked file's, or the origin's.
    const std::string& Name() const { return mName; }

    // While one lives no document runs a command line, and none asks whether it may: for
    // actions that come from outside, as a mail's directive does. They nest.
    class StCommandsRefused {
    public:
        StCommandsRefused() { ++sRefusals; }
        ~StCommandsRefused() { --sRefusals; }
        StCommandsRefused(const StCommandsRefused&) = delete;
        StCommandsRefused& operator=(const StCommandsRefused&) = delete;
    };
    static bool CommandsRefused() { return sRefusals > 0; }

    // While one lives, every document made or opened takes the trust of the file that drives
    // the program meanwhile (a tutorial or an assistant): trusted only when the file ships
    // inside the program's own folder, else untrusted and asked about under the file's name,
    // whatever the trust record says of the document. They nest; the innermost holds.
    class StOrigin {
    public:
        explicit StOrigin(const SFile& origin);
        ~StOrigin();
        StOrigin(const StOrigin&) = delete;
        StOrigin& operator=(const StOrigin&) = delete;

    private:
        friend class DocumentTrust;
        bool mShipped;
        std::string mName;
        const StOrigin* mOuter;
    };
    // Whether the file lies inside the program's own folder, where the installed program
    // keeps what it ships (its tutorials, assistants, templates and configuration).
    static bool IsShipped(const SFile& file);

    // The question itself, with that name in its text: true for "Trust"; an unanswered one
    // refuses.
    static bool Ask(const std::string& name);

private:
    static inline int sRefusals = 0;
    static inline const StOrigin* sOrigin = nullptr;
    // Untrusted under that name, with nothing for "Trust" to record: the origin's trust.
    void TakeOrigin(const StOrigin& origin);

    enum class State { Trusted, Unasked, Refused };

    State mState = State::Trusted;
    // The file as it was checked: "Trust" records what was read, not what may be there now.
    TrustRecord::Fingerprint mChecked;
    // The checked file's name, as the question shows it.
    std::string mName;
};
