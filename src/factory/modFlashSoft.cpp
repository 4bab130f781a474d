#include "factory/modFlashSoft.h"

#include "platform/vb.h"

namespace {

using namespace firmware;

constexpr int kVersionLast = 30;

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

class ProductCatalog final : public FirmwareCatalog {
public:
    QString softModel(int model, int row) const override {
        return inRange(model, row) ? gvarSoftModel(model, row) : QString();
    }
    QString softSign(int model, int row) const override {
        return inRange(model, row) ? gstrSoftSign(model, row) : QString();
    }
    QStringList flashSoft(int model, int version) const override {
        QStringList lines;
        if (model < kModelFirst || model > kModelLast || version < 0 || version > kVersionLast)
            return lines;
        for (int i = 0; i <= kHexLineLast; ++i) {
            const QString line = gstrFlashSoft(model, version, i);
            if (line.isEmpty())
                break;
            lines.append(line);
        }
        return lines;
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
    auto& lines = versions_[{model, version}];
    if (lines.empty())
        lines.resize(kHexLineLast + 1);
    return lines[line];
}

QString FlashSoftLines::operator()(int model, int version, int line) const {
    checkModelVersionLine(model, version, line);
    const auto found = versions_.find({model, version});
    return found == versions_.end() ? QString() : found->second[line];
}

void FlashSoftLines::clear() {
    versions_.clear();
}

namespace modFlashSoft {

void InitSoftModel() {
    gvarSoftModel(102, 0) = QStringLiteral("J5");
    gvarSoftModel(102, 1) = QString::number(102);
    gvarSoftModel(102, 2) = QStringLiteral("10");
    gstrSoftSign(102, 2) = QStringLiteral("1036066866");
}

void FlashSoftToHexLine(int16_t model, int16_t version) {
    checkModelVersionLine(model, version, 0);
    for (int i = 0; i <= kHexLineLast; ++i)
        gstrHexLine[i] = gstrFlashSoft(model, version, i);
}

const firmware::FirmwareCatalog& Catalog() {
    static const ProductCatalog catalog;
    return catalog;
}

} // namespace modFlashSoft
