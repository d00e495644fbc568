#pragma once
// Opens a URL in the application the user chose for its scheme. Web, mail and ftp addresses
// go to the desktop as they are; a file, named by a "file:" URL or a path, only when it
// exists and is neither a program nor a desktop launcher, and only when the document it
// comes from may open it. Anything else, and any text that would read as an option, is
// refused.

#include <functional>
#include <string>

class Browser {
public:
    // What hands a checked address to the desktop, as one argument and never through a
    // shell; tests put a recorder in its place.
    class Launcher {
    public:
        virtual ~Launcher() = default;
        virtual void Open(const std::string& target) = 0;
    };

    // Answers whether the URL went to the desktop; nothing for an empty URL. `mayOpenFiles`
    // is asked before a file is opened (a document not trusted asks its user); none means
    // the URL is the program's own.
    static bool Launch(const std::string& url, const std::function<bool()>& mayOpenFiles = {});
    // The file a "file:" URL or an absolute path names, or the empty text for anything else.
    static std::string FilePath(const std::string& url);
    // Whether the desktop would show the file rather than run it.
    static bool IsSafeFile(const std::string& path);

    // Replaces the launcher and answers the one replaced (null for the desktop's own).
    static Launcher* SetLauncher(Launcher* launcher);
};
