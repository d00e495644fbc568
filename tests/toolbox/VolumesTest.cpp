#include "toolbox/sys/Volumes.h"

#include <gtest/gtest.h>

using toolbox::Volumes;

TEST(Volumes, ParsesMountPointsWithEscapes) {
    const auto points = Volumes::ParseMounts("/dev/vda / ext4 rw 0 0\n"
                                             "/dev/sdb1 /media/me/My\\040Disk vfat rw 0 0\n"
                                             "tmpfs /run/a\\134b tmpfs rw 0 0\n"
                                             "garbage\n");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], "/");
    EXPECT_EQ(points[1], "/media/me/My Disk");
    EXPECT_EQ(points[2], "/run/a\\b");
}

TEST(Volumes, NamesResolveToMountPointsAndBack) {
    EXPECT_EQ(Volumes::MountPointNamed(Volumes::RootName()), "/");
    EXPECT_EQ(Volumes::MountPointNamed("no such volume"), "");
    // /proc is mounted wherever this runs.
    EXPECT_EQ(Volumes::MountPointNamed("proc"), "/proc");
    std::string point, name;
    Volumes::VolumeOf("/proc/self/status", point, name);
    EXPECT_EQ(point, "/proc");
    EXPECT_EQ(name, "proc");
    Volumes::VolumeOf("/procedure", point, name);
    EXPECT_EQ(point, "/");
    EXPECT_EQ(name, Volumes::RootName());
}
