#pragma once
// The pictures of the main window's toolbar buttons and the program's window icon, drawn in code.

#include <QIcon>
#include <QString>

namespace shell {

// The picture for a toolbar key ("FileNew", "FileOpen", "FileSave", "Read", "Write", "Com", "Print",
// "Help", "Exit"); an empty icon for any other key.
QIcon ToolbarIcon(const QString& key);

// The program's window icon: a handheld radio.
QIcon ProgramIcon();

} // namespace shell
