// The settings display over an image: what it writes into the image, in which order it fills the controls
// and calls the other settings' steps, and that it runs to its end and clears gblnOptFilling whatever fails.
#include "chdata/ChannelTable.h"
#include "chdata/VolumeTable.h"
#include "common/modShowErr.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsDisplay.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace settingsblock;

using Bytes = std::vector<std::pair<int, uint8_t>>;

// Lists each byte that differs between the two images as an (address, new value) pair, in address
// order.
Bytes differences(const FlashImage& before, const FlashImage& after) {
    Bytes changed;
    for (int i = 0; i < kFlashSize; ++i)
        if (before[i] != after[i])
            changed.emplace_back(i, after[i]);
    return changed;
}

// What the display did, one entry per call: "select 4 2", "enable 36 0", "check 2 1", "vox", ...
struct Recorder {
    std::vector<QString> events;
    // ANDed with gblnOptFilling at every call, so it stays true only if the flag was set
    // throughout.
    bool flagAlwaysSet = true;

    void note(const QString& event) {
        flagAlwaysSet &= gblnOptFilling;
        events.push_back(event);
    }
    SettingControlSink sink() {
        // Each callback records its control number and value, with booleans written as 0 or 1.
        return {[this](int n, int p) { note(QStringLiteral("select %1 %2").arg(n).arg(p)); },
                [this](int n, bool t) { note(QStringLiteral("check %1 %2").arg(n).arg(int(t))); },
                [this](int n, bool e) { note(QStringLiteral("enable %1 %2").arg(n).arg(int(e))); }};
    }
    std::function<void()> step(const char* name) {
        return [this, name] { note(QString::fromLatin1(name)); };
    }
    // Every step records its name. stunCodeText records nothing and just returns the given code,
    // which drives the enable rule for control 53.
    OtherDisplaySteps steps(const QString& stunCode = QString()) {
        OtherDisplaySteps s;
        s.showVoxLevels = step("vox");
        s.showSideKeyLists = step("side keys");
        s.showDtmfCodes = step("dtmf");
        s.stunCodeText = [stunCode] { return stunCode; };
        s.showAutoDial = step("auto dial");
        s.showPhoneBook = [this](int n) { note(QStringLiteral("phone book %1").arg(n)); };
        s.showTwoToneList = step("two tone");
        s.showRadioCh = step("fm");
        s.showEmbedMsg = step("message");
        s.showPowerOnMsg = step("power-on message");
        s.showPowerOnCode = step("power-on code");
        s.showFullResetCode = step("full reset code");
        s.showRdWrCode = step("read/write code");
        return s;
    }
    int indexOf(const QString& event) const {
        const auto it = std::find(events.begin(), events.end(), event);
        // Position of the first matching event, or -1 when there is none.
        return it == events.end() ? -1 : static_cast<int>(it - events.begin());
    }
    int countStarting(const QString& prefix) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const QString& e) { return e.startsWith(prefix); }));
    }
};

// A radio's settings with faults of each kind, on a background of zero (in range everywhere), with the
// bytes and bits that nothing names set, so that touching them shows.
std::unique_ptr<FlashImage> fixtureImage() {
    auto image = std::make_unique<FlashImage>();
    FlashImage& m = *image;
    // Unnamed bytes are set to 0xA5 and unnamed bits to their masks, so the first test would see
    // any write to them as a difference.
    for (const ByteRange& r : kUnnamedBlockBytes)
        for (int b = r.first; b <= r.last; ++b)
            m[b] = 0xA5;
    for (const UnnamedBits& b : kUnnamedBits)
        m[b.byte] = b.mask;
    m[0xEC0C] = 0xFF; // Time-out Timer
    m[0xEC43] = 11;   // TOT Pre-alert
    m[0xEC45] = 200;  // Radio Volume
    m[0xEC44] = 40;   // Radio Sql
    m[0xEC2E] = 250;  // Digit Last Time
    m[0xEC38] = 9;    // ID Group Code
    m[0xEC5C] = 200;  // A Group Alarm Ch
    m[0xEC1B] = 7;    // CH Name Show
    m[0xEC29] = 3;    // Ani, twice
    m[0xEC2C] = 7;    // DTMF Key Lock
    m[0xEC5D] = 5;    // Alarm Type
    m[0xE146] = 0x45; // Stun Group Code "E"
    m[0xE149] = 7;    // Stun Type
    m[0xE72C] = 0x12; // Support All CTCSS/DCS
    m[0xECA5] = 7;    // Menu Sort
    m[0xEC14] = 3;    // Scan Mode
    m[0xEC48] = 9;    // Low Battery Tone Sort
    m[0xEC92] |= 0x0F;
    m[0xEC9A] = 0xFF;
    m[0xE602] = 0x10;
    return image;
}

class SettingsDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() { modChMem::InitVolumeTbl(); }
    void SetUp() override {
        modShowErr::clearRecorded();
        gblnOptFilling = false;
    }
};

TEST_F(SettingsDisplay, DisplayingTheFixtureChangesExactlyTheseBytesAndASecondDisplayNothing) {
    auto image = fixtureImage();
    const FlashImage before = *image;
    Recorder recorder;
    DisplaySettings(*image, recorder.sink(), recorder.steps());
    // Only out-of-range values are corrected. For example, 0xEC2E goes from 250 to 242 and 0xEC45
    // from 200 to 15, while 0xEC92, 0xEC9A and 0xE602 keep what the fixture set.
    EXPECT_EQ(differences(before, *image), (Bytes{
                                               {0xE146, 0},
                                               {0xE149, 0},
                                               {0xE72B, 15},
                                               {0xEC0C, 2},
                                               {0xEC1B, 1},
                                               {0xEC29, 1},
                                               {0xEC2E, 242},
                                               {0xEC38, 0},
                                               {0xEC43, 0},
                                               {0xEC44, 17},
                                               {0xEC45, 15},
                                               {0xEC5C, 0},
                                               {0xEC5D, 1},
                                           }));
    // A second display over the corrected image finds nothing to fix, makes the same calls and
    // records no error.
    const FlashImage once = *image;
    Recorder again;
    DisplaySettings(*image, again.sink(), again.steps());
    EXPECT_EQ(differences(once, *image), Bytes{});
    EXPECT_EQ(again.events, recorder.events);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(SettingsDisplay, ShowsEverySettingOnceThenTheOtherStepsInTheirOrderUnderTheFillingFlag) {
    auto image = fixtureImage();
    Recorder r;
    DisplaySettings(*image, r.sink(), r.steps(QStringLiteral("123")));
    EXPECT_TRUE(r.flagAlwaysSet);
    EXPECT_FALSE(gblnOptFilling);

    // Only combo settings whose kind is not None call selectCombo.
    int storing = 0;
    for (const ComboSetting& c : kComboSettings)
        storing += c.kind != ComboKind::None;
    EXPECT_EQ(r.countStarting(QStringLiteral("select ")), storing);
    EXPECT_EQ(r.countStarting(QStringLiteral("check ")), 34);
    EXPECT_EQ(r.indexOf(QStringLiteral("select 4 2")), 0);
    EXPECT_EQ(r.indexOf(QStringLiteral("select 20 -1")), 13); // a value without an item selects nothing
    EXPECT_EQ(r.indexOf(QStringLiteral("select 24 -1")), 20);
    // Control 36 is enabled or disabled right after it is selected.
    EXPECT_EQ(r.indexOf(QStringLiteral("enable 36 0")), r.indexOf(QStringLiteral("select 36 0")) + 1);
    EXPECT_LT(r.indexOf(QStringLiteral("select 75 0")), r.indexOf(QStringLiteral("select 76 1")));
    EXPECT_LT(r.indexOf(QStringLiteral("select 76 1")), r.indexOf(QStringLiteral("select 41 0")));
    // Check box 2 is set right after combo 57 is selected.
    EXPECT_EQ(r.indexOf(QStringLiteral("select 57 10")), r.indexOf(QStringLiteral("check 2 1")) - 1);
    EXPECT_LT(r.indexOf(QStringLiteral("check 8 1")), r.indexOf(QStringLiteral("check 30 1")));

    const int firstStep = r.indexOf(QStringLiteral("vox"));
    // The other steps begin right after the last check box, number 28.
    EXPECT_EQ(firstStep, r.indexOf(QStringLiteral("check 28 0")) + 1);
    std::vector<QString> rest(r.events.begin() + firstStep, r.events.end());
    // Enabling 53 falls between the DTMF codes and auto dial, and phone book entries 1 to 25
    // follow in order.
    std::vector<QString> expected{"vox", "side keys", "dtmf", "enable 53 1", "auto dial"};
    for (int n = 1; n <= 25; ++n)
        expected.push_back(QStringLiteral("phone book %1").arg(n));
    for (const char* s : {"two tone", "fm", "message", "power-on message", "power-on code", "full reset code",
                          "read/write code"})
        expected.push_back(QString::fromLatin1(s));
    EXPECT_EQ(rest, expected);
}

TEST_F(SettingsDisplay, EnableRulesFollowTheTxDistanceAlarmAndTheStunCodeLength) {
    const struct {
        uint8_t txDistance;
        const char* stunCode;
        const char* rxDistance;
        const char* stunType;
    } cases[] = {
        {0, "12", "enable 36 0", "enable 53 0"},
        {1, "12A", "enable 36 1", "enable 53 1"},
        {255, "", "enable 36 1", "enable 53 0"},
    };
    for (const auto& c : cases) {
        auto image = std::make_unique<FlashImage>();
        (*image)[0xE713] = c.txDistance;
        (*image)[0xE714] = 9;
        Recorder r;
        DisplaySettings(*image, r.sink(), r.steps(QString::fromLatin1(c.stunCode)));
        EXPECT_EQ(r.indexOf(QString::fromLatin1(c.rxDistance)), r.indexOf(QStringLiteral("select 36 9")) + 1);
        EXPECT_EQ(r.indexOf(QString::fromLatin1(c.stunType)), r.indexOf(QStringLiteral("dtmf")) + 1);
    }
}

// Four failures are injected: combo 8, check box 37, the side-key step and phone book entry 3.
// Each one is recorded once under the InitOpt tag, and the display carries on with everything
// else.
TEST_F(SettingsDisplay, AFailureEndsOnlyItsOwnSettingOrStep) {
    auto image = fixtureImage();
    Recorder r;
    SettingControlSink sink = r.sink();
    const auto select = sink.selectCombo;
    sink.selectCombo = [select](int n, int p) {
        if (n == 8)
            throw std::runtime_error("no such item");
        select(n, p);
    };
    const auto setCheck = sink.setCheck;
    sink.setCheck = [setCheck](int n, bool t) {
        if (n == 37)
            throw std::runtime_error("gone");
        setCheck(n, t);
    };
    OtherDisplaySteps steps = r.steps();
    steps.showSideKeyLists = [] { throw std::runtime_error("list"); };
    steps.showPhoneBook = [&r](int n) {
        if (n == 3)
            throw std::runtime_error("entry");
        r.note(QStringLiteral("phone book %1").arg(n));
    };
    // The missing step adds no error, so four tags are recorded, not five.
    steps.showRadioCh = nullptr; // a step not wired yet is skipped

    DisplaySettings(*image, sink, steps);
    EXPECT_FALSE(gblnOptFilling);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList(4, QStringLiteral("frmChMem->InitOpt")));
    EXPECT_EQ(r.indexOf(QStringLiteral("select 8 0")), -1);
    // The failure of combo 8 does not stop combo 9 from being selected.
    EXPECT_NE(r.indexOf(QStringLiteral("select 9 0")), -1);
    EXPECT_EQ((*image)[0xE72B], 15); // the pair was shown into the image before its box failed
    EXPECT_NE(r.indexOf(QStringLiteral("check 38 0")), -1);
    EXPECT_NE(r.indexOf(QStringLiteral("dtmf")), -1);
    // Every phone book entry except number 3 is shown, 24 of 25.
    EXPECT_EQ(r.countStarting(QStringLiteral("phone book")), 24);
    EXPECT_EQ(r.indexOf(QStringLiteral("fm")), -1);
    // The display still reaches its last step after all four failures.
    EXPECT_EQ(r.events.back(), QStringLiteral("read/write code"));
}

} // namespace
