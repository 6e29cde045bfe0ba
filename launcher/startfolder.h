#pragma once
// The folder Orvalin starts in is its config folder, whatever the host calls it.

// Makes that folder current before the main window lists it: on a drive of its own where the
// drive map can't name it. Where no drive letter is left for it, the user is told and the process
// ends, since any other folder would be the wrong one.
void usestartfolder();
