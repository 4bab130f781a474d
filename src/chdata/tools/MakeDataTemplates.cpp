// Build step: makes the shipped data templates from their payload description.
//   kr_make_data_templates <description> <output folder>
#include "chdata/DataTemplates.h"
#include "chdata/PayloadDescription.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description> <output folder>\n", argv[0]);
        return 2;
    }
    QFile description(QString::fromLocal8Bit(argv[1]));
    if (!description.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(description.errorString()));
        return 1;
    }
    const auto parsed = datatemplate::ParsePayloadDescription(QString::fromUtf8(description.readAll()));
    if (!parsed.payload) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(parsed.error));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const bool written =
        writeFile(out.filePath(datatemplate::kDefaultTemplateFile),
                  datatemplate::MakeTemplateFile(*parsed.payload, datatemplate::kDefaultTemplateSeed)) &&
        writeFile(out.filePath(datatemplate::kFactoryDefaultsFile),
                  datatemplate::MakeTemplateFile(*parsed.payload, datatemplate::kFactoryDefaultsSeed));
    return written ? 0 : 1;
}
