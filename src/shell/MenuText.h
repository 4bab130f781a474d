#pragma once
// Menu captions carry an access-key marker ("&Open", "打开(&O)"); a window title made from one drops it.

#include <QString>

// The caption without its marker: a bracketed "(&X)" suffix goes whole, a lone "&" goes ("&&" stays "&").
QString WithoutAccessKey(const QString& caption);

// The title of a file dialog from the menu caption of its command in the UI text table.
QString DialogTitle(int softFaceIndex);
