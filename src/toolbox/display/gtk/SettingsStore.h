#pragma once
// Where the screen's toolkit keeps the settings its own dialogs write (the file chooser's
// folder and sorting, the colour chooser's custom colours), chosen before the toolkit starts.
// The desktop's settings service answers over the session bus; without a bus it cannot take
// a write, and each write would end in a complaint on the standard error. Then the settings
// are kept in memory for the run.

namespace toolbox::gtk {

// The settings store to ask for, or null to leave the toolkit's own choice: one the user asked
// for (`asked`, the GSETTINGS_BACKEND variable, null when unset) stands; otherwise memory when
// the session bus cannot be reached.
const char* SettingsStoreFor(const char* asked, bool sessionBusReachable);

// Whether a connection to the session bus can be made now.
bool SessionBusReachable();

// Sets GSETTINGS_BACKEND from the two above, before the toolkit reads it.
void ChooseSettingsStore();

} // namespace toolbox::gtk
