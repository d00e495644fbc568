#pragma once
// Volumes by name: the root volume, whose name is a setting, and every mounted file system,
// named after its mount point's last component. Names and paths are native (UTF-8).

#include <string>
#include <vector>

namespace toolbox {

class Volumes {
public:
    static constexpr const char* kDefaultRootName = "Macintosh HD";

    static std::string RootName();
    static void SetRootName(std::string name);

    // The mount points listed in a mounts table (the format of /proc/self/mounts), in order.
    static std::vector<std::string> ParseMounts(const std::string& table);
    // The mount points of this process, read afresh.
    static std::vector<std::string> MountPoints();

    // The mount point of the volume of that name: "/" for the root volume, empty for none.
    static std::string MountPointNamed(const std::string& name);
    // The volume holding a native absolute path: its mount point and its name. A mount point
    // whose name leads back to another mount point is passed over, so names always resolve.
    static void VolumeOf(const std::string& path, std::string& mountPoint, std::string& name);

private:
    static std::string NameOfMountPoint(const std::string& mountPoint);
};

} // namespace toolbox
