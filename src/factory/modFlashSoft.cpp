/*
 * Holds the firmware catalogue tables and fills them from the carried firmware. SoftTable and
 * FlashSoftLines check every index and raise on any index out of range. Carried returns the
 * versions a test set, or else the build's table, converted once. versionsOf keeps the versions of
 * a model that pass CheckVersion, sorted by number. InitSoftModel and FlashSoftToHexLine fill the
 * global tables from these versions. ProductCatalog serves the catalogue reads and gives empty
 * text out of range instead of raising.
 */
#include "factory/modFlashSoft.h"

#include "link/FirmwareCheck.h"
#include "platform/vb.h"

#include <algorithm>
#include <optional>

namespace {

using namespace firmware;

void checkModelRow(int model, int row) {
    if (model < kModelFirst || model > kModelLast || row < 0 || row > kRowLast)
        vb::raise(vb::errSubscript, QStringLiteral("firmware catalogue (%1, %2)").arg(model).arg(row));
}

void checkModelVersionLine(int model, int version, int line) {
    if (model < kModelFirst || model > kModelLast || version < 0 || version > kVersionLast || line < 0 ||
        line > kHexLineLast)
        vb::raise(vb::errSubscript,
                  QStringLiteral("firmware lines (%1, %2, %3)").arg(model).arg(version).arg(line));
}

// A function-local static, so tests can swap the carried firmware; an empty optional means the
// compiled table is used.
std::optional<std::vector<modFlashSoft::CarriedVersion>>& testCarried() {
    static std::optional<std::vector<modFlashSoft::CarriedVersion>> versions;
    return versions;
}

// The carried versions of one model that the catalogue can send, oldest first.
std::vector<const modFlashSoft::CarriedVersion*> versionsOf(int model) {
    std::vector<const modFlashSoft::CarriedVersion*> versions;
    for (const auto& v : modFlashSoft::Carried())
        if (v.model == model && CheckVersion(v.model, v.version, v.lines).ok())
            versions.push_back(&v);
    // Sorted oldest first, so InitSoftModel fills the version rows in ascending version order.
    std::sort(versions.begin(), versions.end(), [](auto* a, auto* b) { return a->version < b->version; });
    return versions;
}

class ProductCatalog final : public FirmwareCatalog {
public:
    QString softModel(int model, int row) const override {
        return inRange(model, row) ? gvarSoftModel(model, row) : QString();
    }
    QString softSign(int model, int row) const override {
        return inRange(model, row) ? gstrSoftSign(model, row) : QString();
    }
    // Returns the first carried entry of that model and version whether or not it passes the
    // check; an empty list when there is none.
    QStringList flashSoft(int model, int version) const override {
        for (const auto& v : modFlashSoft::Carried())
            if (v.model == model && v.version == version)
                return v.lines;
        return {};
    }

private:
    static bool inRange(int model, int row) {
        return model >= kModelFirst && model <= kModelLast && row >= 0 && row <= kRowLast;
    }
};

} // namespace

QString& SoftTable::operator()(int model, int row) {
    checkModelRow(model, row);
    return rows_[model - kModelFirst][row];
}

const QString& SoftTable::operator()(int model, int row) const {
    checkModelRow(model, row);
    return rows_[model - kModelFirst][row];
}

void SoftTable::clear() {
    for (auto& model : rows_)
        model.fill(QString());
}

QString& FlashSoftLines::operator()(int model, int version, int line) {
    checkModelVersionLine(model, version, line);
    // operator[] creates the entry, and the first access to a version sizes it to all kHexLineLast
    // + 1 lines, so the checked line always exists.
    auto& lines = versions_[{model, version}];
    if (lines.empty())
        lines.resize(kHexLineLast + 1);
    return lines[line];
}

QString FlashSoftLines::operator()(int model, int version, int line) const {
    checkModelVersionLine(model, version, line);
    const auto found = versions_.find({model, version});
    // The const read never creates an entry, so an unfilled version reads as empty text.
    return found == versions_.end() ? QString() : found->second[line];
}

void FlashSoftLines::clear() {
    versions_.clear();
}

namespace modFlashSoft {

std::vector<CarriedVersion> CarriedFrom(std::span<const carried::Version> table) {
    std::vector<CarriedVersion> versions;
    for (const carried::Version& v : table) {
        CarriedVersion version{v.model, QString::fromUtf8(v.name), v.version, {}};
        for (int i = 0; i < v.lineCount; ++i)
            version.lines.append(QString::fromLatin1(v.lines[i]));
        versions.push_back(std::move(version));
    }
    return versions;
}

const std::vector<CarriedVersion>& Carried() {
    if (testCarried())
        return *testCarried();
    static const std::vector<CarriedVersion> product = CarriedFrom(carried::productFirmware());
    return product;
}

void setCarried(std::vector<CarriedVersion> versions) {
    testCarried() = std::move(versions);
}

void resetCarried() {
    testCarried().reset();
}

const std::map<int, QString>& KnownModelNames() {
    static const std::map<int, QString> names = {{102, QStringLiteral("J5")}};
    return names;
}

void InitSoftModel() {
    // Known names go in first; a carried version of the same model then overwrites row 0 with its
    // own name.
    for (const auto& [model, name] : KnownModelNames()) {
        gvarSoftModel(model, 0) = name;
        gvarSoftModel(model, 1) = QString::number(model);
    }
    for (int model = kModelFirst; model <= kModelLast; ++model) {
        const auto versions = versionsOf(model);
        int row = kVersionRowFirst;
        // With sendable versions 3 and 5, row kVersionRowFirst gets "3" and the next row gets "5",
        // each with the stamp CheckVersion reports; later rows are left as they were.
        for (const CarriedVersion* v : versions) {
            gvarSoftModel(model, 0) = v->name;
            gvarSoftModel(model, 1) = QString::number(model);
            gvarSoftModel(model, row) = QString::number(v->version);
            gstrSoftSign(model, row) = CheckVersion(model, v->version, v->lines).stamp;
            ++row;
        }
    }
}

void FlashSoftToHexLine(int16_t model, int16_t version) {
    checkModelVersionLine(model, version, 0);
    // Fills every sendable version of the model, not only the one asked for; lines past 4000 are
    // dropped.
    for (const CarriedVersion* v : versionsOf(model))
        for (int i = 0; i < v->lines.size() && i <= kHexLineLast; ++i)
            gstrFlashSoft(model, v->version, i) = v->lines[i];
    // This goes through the non-const gstrFlashSoft, so a version without lines gets an empty
    // entry and gstrHexLine ends up all empty.
    for (int i = 0; i <= kHexLineLast; ++i)
        gstrHexLine[i] = gstrFlashSoft(model, version, i);
}

const firmware::FirmwareCatalog& Catalog() {
    static const ProductCatalog catalog;
    return catalog;
}

} // namespace modFlashSoft
