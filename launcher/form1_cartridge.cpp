#include "launcher/form1.h"

#include "launcher/form2.h"
#include "launcher/globals.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/picture.h"
#include "platform/text.h"

#include <string>

using namespace platform;

namespace {
// The selected name less its last three characters, whatever they are, behind cartridgepath; a
// name shorter than that forms no stem and fails.
std::string previewname(const std::string& selected, const char* ending) {
    return cartridgepath + text::left(selected, long(text::len(selected)) - 3) + ending;
}
} // namespace

void Form1::File1_Click() {
    std::string firstfinding, secondfinding;

    attempt([&] { firstfinding = fs::findFile(previewname(File1.FileName(), "dll")); });
    if (!firstfinding.empty()) {
        // Only ever read as a picture: a preview named like a library is still just a picture.
        attempt([&] { Image2.setPicture(loadPicture(previewname(File1.FileName(), "dll"))); });
        attempt([&] { Image1.setVisible(false); });
        attempt([&] { Image2.setVisible(true); });
    }
    attempt([&] { secondfinding = fs::findFile(previewname(File1.FileName(), "bmp")); });
    if (!secondfinding.empty()) {
        attempt([&] { Image2.setPicture(loadPicture(previewname(File1.FileName(), "bmp"))); });
        attempt([&] { Image1.setVisible(false); });
        attempt([&] { Image2.setVisible(true); });
    }
    if (firstfinding.empty() && secondfinding.empty()) {
        attempt([&] { Image1.setVisible(true); });
        attempt([&] { Image2.setVisible(false); });
    }
    attempt([&] { fillincommandline(); });
}

void Form1::Command7_Click() {
    form2().setCaption(cartridgeselectorcaption);
    form2().Show(Modal);
}

void Form1::Command10_Click() {
    form2().setCaption(configselectorcaption);
    form2().Show(Modal);
}
