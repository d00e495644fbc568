/*
 * Decides whether a URL or path may go to the desktop, and hands it over. Launch takes the scheme
 * from SchemeOf: a listed web scheme passes on unchanged, while anything else must come out of
 * FilePath as an absolute path, pass IsSafeFile and then be allowed by the caller. Both routes end
 * in Open, which uses the launcher set through SetLauncher or, when there is none, starts
 * xdg-open.
 */
#include "platform/Browser.h"

#include "foundation/CharacterClass.h"
#include "toolbox/sys/Process.h"

#include <fstream>
#include <sys/stat.h>

namespace {

// Kept in lower case, because SchemeOf lowers the URL's scheme before the two are compared
// exactly.
constexpr const char* kWebSchemes[] = {"http", "https", "mailto", "ftp"};
constexpr const char* kLauncherHeader = "[Desktop Entry]";

// Borrowed, never deleted here; null selects xdg-open.
Browser::Launcher* sLauncher = nullptr;

// The URL's scheme in lower case, or the empty text when it has none.
std::string SchemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !ascii::IsLetter(static_cast<unsigned char>(url[0])))
        return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // A colon further along does not make a scheme by itself: "my file:2" has a space before
        // it and so counts as having none.
        if (!ascii::IsAlnum(c) && c != '+' && c != '-' && c != '.')
            return {};
        scheme += char(ascii::ToLower(c));
    }
    return scheme;
}

// The digit's value, 0 to 15, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(ascii::ToLower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// %XX escapes decoded; empty for a malformed escape or an escaped NUL.
std::string Unescaped(const std::string& text, bool& ok) {
    std::string out;
    ok = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie within the text: "%41" gives 4 and 1, hence 65 or 'A', while "%4"
        // at the end is malformed.
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        // "%00" is refused because a NUL would cut the path short where it is passed on as a C
        // string.
        if (low < 0 || (high == 0 && low == 0)) {
            ok = false;
            return {};
        }
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

// Only the text is lowered, so `end` must be given in lower case.
bool EndsWithNoCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (ascii::ToLower(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
            end[i])
            return false;
    return true;
}

void Open(const std::string& target) {
    if (sLauncher)
        sLauncher->Open(target);
    else
        toolbox::Process::Start({"xdg-open", target});
}

} // namespace

// Ownership does not change hands: the caller keeps the new launcher alive while it is set, and
// can put the old one back with the answer.
Browser::Launcher* Browser::SetLauncher(Launcher* launcher) {
    Launcher* old = sLauncher;
    sLauncher = launcher;
    return old;
}

std::string Browser::FilePath(const std::string& url) {
    std::string path;
    if (SchemeOf(url) == "file") {
        std::string rest = url.substr(5);
        if (rest.rfind("//", 0) == 0) {
            // Only this machine's files: no host, or "localhost".
            const std::size_t slash = rest.find('/', 2);
            const std::string host = rest.substr(2, slash == std::string::npos ? slash : slash - 2);
            if (!host.empty() && host != "localhost")
                return {};
            rest = slash == std::string::npos ? std::string() : rest.substr(slash);
        }
        bool ok = false;
        path = Unescaped(rest, ok);
        if (!ok)
            return {};
    } else if (SchemeOf(url).empty()) {
        // Text without a scheme is taken literally, so a percent sign in a plain path stays as it
        // is.
        path = url;
    }
    // Relative paths end here, as does any scheme other than "file", which left the path empty.
    return !path.empty() && path[0] == '/' ? path : std::string();
}

bool Browser::IsSafeFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        return true; // shown by the file manager
    // Devices, pipes and sockets are turned away, and so is a file with an execute bit for anyone,
    // be it owner, group or others.
    if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
        return false;
    if (EndsWithNoCase(path, ".desktop"))
        return false;
    // A launcher by its contents, whatever its name.
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    return first.rfind(kLauncherHeader, 0) != 0;
}

bool Browser::Launch(const std::string& url, const std::function<bool()>& mayOpenFiles) {
    // A leading dash would be read by the launched command as an option.
    if (url.empty() || url[0] == '-')
        return false;
    const std::string scheme = SchemeOf(url);
    for (const char* web : kWebSchemes) {
        if (scheme == web) {
            Open(url);
            return true;
        }
    }
    const std::string path = FilePath(url);
    if (path.empty() || !IsSafeFile(path))
        return false;
    // Asked last, so that the user is not troubled about a file that would be refused anyway.
    if (mayOpenFiles && !mayOpenFiles())
        return false;
    // The decoded path goes out, not the URL, so what is opened is the very name that was checked.
    Open(path);
    return true;
}
