#pragma once
// A flash image of its own for the editor's rule tests, filled with a pattern so that a stray write shows,
// with the bytes of a range and a check that nothing changed outside the fields a rule may write.

#include "common/MemoryImages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace test {

using Bytes = std::vector<uint8_t>;

class RuleImageTest : public ::testing::Test {
    // Declared before `image`, which refers to them.
    std::unique_ptr<FlashImage> image_ = std::make_unique<FlashImage>();
    std::unique_ptr<FlashImage> before_ = std::make_unique<FlashImage>();

protected:
    void SetUp() override;
    void TearDown() override;

    Bytes at(int address, int n) const { return Bytes(image.begin() + address, image.begin() + address + n); }
    void put(int address, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + address);
    }
    // Takes the image as it stands as the reference for changedOutside().
    void snapshot() { *before_ = image; }
    // The first address outside the ranges (first, size) that differs from the snapshot, or -1.
    int changedOutside(std::initializer_list<std::pair<int, int>> ranges) const;

    static Bytes repeat(uint8_t value, int n) { return Bytes(n, value); }
    static Bytes join(std::initializer_list<Bytes> parts);

    FlashImage& image = *image_;
};

} // namespace test
