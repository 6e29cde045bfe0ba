#pragma once
// The drive list and the folder list that a folder selector is built from. Both open on the
// current drive and directory and neither ever changes them: they only show where to go.
//   DriveListBox  the mapped drives; Change when the user picks another one
//   DirListBox    the open folder's path from its root down, then its subfolders; a double
//                 click opens a folder, a single click only highlights it
#include "platform/controls.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class DriveListBox : public Control {
public:
    DriveListBox(Container& parent, std::string name);
    // The chosen drive as its letter in lower case and a colon: "c:".
    std::string Drive() const;
    // The picture each drive shows beside its name.
    void setDrivePicture(const Picture& p);
    std::function<void()> Change;

private:
    int chosen_ = -1;
};

class DirListBox : public Control {
public:
    DirListBox(Container& parent, std::string name);
    ~DirListBox() override;
    // The open folder: a root with its "\" ("C:\"), any other folder without one ("C:\GAMES").
    std::string Path() const { return path_; }
    // Opens a folder; a bare drive ("d:") opens that drive's current folder. Fails for a folder or
    // drive that cannot be read and then keeps the folder it had.
    void setPath(const std::string& path);
    // The pictures of the folders on the open folder's path and of the folders below it.
    void setFolderPictures(const Picture& open, const Picture& closed);

protected:
    // Whole rows only: the height drops to the last whole row.
    void placed() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    std::string path_;
};

} // namespace platform
