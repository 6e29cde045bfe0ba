#include "launcher/form1.h"

void Form1::panelreset() {}
void Form1::panelbuild() {}
void Form1::heightfit() { setHeight(5115); }
void Form1::Timer1_Timer() {}
