#pragma once
// The firmware window's rules without its controls: the model list's items, a model's version texts,
// loading a chosen version into the image, making the chosen version the newest, and the boot-area check.

#include "common/SettingsKeys.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace flashsoft {

// The model list: 126 items, list index = model code; 0 to 99 placeholders, 100 to 125 the catalogue's
// model names (empty for a code without an entry).
constexpr int kModelItems = 126;
QStringList ModelSelectItems();
// A list index and its text name a model of the catalogue.
bool IsCatalogueModel(int index, const QString& text);

// The version texts of a catalogue model, oldest first: rows 2 on, up to the first empty row.
QStringList VersionTexts(int model);

// Loads a version of a catalogue model into the flash image: its lines into gstrHexLine, then the program
// area, 0x0000 to 0xC7FF, filled with 0xA5 and with the records that fall into it. The data area, the
// channels, settings and adjust data from 0xC800 on, stays the user's. Empty when the version cannot be
// loaded (not a catalogue model, not a version number, no lines, lines the loader refuses); the image is
// then as it was. Otherwise the stamp found in its lines 0 to 3500 (empty when there is none).
std::optional<QString> LoadChosenVersion(int model, const QString& versionText);

// Makes the version at list position index the newest of its model: empties the model's version rows
// after it. A model outside the catalogue is left alone.
void KeepVersionsUpTo(int model, int index);

// The boot area, 0x0000 to 0x17FF, that all versions of a model must share.
constexpr int kBootAreaSize = 6144;
using BootArea = std::array<uint8_t, kBootAreaSize>;
BootArea BootAreaOfImage();

// The boot-area check's captions.
QString BootCheckCaption();    // the button at rest
QString BootCheckOneVersion(); // nothing to compare
QString BootCheckRunning();    // while the versions load
// The verdict over the versions' boot areas in list order: the first difference between neighbours, with
// its position and the two version texts, or success.
QString BootAreaVerdict(const std::vector<BootArea>& areas, const QStringList& versions);

// A remembered list index of the settings file: empty unless it is a whole number from 0 to count - 1.
std::optional<int> RememberedIndex(const SettingKey& key, int count);

} // namespace flashsoft
