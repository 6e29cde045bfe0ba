#include "launcher/form1.h"

#include "platform/process.h"

using namespace platform;

void Form1::Resize() {}
void Form1::CloseBox() { process::endProcess(); }
void Form1::Command2_Click() { process::endProcess(); }
void Form1::Command4_Click() {}
void Form1::Command5_Click() {}
void Form1::Command6_Click() {}
void Form1::Command8_Click() { Hide(); }
void Form1::Command9_Click() {}
