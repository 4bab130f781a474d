#pragma once
// A firmware catalogue for tests: models with version rows and stamps, and for each version generated
// firmware as Intel HEX lines. The firmware covers parts of the program area (among them its identification
// block at 0x1C20), a little of the channel data and of the adjust data (with its own byte at 0xE907), so a
// test sees what a load changed and what the write sequence put back.

#include "link/FirmwareCatalog.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace test {

class StandInCatalog final : public firmware::FirmwareCatalog {
public:
    struct Firmware {
        std::array<uint8_t, 5> stamp{}; // what the firmware carries at 0x1C20
        uint8_t adjustMark = 0x20;      // its byte at 0xE907
        bool withLines = true;          // false: the catalogue lists the version but has no lines
    };

    // Adds a version row: the version text, the catalogue's stamp, and the firmware behind it.
    void addVersion(int model, const QString& version, const QString& stamp, const Firmware& firmware);
    void setName(int model, const QString& name) { rows_[{model, 0}] = name; }

    QString softModel(int model, int row) const override;
    QString softSign(int model, int row) const override;
    QStringList flashSoft(int model, int version) const override;

    // The bytes a version's firmware puts at address (after the 0xA5 fill of the program area): nullopt
    // where it has no record.
    static std::optional<uint8_t> firmwareByte(const Firmware& firmware, int address);
    static QStringList hexLines(const Firmware& firmware);

private:
    std::map<std::pair<int, int>, QString> rows_;
    std::map<std::pair<int, int>, QString> stamps_;
    std::map<std::pair<int, int>, Firmware> firmware_; // by model and version number
};

// Ten hexadecimal digits of five stamp bytes.
QString stampText(const std::array<uint8_t, 5>& stamp);

} // namespace test
