#include "launcher/form1.h"

void Form1::File1_Click() { fillincommandline(); }
void Form1::Command7_Click() {}
void Form1::Command10_Click() {}
