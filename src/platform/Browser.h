#pragma once
// Opens a URL in the application the user chose for its scheme.

#include <string>

class Browser {
public:
    // Nothing for an empty URL. The URL goes to the desktop's opener as one argument.
    static void Launch(const std::string& url);
};
