/*
 * Reads File2's path on every call, so a folder change alters later names.
 */
#include "wizard/qlpname.h"

#include "launcher/form1.h"
#include "launcher/qlpfile/qlpfile.h"
#include "platform/dospath.h"

std::string wizardqlpname(std::string_view programname) {
    return platform::fs::withClosingBackslash(form1().File2.Path()) + qlp::filename(programname);
}
