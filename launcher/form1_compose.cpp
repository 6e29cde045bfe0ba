#include "launcher/form1.h"

void Form1::fillincommandline() {}
void Form1::Check1_Click(int) { fillincommandline(); }
void Form1::Option1_Click(int) { fillincommandline(); }
void Form1::Text2_Change(int) { fillincommandline(); }
void Form1::Check2_Click() { fillincommandline(); }
