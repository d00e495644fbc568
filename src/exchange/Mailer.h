#pragma once
// Fetches the messages of a document's mail account in the background and files each as a
// note.

class Mailer {
public:
    Mailer() = default;
    Mailer(const Mailer&) = delete;
    Mailer& operator=(const Mailer&) = delete;
    virtual ~Mailer() = default;

    // Starts the fetch; it goes on on a thread of its own.
    virtual void Fetch() = 0;
};
