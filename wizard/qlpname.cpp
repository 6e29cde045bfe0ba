#include "wizard/qlpname.h"

#include "launcher/form1.h"
#include "launcher/qlpfile/qlpfile.h"

std::string wizardqlpname(std::string_view programname) {
    std::string folder = form1().File2.Path();
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder + qlp::filename(programname);
}
