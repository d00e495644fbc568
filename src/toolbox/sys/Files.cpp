/*
 * Joins and splits folder and name purely as text: /a/b/ loses its last slash, becomes folder /a
 * and name b, and joins again as /a/b.
 */
#include "toolbox/sys/Files.h"

std::string FSSpec::Path() const {
    if (parent.empty())
        return "/";
    if (parent == "/")
        return "/" + name;
    return name.empty() ? parent : parent + "/" + name;
}

FSSpec FSSpec::FromPath(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty() || p == "/")
        return {};
    const auto slash = p.rfind('/');
    if (slash == std::string::npos)
        return {"", p};
    return {slash == 0 ? "/" : p.substr(0, slash), p.substr(slash + 1)};
}
