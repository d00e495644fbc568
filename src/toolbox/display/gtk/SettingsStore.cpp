/*
 * Tries the session bus and, when no connection comes about, names another settings backend in the
 * process's environment. ChooseSettingsStore makes the trial only if the variable is unset or
 * empty, and a null from SettingsStoreFor leaves the environment as it was.
 */
#include "toolbox/display/gtk/SettingsStore.h"

#include <gio/gio.h>

namespace toolbox::gtk {

const char* SettingsStoreFor(const char* asked, bool sessionBusReachable) {
    if (asked != nullptr && *asked != '\0')
        return nullptr;
    return sessionBusReachable ? nullptr : "memory";
}

bool SessionBusReachable() {
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (address == nullptr)
        return false;
    const auto flags = GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    // Having an address does not prove that a bus answers there, so a connection is really opened.
    // It is private to this trial, so closing it does not disturb a shared one.
    GDBusConnection* bus =
        g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, nullptr);
    g_free(address);
    if (bus == nullptr)
        return false;
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return true;
}

void ChooseSettingsStore() {
    const char* asked = g_getenv("GSETTINGS_BACKEND");
    if (asked != nullptr && *asked != '\0')
        return; // the user's choice, without asking the bus
    if (const char* store = SettingsStoreFor(asked, SessionBusReachable()))
        g_setenv("GSETTINGS_BACKEND", store, TRUE);
}

} // namespace toolbox::gtk
