#pragma once
// Stand-ins for the programs Orvalin starts by name that a Linux desktop doesn't have.
void registerstandins();
