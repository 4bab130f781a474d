/*
 * Lays out the keypad window and turns its clicks into key frames. The constructor builds the side
 * keys and the keypad from the tables in VirtualKeys.h, then ties each button to its handler by
 * index. Both handlers go through SendKey, which sets the window's own sending flag, runs the
 * script through modCommun::ComProcSeq and clears the flag afterwards. The enabled state comes
 * from two flags, this window sending and the link being held elsewhere, and UpdateEnabled runs
 * after either one changes.
 */
#include "factory/FrmVitualKey.h"

#include "factory/VirtualKeys.h"

#include "common/ScopeExit.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The design's sizes in twips; a caption that needs more room gets it.
constexpr int kDesignClientWidthTwips = 2805;
constexpr int kDesignClientHeightTwips = 1710;
constexpr int kKeyWidthTwips = 315;
constexpr int kKeyHeightTwips = 255;
constexpr int kFunctionWidthTwips = 615;
constexpr int kFunctionHeightTwips = 285;

// Each key is at least its design size, and wider or taller when its caption needs it: the width
// is the larger of the design width and the caption's advance plus 12 pixels, the height the
// larger of the design height and the font height plus 6. A caption 40 pixels wide thus gets a key
// at least 52 pixels wide.
void sizeKey(QPushButton* button, int widthTwips, int heightTwips) {
    const QFontMetrics metrics = button->fontMetrics();
    button->setFixedSize(
        std::max(vb::twipsToPixels(widthTwips), metrics.horizontalAdvance(button->text()) + 12),
        std::max(vb::twipsToPixels(heightTwips), metrics.height() + 6));
}

} // namespace

