/*
 * Fixture for transfers against the simulated radio. SetUp runs SimLinkTest's setup, then sets the
 * image limits, clears the three memory images and the page selection, and removes any firmware
 * window. Tests compare the image with the radio's flash and inspect the radio's frame log through
 * the helpers here.
 */
#include "TransferFixture.h"

#include "link/FirmwareCatalog.h"
#include "link/modCommun.h"

#include <algorithm>

namespace test {

void TransferTest::SetUp() {
    SimLinkTest::SetUp();
    memimg::setLimits();
    gbytFlashDat.fill(0);
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    gblnFlashPageSel.reset();
    gblnAutoUpdate = false;
    firmware::setWindow(nullptr);
}

void TransferTest::TearDown() {
    // The catalogue and window are cleared before the radio stops, so no later test sees them.
    firmware::setCatalog(nullptr);
    firmware::setWindow(nullptr);
    SimLinkTest::TearDown();
}

void TransferTest::fillDistinct() {
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>((a * 13 + a / 256) & 0xFF);
    radiosim::Bytes radio(kFlashSize);
    for (int a = 0; a < kFlashSize; ++a)
        radio[a] = static_cast<uint8_t>((a * 31 + 7 + a / 1024) & 0xFF);
    sim.writeFlash(0, radio);
}

std::vector<int> TransferTest::commandsReceived() const {
    std::vector<int> commands;
    for (const auto& f : sim.log())
        if (f.direction == radiosim::LoggedFrame::FromProgram)
            commands.push_back(f.command);
    return commands;
}

QStringList TransferTest::framesReceived() const {
    QStringList notes;
    for (const auto& f : sim.log())
        if (f.direction == radiosim::LoggedFrame::FromProgram)
            notes.append(
                QString::fromStdString(f.note).section(QStringLiteral(" ["), 0, 0)); // no state change
    return notes;
}

std::vector<int> TransferTest::pagesRead() const {
    std::vector<int> read;
    for (const QString& note : framesReceived())
        if (note.startsWith(QLatin1String("read page ")))
            read.push_back(note.mid(10).section(QLatin1Char(','), 0, 0).toInt());
    return read;
}

radiosim::Bytes TransferTest::imagePage(int page) const {
    // The page must lie within the image, since the iterators are not checked.
    return radiosim::Bytes(gbytFlashDat.begin() + page * kFlashPageSize,
                           gbytFlashDat.begin() + (page + 1) * kFlashPageSize);
}

std::vector<int> pages(int first, int last, std::initializer_list<int> extra) {
    std::vector<int> result;
    for (int p = first; p <= last; ++p)
        result.push_back(p);
    result.insert(result.end(), extra.begin(), extra.end());
    // Duplicates are kept: pages(2, 4, {3}) gives 2, 3, 3, 4.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace test
