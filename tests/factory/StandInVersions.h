#pragma once
// The stand-in firmware that the tests' catalogue carries: model 102 ("J5"), versions 10 and 11, with the
// same boot area. The build converts them (kr_make_standin_firmware) and compiles them in as
// carried::standinFirmware().

#include "support/StandInFirmware.h"

#include <QString>

#include <vector>

namespace test {

struct StandInVersion {
    QString name; // of its files
    standin::Options options;
};

inline std::vector<StandInVersion> StandInVersions() {
    return {
        {QStringLiteral("J5_102_10"), {}},
        {QStringLiteral("J5_102_11"), {.stamp = {0x11, 0x41, 0x07, 0x20, 0x66}, .seed = 2}},
    };
}

} // namespace test
