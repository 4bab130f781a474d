#pragma once
// The readable description of a data-area payload from which the shipped data templates are made.
// One statement a line; "#" starts a comment:
//   0xADDR-0xEND  VALUE          fills the range with one value
//   0xADDR        VALUE VALUE …  stores the values from ADDR on
// Addresses are hexadecimal with "0x"; values are decimal, or hexadecimal with "0x", 0 to 255. Every
// address must lie in the data area (0xC800-0xEFFF, 0xF800-0xFBFF). Later lines override earlier ones,
// and every byte of the data area must be given at least once, so nothing is left implicit.

#include "chdata/DataAreaPayload.h"

#include <QString>

#include <optional>

namespace datatemplate {

struct ParsedPayload {
    std::optional<dataarea::Payload> payload;
    QString error; // "line N: reason" when the description is refused
};

ParsedPayload ParsePayloadDescription(const QString& text);

} // namespace datatemplate
