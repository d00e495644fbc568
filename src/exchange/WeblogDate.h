#pragma once
// A post's date as XML-RPC's dateTime.iso8601 writes it: "20240315T09:00:00", in UTC, which
// weblog servers read where they ignore ISO 8601's extended form.

#include <string>

class STime;

class WeblogDate {
public:
    // The local time in UTC, in the form above; empty for a never time.
    static std::string ForSending(const STime& local);
    // A date a server sent, in the form above or in the extended form
    // ("2024-03-15T10:00:00+01:00", "...Z"), in the form above; a date without a zone is
    // taken as UTC. Text of neither form stays as it is.
    static std::string Normalized(const std::string& text);
};
