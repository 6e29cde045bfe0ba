#include "launcher/standins.h"

void registerstandins() {}
