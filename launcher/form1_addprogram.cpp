#include "launcher/form1.h"

#include "wizard/step1.h"

// Opens wizard page 1 modeless; when it is open already this only brings it to the front.
void Form1::Command3_Click() { step1().Show(); }
