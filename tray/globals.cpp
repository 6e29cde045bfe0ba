/*
 * Defines the one notification icon record that the tray form fills, adds and deletes.
 */
#include "tray/globals.h"

platform::NOTIFYICONDATA trayicon{};