FrmVitualKey::FrmVitualKey() {
    setObjectName(QStringLiteral("frmVitualKey"));
    setWindowTitle(QStringLiteral("键盘"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    LayOut();

    // Each lambda captures its own i, so a click reports the button's position in the array.
    for (int i = 0; i < static_cast<int>(cmdKeyPf.size()); ++i)
        connect(cmdKeyPf[i], &QPushButton::clicked, this, guardedSlot([this, i] { cmdKeyPf_Click(i); }));
    for (int i = 0; i < static_cast<int>(cmdKeyMa.size()); ++i)
        connect(cmdKeyMa[i], &QPushButton::clicked, this, guardedSlot([this, i] { cmdKeyMa_Click(i); }));
    connect(&LinkNotifier::instance(), &LinkNotifier::linkHeld, this, guardedSlot([this](bool held) {
        linkHeld_ = held;
        UpdateEnabled();
    }));
    // The signal reports only changes, so the state at construction is read directly; a window
    // opened while a run holds the link starts disabled.
    linkHeld_ = modCommun::LinkLock::held();
    UpdateEnabled();
}

void FrmVitualKey::LayOut() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);

    // Side keys in a column, each with its box (no caption) to its left.
    auto* sideKeys = new QGridLayout;
    sideKeys->setVerticalSpacing(6);
    for (size_t i = 0; i < cmdKeyPf.size(); ++i) {
        // The first three entries of kSideKeys give the side keys, in the order of cmdKeyPf and
        // chkKeyPf.
        const virtualkey::SideKey& key = virtualkey::kSideKeys[i];
        chkKeyPf[i] = new QCheckBox(this);
        chkKeyPf[i]->setObjectName(QStringLiteral("chkKeyPf(%1)").arg(i));
        cmdKeyPf[i] = new QPushButton(QString::fromLatin1(key.caption), this);
        cmdKeyPf[i]->setObjectName(QStringLiteral("cmdKeyPf(%1)").arg(i));
        sizeKey(cmdKeyPf[i], kFunctionWidthTwips, kFunctionHeightTwips);
        sideKeys->addWidget(chkKeyPf[i], static_cast<int>(i), 0);
        sideKeys->addWidget(cmdKeyPf[i], static_cast<int>(i), 1);
    }
    auto* left = new QVBoxLayout;
    left->addLayout(sideKeys);
    left->addStretch(1);
    row->addLayout(left);

    fraKeyMa = new QGroupBox(this);
    fraKeyMa->setObjectName(QStringLiteral("fraKeyMa"));
    auto* keypad = new QVBoxLayout(fraKeyMa);
    keypad->setContentsMargins(4, 4, 4, 4);
    auto* keys = new QGridLayout;
    keys->setHorizontalSpacing(2);
    keys->setVerticalSpacing(2);
    for (size_t i = 0; i < cmdKeyMa.size(); ++i) {
        const virtualkey::KeypadKey& key = virtualkey::kKeypadKeys[i];
        cmdKeyMa[i] = new QPushButton(QString::fromUtf8(key.caption), fraKeyMa);
        cmdKeyMa[i]->setObjectName(QStringLiteral("cmdKeyMa(%1)").arg(i));
        // Keys of the function column get the larger function size and sit right-aligned in their
        // cell; the others get the number-key size.
        if (key.column == virtualkey::kFunctionColumn) {
            sizeKey(cmdKeyMa[i], kFunctionWidthTwips, kFunctionHeightTwips);
            keys->addWidget(cmdKeyMa[i], key.row, key.column, Qt::AlignRight);
        } else {
            sizeKey(cmdKeyMa[i], kKeyWidthTwips, kKeyHeightTwips);
            keys->addWidget(cmdKeyMa[i], key.row, key.column);
        }
    }
    // A little room between the number keys and the function keys.
    keys->setColumnMinimumWidth(virtualkey::kFunctionColumn, cmdKeyMa[12]->width() + 6);
    keypad->addLayout(keys);
    auto* boxes = new QHBoxLayout;
    chkKeyDown = new QCheckBox(QStringLiteral("KeyDown"), fraKeyMa);
    chkKeyDown->setObjectName(QStringLiteral("chkKeyDown"));
    chkKeyUp = new QCheckBox(QStringLiteral("KeyUp"), fraKeyMa);
    chkKeyUp->setObjectName(QStringLiteral("chkKeyUp"));
    boxes->addWidget(chkKeyDown);
    boxes->addWidget(chkKeyUp);
    boxes->addStretch(1);
    keypad->addLayout(boxes);
    row->addWidget(fraKeyMa);

    // expandedTo keeps the larger of the laid-out size and the design size in each direction, and
    // the window is then fixed at that size.
    setFixedSize(sizeHint().expandedTo(
        QSize(vb::twipsToPixels(kDesignClientWidthTwips), vb::twipsToPixels(kDesignClientHeightTwips))));
}

void FrmVitualKey::cmdKeyPf_Click(int index) {
    // The script is built only when SendKey calls it, after its checks pass, so the side key's box
    // is read at that moment.
    SendKey([this, index] {
        return virtualkey::SideKeyScript(index, chkKeyPf.at(static_cast<size_t>(index))->isChecked());
    });
}

void FrmVitualKey::cmdKeyMa_Click(int index) {
    SendKey([index] { return virtualkey::KeypadScript(index); });
}

void FrmVitualKey::SendKey(const std::function<QString()>& script) {
    // A click that was queued before the window was disabled finds the link taken and sends nothing.
    if (sending_ || modCommun::LinkLock::held())
        return;
    // The flag is set and the window disabled before the exchange; the ScopeExit object clears
    // both as SendKey leaves.
    sending_ = true;
    UpdateEnabled();
    const ScopeExit enable([this] {
        sending_ = false;
        UpdateEnabled();
    });
    // A failed exchange shows in the link's status texts; the keypad is usable again in any case.
    modCommun::ComProcSeq(script());
}

void FrmVitualKey::UpdateEnabled() {
    setEnabled(!sending_ && !linkHeld_);
}

// The event is ignored so Qt does not close the window by itself; the close is left to
// unload<FrmVitualKey>().
void FrmVitualKey::closeEvent(QCloseEvent* event) {
    event->ignore();
    unload<FrmVitualKey>();
}
