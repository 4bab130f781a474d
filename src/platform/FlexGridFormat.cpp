/*
 * Turns a format string into column fields, each with an optional alignment mark taken off its
 * text, and, when it holds a ';', into the row header texts that follow the first one.
 */
#include "platform/FlexGridFormat.h"

#include "platform/FlexGridTypes.h"

#include <QStringList>

FlexGridFormat parseFlexGridFormat(const QString& formatString) {
    FlexGridFormat format;
    const int semicolon = formatString.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? formatString : formatString.left(semicolon);

    // An empty column part leaves the columns alone, so that ";|a|b" only labels rows.
    if (!columnPart.isEmpty()) {
        // Example: "<Name|^Qty;|a|b" gives columns "Name" (left) and "Qty" (centre) and row
        // headers "", "a" and "b", the empty one for row 0.
        for (QString field : columnPart.split(QLatin1Char('|'))) {
            FlexGridFormat::Column column;
            if (!field.isEmpty()) {
                switch (field.front().unicode()) {
                case '<':
                    column.alignment = flexgrid::AlignLeftCenter;
                    break;
                case '^':
                    column.alignment = flexgrid::AlignCenterCenter;
                    break;
                case '>':
                    column.alignment = flexgrid::AlignRightCenter;
                    break;
                default:
                    break;
                }
                // Tests whether a mark was found, not the alignment's value; a field without a
                // mark keeps its first character.
                if (column.alignment)
                    field.remove(0, 1);
            }
            column.text = field;
            format.columns.push_back(std::move(column));
        }
    }
    if (semicolon >= 0) {
        format.hasRowPart = true;
        // Only the first ';' splits; any later one stays inside the row texts.
        for (const QString& field : formatString.mid(semicolon + 1).split(QLatin1Char('|')))
            format.rowHeaders.push_back(field);
    }
    return format;
}
