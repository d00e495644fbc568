#pragma once
// The pane and window classes the application binds to their class ids at start-up, in the
// order it binds them: a later registration of a class id replaces an earlier one. A new
// class is one more line in its edition's list.

#include <vector>

class AppClasses {
public:
    using Registration = void (*)();

    // Every class of the full edition.
    static const std::vector<Registration>& Larch();
    // What the lite edition registers after them.
    static const std::vector<Registration>& Wisp();

    static void RegisterAll(const std::vector<Registration>& registrations);
};
