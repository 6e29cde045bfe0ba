/*
 * Makes the start folder current through fs::useProcessFolder; a Failure from it means no drive
 * letter is left for that folder, so the user is told and the process ends before the main window
 * lists any folder.
 */
#include "launcher/startfolder.h"

#include "platform/dospath.h"
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "platform/process.h"

using namespace platform;

void usestartfolder() {
    try {
        fs::useProcessFolder();
    } catch (const Failure&) {
        messageBox("Orvalin can't use the folder it was started in: its path can't be written as a DOS "
                   "path, and every drive letter from D: to Z: is taken, so none is left to give it a "
                   "drive of its own.\n\nLeave a letter free in ORVALIN_DRIVES, or start Orvalin in "
                   "another folder.",
                   "Orvalin");
        process::endProcess();
    }
}
