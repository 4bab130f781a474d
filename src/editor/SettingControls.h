#pragma once
// The numbered setting controls of the channel editor, generated from the settings block map: the combo
// boxes cboPc(0 to 76) with their labels lblPc(0 to 76) and the check boxes chkPc(0 to 40), each in the
// frame, page or hidden panel the map gives, one grid per panel. The window owns the handlers; the
// procedures here are what they forward to.

#include "common/MemoryImages.h"
#include "editor/SettingOptionLists.h"
#include "editor/SettingsDisplay.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace settingsblock {

struct SettingControls {
    std::array<QComboBox*, 77> cboPc{};
    std::array<QCheckBox*, 41> chkPc{};
    std::array<QLabel*, 77> lblPc{};
};

// The widget of a panel: fraPc(frame) for 0 to 19, the two-tone page's container for kTwoTonePage, the
// hidden panel for kHiddenPanel. Each panel gets one grid of its controls, added to its layout (a
// vertical layout is given to a panel without one).
using PanelWidget = std::function<QWidget*(int panel)>;

// Creates every control in its panel with its caption and the list it carries from its creation; the
// computed lists come with FillOptionLists.
SettingControls CreateSettingControls(const PanelWidget& panelOf, const SoftFaceText& text);
// The captions: lblPc(N) text 450 + N, chkPc(N) text 550 + N.
void SetSettingCaptions(const SettingControls& controls, const SoftFaceText& text);
// The window's SetOptList: builds the computed lists (leaving every box without a selection) and applies
// the load-time range checks to the image.
void FillOptionLists(const SettingControls& controls, FlashImage& image, const SoftFaceText& text);
// The controls as the settings display's sink: select a position (-1 for none), tick, enable.
SettingControlSink DisplaySinkOf(const SettingControls& controls);

// The bodies of the handlers. Connect the user's pick (QComboBox::activated) and click
// (QCheckBox::clicked), not the value changes: the display changes values under gblnOptFilling, and the
// digit-interval coupling stores its box here itself. Both return at once while gblnOptFilling is set and
// end quietly on a failure, keeping what was written before it.
void cboPc_Click(const SettingControls& controls, FlashImage& image, int n);
void chkPc_Click(const SettingControls& controls, FlashImage& image, int n);

} // namespace settingsblock
