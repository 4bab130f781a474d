/*
 * Reads and writes the settings file through the platform profile routines. The modMain routines
 * take any section, key and file. The settings routines take a key from the key table and always
 * use gstrSetFile, so that path must be set before any of them runs. Numbers are parsed with the
 * vb conversions and fall back to the number in the default text.
 */
#include "common/modMain.h"

#include "platform/IniFile.h"
#include "platform/vb.h"

namespace modMain {

int32_t ReadIni(const QString& section, const QString& key, const QString& defaultText, int size,
                const QString& file) {
    const QString text = platform::ReadProfileString(section, key, defaultText, size, file);
    // The default text parsed the same way, and 0 when it is no number either.
    const auto fallback = [&] { return vb::toInt32(defaultText).value_or(0); };
    if (text.isEmpty())
        return fallback();
    // An empty value never reaches the parse. A value such as "abc" with the default "5" gives 5.
    return vb::toInt32(text).value_or(fallback());
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    return platform::WritePrivateProfileString(section, key, value, file);
}

} // namespace modMain

namespace settings {

QString readText(const SettingKey& key) {
    return platform::ReadProfileString(key.section, key.key, key.defaultText, key.bufferSize(), gstrSetFile);
}

int16_t readInt(const SettingKey& key) {
    // The stored text first. When it is no 16-bit number, the default text's number is used, and 0
    // when that fails as well.
    if (const auto value = vb::toInt16(readText(key)))
        return *value;
    return vb::toInt16(key.defaultText).value_or(0);
}

bool write(const SettingKey& key, const QString& value) {
    return platform::WritePrivateProfileString(key.section, key.key, value, gstrSetFile);
}

bool write(const QList<std::pair<SettingKey, QString>>& values) {
    // All entries go to the platform in one call, so the file is rewritten once instead of once
    // per key.
    QList<platform::ProfileEntry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values)
        entries.append({key.section, key.key, value});
    return platform::WritePrivateProfileStrings(entries, gstrSetFile);
}

} // namespace settings
