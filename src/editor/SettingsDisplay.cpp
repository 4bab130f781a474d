/*
 * Fills the setting controls from the image in one fixed pass: the numbered combo boxes, then the
 * check boxes, then each step the window hands in. Every piece runs through guarded under the one
 * display tag, so a failing piece is reported and the pass goes on. gblnOptFilling is held true
 * for the whole pass, so change handlers raised by the filling store nothing.
 */
#include "editor/SettingsDisplay.h"

#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "editor/SettingsCodec.h"
#include "platform/ErrorTrap.h"

#include <QScopedValueRollback>

namespace settingsblock {

namespace {

const QString kDisplayTag = QStringLiteral("frmChMem->InitOpt");

// Runs one step; a failure is reported and ends only that step.
template <typename Step> void step(Step&& body) {
    guarded(kDisplayTag, std::forward<Step>(body));
}

void run(const std::function<void()>& s) {
    if (s)
        step(s);
}

} // namespace

void DisplaySettings(FlashImage& image, const SettingControlSink& controls, const OtherDisplaySteps& steps) {
    // The rollback puts back the flag's previous value when the function returns, so a display run
    // inside another does not clear the flag early.
    const QScopedValueRollback filling(gblnOptFilling, true);

    std::array<int, kComboCount> shown;
    // A combo that is not yet shown, or whose step failed, keeps kNoSelection. Any coupling that
    // reads it then reads kNoSelection.
    shown.fill(kNoSelection);
    for (int n : kComboDisplayOrder) {
        step([&] {
            shown[n] = ShowCombo(image, n);
            controls.selectCombo(n, shown[n]);
        });
        // A coupling is applied right after its target is shown. Its source has a shown value only
        // if it comes earlier in kComboDisplayOrder.
        for (const ComboCoupling& k : kComboCouplings)
            if (k.target == n && k.rule == CouplingRule::EnableWhenNotZero)
                step([&] { controls.enableCombo(n, shown[k.source] != 0); });
    }
    for (int n : kCheckDisplayOrder)
        step([&] { controls.setCheck(n, ShowCheck(image, n)); });

    run(steps.showVoxLevels);
    run(steps.showSideKeyLists);
    run(steps.showDtmfCodes);
    if (steps.stunCodeText)
        step([&] { controls.enableCombo(kStunTypeCombo, StunTypeEnabled(steps.stunCodeText())); });
    run(steps.showAutoDial);
    // Each phone-book entry, 1 to kPhoneBookCount, is its own step. A failure in one entry still
    // lets the entries after it be shown.
    if (steps.showPhoneBook)
        for (int n = 1; n <= dataarea::kPhoneBookCount; ++n)
            step([&] { steps.showPhoneBook(n); });
    run(steps.showTwoToneList);
    run(steps.showRadioCh);
    run(steps.showEmbedMsg);
    run(steps.showPowerOnMsg);
    run(steps.showPowerOnCode);
    run(steps.showFullResetCode);
    run(steps.showRdWrCode);
}

} // namespace settingsblock
