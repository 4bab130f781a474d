#pragma once
// The two data templates shipped beside the program, "dhcpqec.def" (the default template that start-up and
// New load) and "DefRadioSet.def" (the factory defaults that the editor's restore button opens). Both are
// channel-data files of one payload: a blank data area with the radio's reset values and defaults, made at
// build time from its description (resources/templates/radio-defaults.txt). The same payload is compiled
// in, so the program still has it when a template file is missing or refused.

#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace datatemplate {

inline const QString kDefaultTemplateFile = QStringLiteral("dhcpqec.def");
inline const QString kFactoryDefaultsFile = QStringLiteral("DefRadioSet.def");

// Fixed seeds of the shipped files' permutations, so that every build makes the same bytes.
constexpr uint32_t kDefaultTemplateSeed = 0x4B520001;
constexpr uint32_t kFactoryDefaultsSeed = 0x4B520002;

// The payload compiled in from the description.
const dataarea::Payload& BuiltInPayload();

// The bytes of a template file of the described payload, its permutations drawn from the seed.
QByteArray MakeTemplateFile(const dataarea::Payload& payload, uint32_t seed);

enum class TemplateSource { File, BuiltIn };

struct TemplateLoad {
    TemplateSource source = TemplateSource::File;
    modAdjMode::DatFileResult fileResult; // why the file was not used, when the built-in payload was
};

// Loads the template file at the path into the data area of gbytFlashDat; when the file is missing or
// refused, loads the built-in payload instead (and runs the same after-load hook). Says which it used.
TemplateLoad LoadTemplate(const QString& path);

} // namespace datatemplate
