// Where the toolkit keeps its choosers' settings: without a session bus the desktop's store
// takes no write, and the program keeps them in memory instead of writing a complaint for each.

#include "toolbox/display/gtk/SettingsStore.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using toolbox::gtk::SettingsStoreFor;

namespace {

constexpr const char* kNoBus = "unix:path=/nonexistent/quillfern-tests-have-no-bus";

TEST(SettingsStoreTest, MemoryIsChosenOnlyWithoutABusAndWithoutTheUsersOwnChoice) {
    struct Case {
        const char* asked;
        bool bus;
        const char* chosen;
    };
    const Case cases[] = {
        {nullptr, false, "memory"},  {"", false, "memory"},    {nullptr, true, nullptr},
        {"keyfile", false, nullptr}, {"dconf", true, nullptr},
    };
    for (const Case& c : cases) {
        const char* chosen = SettingsStoreFor(c.asked, c.bus);
        EXPECT_STREQ(chosen, c.chosen) << (c.asked ? c.asked : "(unset)") << " bus " << c.bus;
    }
}

TEST(SettingsStoreTest, ABusAddressWithNothingBehindItIsNoBus) {
    const char* before = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    const bool had = before != nullptr;
    const std::string was = had ? before : "";
    g_setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, TRUE);
    EXPECT_FALSE(toolbox::gtk::SessionBusReachable());
    if (had)
        g_setenv("DBUS_SESSION_BUS_ADDRESS", was.c_str(), TRUE);
    else
        g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// The choosers opened and cancelled in another program on the screen, started in a new home
// with no session bus: what it wrote to the standard error.
std::string ChoosersComplaints(const char* how) {
    gchar* home = g_dir_make_tmp("qf-settings-XXXXXX", nullptr);
    EXPECT_NE(home, nullptr);
    gchar** env = g_get_environ();
    env = g_environ_setenv(env, "HOME", home, TRUE);
    for (const char* dir : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        gchar* path = g_build_filename(home, dir, nullptr);
        env = g_environ_setenv(env, dir, path, TRUE);
        g_free(path);
    }
    env = g_environ_setenv(env, "XDG_DATA_DIRS", "/usr/local/share:/usr/share", TRUE);
    env = g_environ_setenv(env, "DBUS_SESSION_BUS_ADDRESS", kNoBus, TRUE);
    env = g_environ_unsetenv(env, "GSETTINGS_BACKEND");
    gchar* argv[] = {const_cast<gchar*>(QF_CHOOSER_PEER), const_cast<gchar*>(how), nullptr};
    gchar* err = nullptr;
    gint status = 0;
    const bool ran = g_spawn_sync(nullptr, argv, env, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                                  &err, &status, nullptr);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ran && g_spawn_check_wait_status(status, nullptr)) << (err ? err : "");
    const std::string complaints = err ? err : "";
    g_free(err);
    g_strfreev(env);
    gchar* remove[] = {const_cast<gchar*>("rm"), const_cast<gchar*>("-rf"), home, nullptr};
    g_spawn_sync(nullptr, remove, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr);
    g_free(home);
    return complaints;
}

TEST(SettingsStoreTest, TheChoosersWriteTheirSettingsWithoutAComplaintWhenNoBusIsThere) {
    // Left to the toolkit, the desktop's store is asked and fails at each write.
    if (g_file_test("/usr/lib/x86_64-linux-gnu/gio/modules/libdconfsettings.so",
                    G_FILE_TEST_EXISTS)) {
        EXPECT_NE(ChoosersComplaints("toolkit").find("dconf"), std::string::npos);
    }
    const std::string complaints = ChoosersComplaints("program");
    EXPECT_EQ(complaints.find("dconf"), std::string::npos) << complaints;
    EXPECT_EQ(complaints.find("WARNING"), std::string::npos) << complaints;
    EXPECT_EQ(complaints.find("CRITICAL"), std::string::npos) << complaints;
}

} // namespace
