#pragma once
// The program folder holds the settings file, the templates, the help files and the data folder.
// It is the executable's folder when that is writable; otherwise a per-user data folder, seeded on first
// use with the files shipped beside the executable.

#include <QString>
#include <QStringList>

namespace platform {

QString programFolder();
// Tests point the program at a temporary folder; an empty path returns to the automatic choice.
void setProgramFolder(const QString& folder);

// A file of the program folder by its shipped name.
QString programFile(const QString& fileName);

// The files that ship beside the executable and are copied into a per-user program folder.
QStringList shippedFileNames();

// A folder on a Windows drive as the program's texts name it ("D:\生产文件\测试模式"), as the same
// sub-folders under the user's home folder. The drive letter is dropped; both kinds of separator are
// accepted.
QString driveFolder(const QString& windowsPath);

} // namespace platform
