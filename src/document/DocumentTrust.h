#pragma once
// Whether one open document may run its command lines and reach servers. A document made
// here may; one read from a file may when the trust record knows the file as it is, or once
// its user says so. The question comes at most once while the document is open.

#include "document/TrustRecord.h"

#include <string>

class SFile;

class DocumentTrust {
public:
    // The question: the document's name in static text 100; "Don't Run" (Cancel, the
    // default) before "Trust" (OK).
    static constexpr ResIDT kQuestion = 280;
    static constexpr PaneIDT kQuestionText = 100;

    DocumentTrust() = default;

    // The state the record gives the file's present bytes at its place; the question is
    // asked anew.
    void Check(const SFile& file);
    // A trusted document's file, just saved, goes into the record; an untrusted one's never.
    void Remember(const SFile& file);
    // Trusted; or, the first time, the user's answer.
    bool MayRunCommands();

    bool IsTrusted() const { return mState == State::Trusted; }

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

private:
    static inline int sRefusals = 0;

    enum class State { Trusted, Unasked, Refused };

    State mState = State::Trusted;
    // The file as it was checked: "Trust" records what was read, not what may be there now.
    TrustRecord::Fingerprint mChecked;
    // The checked file's name, as the question shows it.
    std::string mName;
};
