#pragma once
// What the wizard pages' information panels show: each page's opening text, the hover texts of
// its fields and of "Save &Control", and the word that a save failed. A CR alone breaks a line.
#include <string>

namespace hovertexts {

// ---- opening texts ----
extern const std::string welcome;    // page 1
extern const std::string checkpage;  // page 2
extern const std::string optionpage; // page 3
extern const std::string textpage;   // page 4

// ---- page 1 fields ----
extern const std::string programname;
extern const std::string programlocation;
extern const std::string cartridgelocation;
extern const std::string cartridgetypes;

// ---- pages 2 to 4 ----
extern const std::string switchfield;
extern const std::string captionfield;
extern const std::string savecheck;  // page 2's "Save &Control"
extern const std::string saveoption; // page 3's
extern const std::string savetext;   // page 4's

// Shown when "Save &Control" could not write its pair; the boxes keep their text.
extern const std::string notsaved;

} // namespace hovertexts
