#pragma once
// The grid's format string: column headers separated by '|', each optionally led by an alignment mark
// ('<' left, '^' centre, '>' right); after a ';' the row headers, also separated by '|', from row 0 down.

#include <QString>

#include <optional>
#include <vector>

struct FlexGridFormat {
    struct Column {
        QString text;
        std::optional<int> alignment; // a FlexGrid::Alignment when the field carried a mark
    };
    std::vector<Column> columns;     // empty when the string has no column part
    std::vector<QString> rowHeaders; // texts of column 0 by row, from row 0
    bool hasRowPart = false;
};

FlexGridFormat parseFlexGridFormat(const QString& formatString);
