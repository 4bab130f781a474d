#pragma once
// The firmware the program carries, as the build compiles it in from the converter's output files under
// resources/firmware (kr_make_firmware_catalog): per version the model code, the model's name, the version
// number and its Intel HEX lines up to and including the end record. Plain data, so that the generated
// source needs nothing but this header.

#include <span>

namespace carried {

struct Version {
    int model;
    const char* name; // UTF-8
    int version;
    const char* const* lines;
    int lineCount;
};

// What the build compiled in from resources/firmware; empty when the folder holds no converted firmware.
std::span<const Version> productFirmware();

} // namespace carried
