/*
 * Builds the About dialog: the constructor lays out the program icon beside a column of text
 * labels inside a sunken frame, with a disclaimer label and the OK button in a row below, and
 * wires OK to cmdOk_Click. Form_Load runs InitFace, which takes the caption, title, OK, version
 * and release texts from a three-row table chosen by gintLanguage, blanks the other labels,
 * applies gstrFaceFont and enlarges the title. OK unloads the form. Each of the three handlers
 * runs inside guarded under a tag naming the form and the handler.
 */
#include "shell/FrmAboutSoft.h"

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"
#include "shell/ToolbarIcons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmAboutSoft::FrmAboutSoft() {
    setObjectName(QStringLiteral("frmAboutSoft"));
    // Drops the title-bar help button that dialogs get by default.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraMain = new QFrame(this);
    fraMain->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    fraAboutSoft = new QFrame(fraMain);
    const auto label = [this](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // The disclaimer is a child of the dialog, not of the text frame, because it shares the bottom
    // row with OK.
    lblDisClaimer = label(this, "lblDisClaimer");
    lblTitle = label(fraAboutSoft, "lblTitle");
    lblVersion = label(fraAboutSoft, "lblVersion");
    lblUseRange = label(fraAboutSoft, "lblUseRange");
    lblRelease = label(fraAboutSoft, "lblRelease");
    lblDescription = label(fraAboutSoft, "lblDescription");
    lblRights = label(fraAboutSoft, "lblRights");
    // Hidden until InitFace shows it, and then it is shown with empty text.
    lblRights->setVisible(false);
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // As the default button, OK is pressed by Enter.
    cmdOk->setDefault(true);
    cmdOk->setMinimumWidth(90);

    auto* picture = new QLabel(fraMain);
    picture->setPixmap(shell::ProgramIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* texts = new QVBoxLayout(fraAboutSoft);
    texts->setContentsMargins(0, 0, 0, 0);
    // The column order differs from the creation order: the release line comes before the use
    // range.
    for (QLabel* l : {lblTitle, lblVersion, lblRelease, lblUseRange, lblDescription, lblRights})
        texts->addWidget(l);
    texts->addStretch();
    auto* frame = new QHBoxLayout(fraMain);
    frame->setContentsMargins(16, 16, 24, 16);
    frame->setSpacing(18);
    frame->addWidget(picture);
    // Stretch 1 gives the text column all spare width, so the picture keeps its own width.
    frame->addWidget(fraAboutSoft, 1);
    // Created without a parent; addLayout below takes ownership of it.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblDisClaimer, 1);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMain, 1);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void FrmAboutSoft::Form_Load() {
    guarded(QStringLiteral("frmAboutSoft->Form_Load:"), [this] { InitFace(); });
}

void FrmAboutSoft::InitFace() {
    guarded(QStringLiteral("frmAboutSoft->InitFace:"), [this] {
        // The corrected code is written back to the global, so later readers see it too. For
        // example, 0 becomes 3 and selects the English row kTexts[2].
        if (gintLanguage < 1 || gintLanguage > 3)
            gintLanguage = 3;
        struct Texts {
            const char* caption;
            const char* title;
            const char* ok;
            const char* version;
            const char* release;
        };
        // Rows in language-code order 1 to 3, indexed by gintLanguage - 1.
        static const Texts kTexts[] = {
            {"关于", "对讲机编程软件", "确定", "中英文版: V1.0", "发布时间: 2013.08.08"},
            {"關於", "對講機編程軟體", "確定", "中英文版: V1.0", "發佈時間: 2013.08.08"},
            {"About", "Radio Software", "OK", "Version: V1.0", "Release: 2013.08.08"},
        };
        const Texts& t = kTexts[gintLanguage - 1];
        setWindowTitle(QString::fromUtf8(t.caption));
        lblTitle->setText(QString::fromUtf8(t.title));
        cmdOk->setText(QString::fromUtf8(t.ok));
        // Use range, description and rights are cleared; the rights label is made visible but
        // stays empty.
        lblUseRange->setText(QString());
        lblVersion->setText(QString::fromUtf8(t.version));
        lblRelease->setText(QString::fromUtf8(t.release));
        lblDescription->setText(QString());
        lblRights->setText(QString());
        lblRights->setVisible(true);
        // Only the family changes, so each widget keeps its size. lblDisClaimer is not in the list
        // and keeps the default font.
        for (QWidget* w : std::initializer_list<QWidget*>{lblTitle, cmdOk, lblUseRange, lblVersion,
                                                          lblRelease, lblDescription, lblRights}) {
            QFont font = w->font();
            font.setFamily(gstrFaceFont);
            w->setFont(font);
        }
        // Read after the family was set, so the 14-point bold title keeps gstrFaceFont.
        QFont title = lblTitle->font();
        title.setPointSize(14);
        title.setBold(true);
        lblTitle->setFont(title);
    });
}

void FrmAboutSoft::cmdOk_Click() {
    // OK closes the dialog by unloading the About form; no result is handed back to the caller.
    guarded(QStringLiteral("frmAboutSoft->cmdOK_Click:"), [] { unload<FrmAboutSoft>(); });
}
