// Build step of the tests: writes the stand-in firmware as HEX files and converts them with the program's
// converter, so that the build compiles the converter's output into the tests' catalogue, as it compiles a
// maker's firmware into the program's.
//   kr_make_standin_firmware <output folder>
#include "StandInVersions.h"

#include "factory/SoftConvert.h"
#include "factory/modFlashSoft.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    modFlashSoft::InitSoftModel();
    for (const auto& v : test::StandInVersions()) {
        const QString hex = out.filePath(v.name + QStringLiteral(".hex"));
        QFile file(hex);
        if (!file.open(QIODevice::WriteOnly) || file.write(standin::FirmwareFile(v.options)) < 0) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(hex), qPrintable(file.errorString()));
            return 1;
        }
        file.close();
        const auto reading = softconvert::ReadHexFile(hex);
        if (!reading.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(reading.text(hex)));
            return 1;
        }
        const QString code = QString::number(reading.stamp.code);
        const QString text = softconvert::WriteOutput(
            out.filePath(v.name + QStringLiteral(".txt")),
            softconvert::OutputText(code, QString::number(reading.stamp.version),
                                    gvarSoftModel(reading.stamp.code, 0), reading.lines));
        if (!text.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            return 1;
        }
    }
    return 0;
}
