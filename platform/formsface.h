#pragma once
// The forms' face: the classic 8-point dialog face, a bitmap face drawn pixel for pixel, loaded
// from its file; where the file is missing, a narrow outline face of the same height. Text is
// drawn without smoothing on every form.
#include <string>

class QFont;

namespace platform {

inline constexpr const char* classicFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
inline constexpr const char* fallbackFace = "Liberation Sans Narrow";
inline constexpr double formsPoints = 8.25;

// Makes the face in the given file the application's, or the fallback when it can't be loaded.
// Returns the file asked for before (empty before the first call).
std::string useFormsFace(const std::string& fontFile = classicFaceFile);
// The family of the face in use.
std::string formsFace();
// A face at a size, drawn as the forms draw theirs; an empty family is the forms' own.
QFont formsFont(const std::string& family, double points, bool bold);

} // namespace platform
