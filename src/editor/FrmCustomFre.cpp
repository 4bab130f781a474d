/*
 * Asks for a lower and an upper frequency limit as text and hands them to the custom range rules.
 * The constructor builds the framed form and wires OK and Cancel. Form_Load fills the captions
 * from the UI text table and fills the boxes from the static last-accepted limits, which outlive
 * each loaded instance. OK requests a new file before anything else, stores the outcome of the
 * check, and then keeps or resets the remembered texts. Both buttons end by unloading the dialog.
 */
#include "editor/FrmCustomFre.h"

#include "common/modSoftFace.h"
#include "editor/CustomRangeRules.h"
#include "editor/EditorNotifier.h"
#include "platform/ErrorTrap.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexes into gstrSoftFace for the title, the two labels and the two buttons.
constexpr int kTitleText = 374;
constexpr int kMinText = 375;
constexpr int kMaxText = 376;
constexpr int kOkText = 377;
constexpr int kCancelText = 378;
constexpr int kLimitMaxLength = 5;

} // namespace

FrmCustomFre::FrmCustomFre() {
    setObjectName(QStringLiteral("frmCustomFre"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraCustomFre = new QFrame(this);
    fraCustomFre->setObjectName(QStringLiteral("fraCustomFre"));
    fraCustomFre->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lblFreMin = new QLabel(fraCustomFre);
    lblFreMin->setObjectName(QStringLiteral("lblFreMin"));
    lblFreMax = new QLabel(fraCustomFre);
    lblFreMax->setObjectName(QStringLiteral("lblFreMax"));
    txtFreMin = new QLineEdit(customrange::kDefaultMinText, fraCustomFre);
    txtFreMin->setObjectName(QStringLiteral("txtFreMin"));
    txtFreMin->setMaxLength(kLimitMaxLength);
    txtFreMax = new QLineEdit(customrange::kDefaultMaxText, fraCustomFre);
    txtFreMax->setObjectName(QStringLiteral("txtFreMax"));
    txtFreMax->setMaxLength(kLimitMaxLength);
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* limits = new QFormLayout(fraCustomFre);
    limits->addRow(lblFreMin, txtFreMin);
    limits->addRow(lblFreMax, txtFreMax);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraCustomFre);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, guardedSlot([this] { cmdOk_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, guardedSlot([this] { cmdCancel_Click(); }));
}

void FrmCustomFre::Form_Load() {
    guarded(QStringLiteral("frmCustomFre->Form_Load"), [this] { InitFace(); });
}

void FrmCustomFre::InitFace() {
    guarded(QStringLiteral("frmCustomFre->InitFace"), [this] {
        setWindowTitle(gstrSoftFace[kTitleText]);
        lblFreMin->setText(gstrSoftFace[kMinText]);
        lblFreMax->setText(gstrSoftFace[kMaxText]);
        cmdOk->setText(gstrSoftFace[kOkText]);
        cmdCancel->setText(gstrSoftFace[kCancelText]);
        // The statics start as empty strings, so the first opening shows the default texts and
        // from then on remembers them as the last limits.
        if (mstrFreMin.isEmpty())
            mstrFreMin = customrange::kDefaultMinText;
        txtFreMin->setText(mstrFreMin);
        if (mstrFreMax.isEmpty())
            mstrFreMax = customrange::kDefaultMaxText;
        txtFreMax->setText(mstrFreMax);
    });
}

void FrmCustomFre::cmdOk_Click() {
    // The new data set comes first and whatever the limits: the range applies to a fresh channel table.
    emit editorNotifier().newFileRequested();
    const QString minText = txtFreMin->text();
    const QString maxText = txtFreMax->text();
    // The check runs on the texts as typed, and StoreCustomRange receives the result whether or
    // not it holds limits, so the rules decide what a refused pair stores.
    const auto limits = customrange::AcceptedLimits(minText, maxText);
    customrange::StoreCustomRange(limits);
    if (limits) {
        mstrFreMin = minText;
        mstrFreMax = maxText;
    } else {
        // A refused pair puts the default texts back in both the boxes and the remembered limits,
        // so the next opening shows the defaults rather than the rejected input.
        txtFreMin->setText(customrange::kDefaultMinText);
        txtFreMax->setText(customrange::kDefaultMaxText);
        mstrFreMin = customrange::kDefaultMinText;
        mstrFreMax = customrange::kDefaultMaxText;
    }
    // Unloading follows either way; the remembered texts are static and survive it.
    unload<FrmCustomFre>();
}

void FrmCustomFre::cmdCancel_Click() {
    guarded(QStringLiteral("frmCustomFre->cmdCancel_Click"), [] { unload<FrmCustomFre>(); });
}
