#pragma once
#include <string>

// The cartridge folder of the loaded program: empty, or a folder that ends with "\".
// The loader sets it from each .qlp file; the cartridge folder selector can change it.
extern std::string cartridgepath;
