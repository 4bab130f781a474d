#pragma once
// The settings-file routines and the path of the settings file.

#include "common/SettingsKeys.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

// Path of the settings file "torvash.def" in the program folder; set at start-up.
inline QString gstrSetFile;

namespace modMain {

// Reads a number with the reading rule and a buffer of `size` bytes. An empty value gives the default;
// a value that is not a number or does not fit 32 bits also gives the default (0 when that is none).
int32_t ReadIni(const QString& section, const QString& key, const QString& defaultText, int size,
                const QString& file);

// Writes the text under the key. False when the file could not be written; the caller decides.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);

} // namespace modMain

// Reads of the settings file through the key table, with the reading rule.
namespace settings {

QString readText(const SettingKey& key);
// A 16-bit number: rounded half to even; a value that is not a number or overflows reads as the default.
int16_t readInt(const SettingKey& key);
bool write(const SettingKey& key, const QString& value);
// Several keys in one rewrite of the settings file, which ends as writing them one after another would leave
// it. False, and the file unchanged, when it could not be written.
bool write(const QList<std::pair<SettingKey, QString>>& values);

} // namespace settings
