#pragma once
// Readable failure messages for Qt values in every test: the build includes this header first in each test
// source, so all of them print the same way.

#include <QByteArray>
#include <QString>

#include <ostream>

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
