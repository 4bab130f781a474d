// Build step: makes the shipped data templates from their payload description.
//   kr_make_data_templates <description> <output folder>
#include "chdata/DataTemplates.h"
#include "chdata/PayloadDescription.h"
#include "platform/PlainFiles.h"

#include <QDir>

#include <cstdio>

namespace {

// The description names a few hundred fields; no sound one comes near this.
constexpr qint64 kDescriptionMaxSize = 1024 * 1024;

// Prints the platform's failure text to stderr and returns whether the write succeeded.
bool writeFile(const QString& path, const QByteArray& bytes) {
    const platform::FileOutcome written = platform::WritePlainFile(path, bytes);
    if (!written.ok())
        std::fprintf(stderr, "%s\n", qPrintable(written.text(path)));
    return written.ok();
}

} // namespace

// Exits with 2 on wrong usage, 1 when reading, parsing or writing fails, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description> <output folder>\n", argv[0]);
        return 2;
    }
    const QString descriptionPath = QString::fromLocal8Bit(argv[1]);
    // The size cap refuses an oversized file before any parsing.
    const platform::FileRead description = platform::ReadPlainFile(descriptionPath, kDescriptionMaxSize);
    if (!description.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(description.text(descriptionPath)));
        return 1;
    }
    // The description is decoded as UTF-8; the parse error already carries its line number, and
    // the path is put in front of it.
    const auto parsed = datatemplate::ParsePayloadDescription(QString::fromUtf8(description.bytes));
    if (!parsed.payload) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(parsed.error));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Both files come from one payload with different seeds. The && means the factory-defaults
    // file is not written if the default template fails.
    const bool written =
        writeFile(out.filePath(datatemplate::kDefaultTemplateFile),
                  datatemplate::MakeTemplateFile(*parsed.payload, datatemplate::kDefaultTemplateSeed)) &&
        writeFile(out.filePath(datatemplate::kFactoryDefaultsFile),
                  datatemplate::MakeTemplateFile(*parsed.payload, datatemplate::kFactoryDefaultsSeed));
    return written ? 0 : 1;
}
