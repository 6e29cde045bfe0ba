#pragma once
#include <string>

// The four values of wizard page 1, kept for the whole run: "Next>>" sets them, the later
// pages write the .qlp file from them, and page 1 shows them again when it reopens.
extern std::string addprogramname;
extern std::string addprogramlocation;
extern std::string addcartridgelocation;
extern std::string addcartridgetypes;
