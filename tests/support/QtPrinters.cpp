/*
 * Makes Google Test print QString values in quotes and QByteArray values as spaced hex, for
 * example 5a 00 ff.
 */
#include "support/QtPrinters.h"

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << bytes.toHex(' ').toStdString();
}
