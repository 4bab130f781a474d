/*
 * Builds the numbered setting controls from the settings block map and forwards their events to
 * the settings codec. CreateSettingControls groups the map's combos, standalone labels and checks
 * by panel and lays out one grid per panel. It then gives each combo its design-time list and sets
 * the captions; FillOptionLists later replaces the computed lists. DisplaySinkOf gives the
 * settings display lambdas holding a copy of the pointer arrays. cboPc_Click stores the pick and
 * applies each follow-up the codec returns, running again for boxes whose selection it changed.
 */
#include "editor/SettingControls.h"

#include "chdata/ChannelTable.h"
#include "editor/QuietTrap.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsCodec.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace settingsblock {

namespace {

// Frames with more boxes than this get their label-and-box pairs in two columns.
constexpr int kRowsPerColumn = 8;

// The control numbers of one panel, in map order.
struct PanelContents {
    std::vector<int> combos;
    std::vector<int> labels; // labels that stand on a row of their own
    std::vector<int> checks;
};

// A box that was never created raises errInvalidCall instead of being used through a null pointer.
QComboBox* combo(const SettingControls& c, int n) {
    Combo(n);
    if (!c.cboPc[n])
        vb::raise(vb::errInvalidCall, QStringLiteral("cboPc(%1) was not created").arg(n));
    return c.cboPc[n];
}

QCheckBox* check(const SettingControls& c, int n) {
    Check(n);
    if (!c.chkPc[n])
        vb::raise(vb::errInvalidCall, QStringLiteral("chkPc(%1) was not created").arg(n));
    return c.chkPc[n];
}

// A panel without a layout gets a vertical one, so the grid block can be added to it.
QWidget* panelWidget(const PanelWidget& panelOf, int panel) {
    QWidget* widget = panelOf(panel);
    if (!widget)
        vb::raise(vb::errInvalidCall, QStringLiteral("no widget for settings panel %1").arg(panel));
    if (!widget->layout())
        new QVBoxLayout(widget);
    return widget;
}

void layOut(SettingControls& c, QWidget* panel, const PanelContents& contents) {
    auto* block = new QWidget(panel);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    panel->layout()->addWidget(block);

    const int count = static_cast<int>(contents.combos.size());
    // Example: 11 boxes give two columns, with perColumn = (11 + 1) / 2 = 6, so boxes 0 to 5 go
    // left and 6 to 10 right.
    const int columns = count > kRowsPerColumn ? 2 : 1;
    const int perColumn = (count + columns - 1) / columns;
    std::vector<int> row(columns, 0);
    for (int i = 0; i < count; ++i) {
        const int n = contents.combos[i];
        const int column = i / perColumn;
        int& r = row[column];
        c.cboPc[n] = new QComboBox(block);
        const int label = LabelOfCombo(n);
        // A negative label number means the box has no label, and its label cell stays empty.
        if (label >= 0) {
            c.lblPc[label] = new QLabel(block);
            c.lblPc[label]->setBuddy(c.cboPc[n]);
            // Grid column 2·column holds the label and 2·column + 1 the box.
            grid->addWidget(c.lblPc[label], r, 2 * column);
        }
        grid->addWidget(c.cboPc[n], r++, 2 * column + 1);
    }
    // Standalone labels start below the longer column and span all columns. With no boxes, row
    // holds a single 0, so they start at row 0.
    int next = *std::max_element(row.begin(), row.end());
    for (int n : contents.labels) {
        c.lblPc[n] = new QLabel(block);
        grid->addWidget(c.lblPc[n], next++, 0, 1, 2 * columns);
    }
    // Check boxes with their long captions take a whole row, two to a row beside two columns of boxes.
    for (size_t i = 0; i < contents.checks.size(); ++i) {
        const int n = contents.checks[i];
        c.chkPc[n] = new QCheckBox(block);
        // Example with two columns: checks 0 and 1 share row next, and checks 2 and 3 the row
        // below.
        const int column = static_cast<int>(i) % columns;
        grid->addWidget(c.chkPc[n], next + static_cast<int>(i) / columns, 2 * column, 1, 2);
    }
    // Only the box columns stretch; the labels keep their width.
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(2 * column + 1, 1);
    // An empty stretching row after the last one keeps the controls at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

} // namespace

SettingControls CreateSettingControls(const PanelWidget& panelOf, const SoftFaceText& text) {
    std::map<int, PanelContents> panels;
    for (const ComboSetting& s : kComboSettings)
        panels[s.panel].combos.push_back(s.n);
    for (const StandaloneLabel& l : kStandaloneLabels)
        panels[l.panel].labels.push_back(l.n);
    for (const CheckSetting& s : kCheckSettings)
        panels[s.panel].checks.push_back(s.n);

    SettingControls c;
    // std::map visits the panels in ascending number.
    for (const auto& [panel, contents] : panels)
        layOut(c, panelWidget(panelOf, panel), contents);
    // Every combo number from 0 to kComboCount − 1 is used here, so each one must have been placed
    // by kComboSettings.
    for (int n = 0; n < kComboCount; ++n) {
        c.cboPc[n]->addItems(DesignListItems(n));
        c.cboPc[n]->setCurrentIndex(-1); // no box shows a value before the first display
    }
    SetSettingCaptions(c, text);
    return c;
}

void SetSettingCaptions(const SettingControls& c, const SoftFaceText& text) {
    // Only created controls get captions, so a combo without a label is skipped.
    for (int n = 0; n < kComboCount; ++n)
        if (c.lblPc[n])
            c.lblPc[n]->setText(text(kLabelTextBase + n));
    for (int n = 0; n < kCheckCount; ++n)
        if (c.chkPc[n])
            c.chkPc[n]->setText(text(kCheckTextBase + n));
}

void FillOptionLists(const SettingControls& c, FlashImage& image, const SoftFaceText& text) {
    // Each computed list replaces the box's items, and the box is left without a selection.
    BuildOptionLists(image, text, [&](int n, const QStringList& items) {
        QComboBox* box = combo(c, n);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
    });
}

SettingControlSink DisplaySinkOf(const SettingControls& c) {
    SettingControlSink sink;
    // The lambdas capture c by value, so the sink keeps its own pointer arrays; the widgets
    // themselves must still exist when it is called.
    sink.selectCombo = [c](int n, int position) {
        QComboBox* box = combo(c, n);
        // -1 selects nothing; any other position outside the list raises.
        if (position < -1 || position >= box->count())
            vb::raise(vb::errInvalidCall, QStringLiteral("cboPc(%1) has no item %2").arg(n).arg(position));
        box->setCurrentIndex(position);
    };
    sink.setCheck = [c](int n, bool ticked) { check(c, n)->setChecked(ticked); };
    sink.enableCombo = [c](int n, bool enabled) { combo(c, n)->setEnabled(enabled); };
    return sink;
}

void cboPc_Click(const SettingControls& c, FlashImage& image, int n) {
    if (gblnOptFilling)
        return;
    quietly("frmChMem->cboPc_Click", [&] {
        // StoreCombo returns the follow-ups of the stored pick. Each one either enables its target
        // when its value is nonzero or moves the target to a position.
        for (const FollowUp& f : StoreCombo(image, n, combo(c, n)->currentIndex())) {
            QComboBox* target = combo(c, f.combo);
            if (f.rule == CouplingRule::EnableWhenNotZero) {
                target->setEnabled(f.value != 0);
            } else {
                {
                    // Blocking signals keeps the window's handlers out of this change; the target
                    // is stored by the call below instead.
                    const QSignalBlocker quiet(target);
                    target->setCurrentIndex(f.value);
                }
                // Calling the handler for the target stores its new position and runs its own
                // follow-ups in turn.
                cboPc_Click(c, image, f.combo);
            }
        }
    });
}

void chkPc_Click(const SettingControls& c, FlashImage& image, int n) {
    if (gblnOptFilling)
        return;
    // A partly checked box counts as ticked.
    quietly("frmChMem->chkPc_Click",
            [&] { StoreCheck(image, n, check(c, n)->checkState() != Qt::Unchecked); });
}

} // namespace settingsblock
