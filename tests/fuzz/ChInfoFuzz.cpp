// The channel grid definition read from any settings file, with the channel record codec over images built
// from the shipped template or from noise. Beyond not crashing: the counts read stay in their ranges,
// decoding and encoding write only the records and names of the channels in use, and encoding what was
// decoded is stable: a second round changes nothing.

#include "FuzzSupport.h"

#include "chdata/BandLimits.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DataAreaPayload.h"
#include "chdata/DataTemplates.h"
#include "common/MemoryImages.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"

#include <algorithm>

namespace {

// Whether the image differs from before only in the records and name slots of channels 1 to count.
bool onlyChannelsChanged(const FlashImage& image, const FlashImage& before, int count) {
    using namespace dataarea;
    FlashImage masked = image;
    std::copy_n(before.begin() + kChRecordBase, count * kChRecordSize, masked.begin() + kChRecordBase);
    std::copy_n(before.begin() + kChNameBase, count * kNameSlotSize, masked.begin() + kChNameBase);
    return masked == before;
}

void buildImage(fuzz::Input& in) {
    if (in.flag()) {
        fuzz::scramble(gbytFlashDat.data(), gbytFlashDat.size(), static_cast<uint32_t>(in.int32()));
        return;
    }
    gbytFlashDat.fill(0xFF);
    dataarea::payloadToImage(datatemplate::BuiltInPayload(), gbytFlashDat);
    for (int edits = in.byte() % 32; edits > 0; --edits) {
        const int address = dataarea::kChRecordBase + in.word() % 0x1800;
        gbytFlashDat[address] = in.byte();
    }
}

void storeBands(fuzz::Input& in) {
    modChMem::BandTexts texts;
    for (auto& t : texts)
        t = fuzz::text(in.piece(12));
    const int index = in.byte() % 4;
    modChMem::StoreBandLimits(modChMem::SolveBandTexts(texts, index));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        gstrSetFile = fuzz::scratchPath(QStringLiteral("torvash.def"));
        return true;
    }();
    (void)once;
    glngChInfo = {};
    gstrChCtdcs = {};
    modChMem::ClearChNames();

    fuzz::Input in(data, size);
    gintLanguage = static_cast<int16_t>(in.byte() % 4);
    modSoftFace::InitSoftFace();
    storeBands(in);
    buildImage(in);
    fuzz::writeFile(gstrSetFile, in.rest());

    modChMem::ReadChInfo();
    fuzz::check(gintChCount >= modChMem::kChCountMin && gintChCount <= modChMem::kChCountMax,
                "rows in range");
    fuzz::check(gintChCols >= 1 && gintChCols <= modChMem::kChMaxDataCols, "data columns in range");
    for (int c = 1; c <= gintChCols; ++c) {
        (void)modChMem::ChColDefault(c);
        for (int v = -1; v < 4; ++v)
            (void)modChMem::ChValueText(c, v);
    }

    const FlashImage before = gbytFlashDat;
    modChMem::IicDatToChInfo();
    fuzz::check(onlyChannelsChanged(gbytFlashDat, before, gintChCount),
                "decoding touches only channels in use");
    for (int n = 1; n <= gintChCount; ++n)
        (void)modChMem::ChNameText(n);
    modChMem::ChInfoToIicDat();
    fuzz::check(onlyChannelsChanged(gbytFlashDat, before, gintChCount),
                "encoding writes only channels in use");

    const FlashImage encoded = gbytFlashDat;
    modChMem::IicDatToChInfo();
    modChMem::ChInfoToIicDat();
    fuzz::check(gbytFlashDat == encoded, "a second round of decoding and encoding changes nothing");
    return 0;
}
