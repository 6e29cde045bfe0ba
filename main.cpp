// Orvalin: starts the main window, which acts on the command line in its Load.
#include "launcher/form1.h"
#include "launcher/standins.h"
#include "launcher/startfolder.h"
#include "platform/application.h"
#include "platform/process.h"
#include "resources/resources.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    resources::init();
    platform::process::setArguments(argc, argv);
    registerwinhelpstandin();
    usestartfolder();
    Form1& main = form1();
    if (main.Loaded() && !main.HiddenByCode()) main.Show();
    return app.exec();
}
