#pragma once
#include "platform/notifyicon.h"

// The notification icon's record for the whole run: Form4 fills it anew at every load and
// passes the same values to the add and to the delete that takes that icon away.
extern platform::NOTIFYICONDATA trayicon;
