#pragma once
// Every key of the settings file "torvash.def": section, key, default and the longest value that comes back
// whole (a reader's buffer is one byte longer). Readers use these entries instead of literals.

#include <QString>

#include <array>

struct SettingKey {
    QString section;
    QString key;
    QString defaultText;
    int limit = 0; // longest value in bytes that comes back whole

    int bufferSize() const { return limit + 1; }
    SettingKey withDefault(const QString& text) const { return {section, key, text, limit}; }
};

namespace settings {

inline const QString kSettingsFileName = QStringLiteral("torvash.def");

inline const QString kSetting = QStringLiteral("Setting");
inline const QString kConfig = QStringLiteral("Config");
inline const QString kSoft = QStringLiteral("Soft");
inline const QString kChInfo = QStringLiteral("ChInfo");
inline const QString kCompanyName = QStringLiteral("CompanyName");
inline const QString kPortMap = QStringLiteral("PortMap");

// Section "Setting".
// First-run flag. The start-up window reads it with default "2"; the system-language step with "1".
inline const SettingKey FirRun{kSetting, QStringLiteral("FirRun"), QStringLiteral("2"), 2};
inline const SettingKey Language{kSetting, QStringLiteral("Language"), QStringLiteral("2"), 8};
inline const SettingKey EngFont{kSetting, QStringLiteral("EngFont"), QStringLiteral("Times New Roman"), 29};
inline const SettingKey ChsFont{kSetting, QStringLiteral("ChsFont"), QStringLiteral("宋体"), 29};
// A port probed once at start-up; it does not choose the port in use (that is Config/COM).
inline const SettingKey SettingCom{kSetting, QStringLiteral("COM"), QStringLiteral("1"), 8};
inline const SettingKey ModelType{kSetting, QStringLiteral("ModelType"), QStringLiteral("0"), 8};
inline const SettingKey ModelRange{kSetting, QStringLiteral("ModelRange"), QStringLiteral("0"), 8};
inline const SettingKey OverColor{kSetting, QStringLiteral("OverColor"), QStringLiteral("Times New Roman"),
                                  29};
// Colour number of the cells of empty channel rows; black unless the file says otherwise.
inline const SettingKey DefColor{kSetting, QStringLiteral("DefColor"), QStringLiteral("0"), 29};
inline const SettingKey CtcDcsMax{kSetting, QStringLiteral("CtcDcsMax"), QStringLiteral("260"), 29};
// Band limits in MHz: band A low, band A high, band B low, band B high.
inline const std::array<SettingKey, 4> FreBandFre{{
    {kSetting, QStringLiteral("FreBandFre0"), QStringLiteral("136.00000"), 14},
    {kSetting, QStringLiteral("FreBandFre1"), QStringLiteral("174.00000"), 14},
    {kSetting, QStringLiteral("FreBandFre2"), QStringLiteral("400.00000"), 14},
    {kSetting, QStringLiteral("FreBandFre3"), QStringLiteral("470.00000"), 14},
}};
// Interface lock: only "ShowLock" means locked.
inline const SettingKey ChannelLock{kSetting, QStringLiteral("ChannelLock"), QStringLiteral("ShowNo"), 14};
inline const SettingKey VolumeMode{kSetting, QStringLiteral("VolumeMode"), QStringLiteral("0"), 29};

// Section "Config".
inline const SettingKey Tm{kConfig, QStringLiteral("Tm"), QStringLiteral("0"), 8};
// The serial port in use, 1 to 16.
inline const SettingKey ConfigCom{kConfig, QStringLiteral("COM"), QStringLiteral("1"), 8};
inline const SettingKey LastSel{kConfig, QStringLiteral("LastSel"), QStringLiteral("0"), 8};
inline const SettingKey ProductMaxCnt{kConfig, QStringLiteral("ProductMaxCnt"), QStringLiteral("31"), 14};
inline const SettingKey AutoWrInterval{kConfig, QStringLiteral("AutoWrInterval"), QStringLiteral("3000"), 14};
// Names of the production models, keys "0" to "255", read in turn until the first empty value.
inline SettingKey modelName(int index) {
    return {kConfig, QString::number(index), QString(), 99};
}
constexpr int kModelNameLast = 255;

// Section "Soft".
inline const SettingKey Update{kSoft, QStringLiteral("Update"), QStringLiteral("1"), 4};
inline const SettingKey ModelSelect{kSoft, QStringLiteral("ModelSelect"), QStringLiteral("0"), 9};
inline const SettingKey SoftFileAddr{kSoft, QStringLiteral("SoftFileAddr"), QStringLiteral("0"), 199};

// Section "CompanyName": keys "0" to "250", each defaulting to its own number.
inline SettingKey companyName(int index) {
    return {kCompanyName, QString::number(index), QString::number(index), 99};
}
constexpr int kCompanyNameLast = 250;

// Section "PortMap": the device behind port number n (1 to 16) where the system has no COM ports.
inline SettingKey portMap(int port) {
    return {kPortMap, QString::number(port), QString(), 259};
}

// Section "ChInfo": numbered keys of the channel grid definition; the readers build their own keys.
inline SettingKey chInfo(int key, const QString& defaultText, int limit) {
    return {kChInfo, QString::number(key), defaultText, limit};
}

} // namespace settings
