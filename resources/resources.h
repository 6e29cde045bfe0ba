#pragma once
// Orvalin's embedded pictures and icons, our own drawings (tools/draw_pictures.py).
namespace resources {
// Makes the embedded files reachable; a static library must register them by hand.
void init();
inline constexpr const char* background = ":/background.bmp";
inline constexpr const char* defaultpicture = ":/default.bmp";
inline constexpr const char* aboutband = ":/aboutband.bmp";
inline constexpr const char* wizardstrip = ":/wizardstrip.bmp";
inline constexpr const char* icon = ":/orvalin.png";
// With its own 16-pixel drawing for the notification area.
inline constexpr const char* trayicon = ":/tray.ico";
inline constexpr const char* foldericon = ":/folder.png";
// The folder selector's folders and drives.
inline constexpr const char* folderclosed = ":/folderclosed.png";
inline constexpr const char* folderopen = ":/folderopen.png";
inline constexpr const char* drive = ":/drive.png";
} // namespace resources
