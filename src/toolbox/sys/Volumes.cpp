/*
 * Maps volume names to mount points and back by reading the process's mount table. The table
 * becomes a list of paths in table order, and a volume's name is the last component of its path.
 * The root is the exception: its name is a process-wide setting, and it takes precedence over a
 * mount point of the same name. The list is not cached, so a lookup that needs it reads the table
 * again.
 */
#include "toolbox/sys/Volumes.h"

#include "toolbox/sys/FileManager.h"

#include <sstream>

namespace toolbox {
namespace {

std::string& TheRootName() {
    static std::string name = Volumes::kDefaultRootName;
    return name;
}

// The table writes space, tab, newline and backslash as octal escapes.
std::string Unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three octal digits must follow, the first at most 3 so the value fits a byte: \040 gives
        // 0*64 + 4*8 + 0 = 32, a space. Otherwise the backslash is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out += char((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The slash test keeps "/mnt/ab" out of "/mnt/a". A path equal to the folder is not inside it.
bool IsInside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

} // namespace

std::string Volumes::RootName() { return TheRootName(); }

void Volumes::SetRootName(std::string name) { TheRootName() = std::move(name); }

std::vector<std::string> Volumes::ParseMounts(const std::string& table) {
    std::vector<std::string> points;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point) || point.empty() || point[0] != '/')
            continue;
        // Unescaping must follow the split into fields, or a space in a path would end the field
        // early.
        point = Unescape(point);
        while (point.size() > 1 && point.back() == '/')
            point.pop_back();
        points.push_back(point);
    }
    return points;
}

std::vector<std::string> Volumes::MountPoints() {
    std::string table;
    if (FileManager::ReadWholeFile("/proc/self/mounts", table, 16 * 1024 * 1024) != 0)
        return {};
    return ParseMounts(table);
}

std::string Volumes::NameOfMountPoint(const std::string& mountPoint) {
    return mountPoint.substr(mountPoint.rfind('/') + 1);
}

std::string Volumes::MountPointNamed(const std::string& name) {
    if (name.empty())
        return {};
    if (name == RootName())
        return "/";
    // The first match in table order wins; VolumeOf relies on the same rule.
    for (const std::string& point : MountPoints())
        if (point != "/" && NameOfMountPoint(point) == name)
            return point;
    return {};
}

void Volumes::VolumeOf(const std::string& path, std::string& mountPoint, std::string& name) {
    mountPoint = "/";
    name = RootName();
    const std::vector<std::string> points = MountPoints();
    for (const std::string& point : points) {
        if (point == "/" || (path != point && !IsInside(path, point)))
            continue;
        // The longest enclosing mount point wins: for "/media/a/b/c", "/media/a/b" beats
        // "/media/a".
        if (point.size() <= mountPoint.size() && mountPoint != "/")
            continue;
        const std::string pointName = NameOfMountPoint(point);
        if (pointName == RootName())
            continue;
        // The first mount point of a name is the one the name stands for.
        std::string first;
        for (const std::string& other : points)
            if (other != "/" && NameOfMountPoint(other) == pointName) {
                first = other;
                break;
            }
        if (first != point)
            continue;
        mountPoint = point;
        name = pointName;
    }
}

} // namespace toolbox
