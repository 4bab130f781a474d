/*
 * Supplies the compiled-in payload, which is parsed from the embedded description on first use. It
 * builds template file bytes from a payload and a seeded generator. It loads a template file into
 * gbytFlashDat, and falls back to the built-in payload when the file is not accepted.
 */
#include "chdata/DataTemplates.h"

#include "chdata/PayloadDescription.h"
#include "common/MemoryImages.h"

#include <QByteArrayView>

#include <random>

namespace embedded {
QByteArrayView radio_defaults_txt();
}

namespace datatemplate {

const dataarea::Payload& BuiltInPayload() {
    // A function-local static is initialised only once, so the description is parsed on the first
    // call and later calls return the same payload.
    static const dataarea::Payload payload = [] {
        const ParsedPayload parsed =
            ParsePayloadDescription(QString::fromUtf8(embedded::radio_defaults_txt()));
        // The same description made the shipped files at build time, so a fault here is a build fault.
        if (!parsed.payload)
            qFatal("the built-in template description is malformed: %s", qPrintable(parsed.error));
        return *parsed.payload;
    }();
    return payload;
}

QByteArray MakeTemplateFile(const dataarea::Payload& payload, uint32_t seed) {
    std::mt19937 generator(seed);
    return modAdjMode::EncodeDatFile(payload, modAdjMode::DrawDatFileTables(generator));
}

TemplateLoad LoadTemplate(const QString& path) {
    TemplateLoad load;
    load.fileResult = modAdjMode::DatFileToIicDat(path);
    // On success the load is returned with its source still File.
    if (load.fileResult.ok())
        return load;
    load.source = TemplateSource::BuiltIn;
    dataarea::payloadToImage(BuiltInPayload(), gbytFlashDat);
    modAdjMode::notifyDatFileLoaded();
    return load;
}

} // namespace datatemplate
