// Where the production window places its controls: three panels one below the other over the full width,
// the read/write panel on top, the options below it and the power table at the bottom. The adjust
// controls themselves, with their items, come from the adjust data map (FrmAdjMode::CreateFieldControls).

#include "factory/ContactText.h"
#include "factory/FrmAdjMode.h"

#include "platform/ScreenFit.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The power table's frames: the frequency points of a band, with the lists of the low and the high row.
struct PowerFrame {
    // Shown above the frame's grid as its group box title.
    const char* caption;
    int firstMHz;
    // The number of frequency points, one column each, 10 MHz apart starting at firstMHz.
    int points;
    // Member index in cboPwrAdj of the low row's first list; the row runs through lowFirst +
    // points − 1.
    int lowFirst;
    int highFirst;
};

// Frame 400 MHz: 13 points, 400 to 520, low row members 1–13, high row 14–26. Frame 134 MHz: 5
// points, low 27–31, high 32–36. Frame 200 MHz: 7 points, low 37–43, high 44–50. Member 0 belongs
// to no frame; it sits in the options panel.
constexpr PowerFrame kPowerFrames[] = {
    {"400--520MHz", 400, 13, 1, 14},
    {"134--174MHz", 134, 5, 27, 32},
    {"200--260MHz", 200, 7, 37, 44},
};
// Gives the frequency labels: 400 + 10 × 12 = 520 for the last of 13 points, matching the caption.
constexpr int kPointStepMHz = 10;

// The design's client size.
constexpr int kDesignWidthTwips = 9330;

QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QGroupBox* frame(const QString& caption, QWidget* parent) {
    return new QGroupBox(caption, parent);
}

// The caption comes from the map's text for that field, so label and field share one source.
QLabel* fieldLabel(const char* control, int index, QWidget* parent) {
    return label(adjdat::FieldOf(QString::fromLatin1(control), index)->text(), parent);
}

// Draws the window's picture: a 72 × 44 pixel rounded blue badge with white bold centred text, on
// a transparent fill so the corners show the background.
QPixmap badge() {
    QPixmap picture(72, 44);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 90, 160));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(picture.rect().adjusted(1, 1, -1, -1), 6, 6);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(11);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("KR-P5"));
    return picture;
}

// Worked example: a font 16 px high gives side 26; a letter 9 px wide needs 23, so the button
// becomes 26 × 26, and only longer text widens it.
void fixSmall(QPushButton* button) {
    // The tool buttons are narrow: wide enough for their letter.
    const int side = button->fontMetrics().height() + 10;
    button->setFixedSize(std::max(side, button->fontMetrics().horizontalAdvance(button->text()) + 14), side);
}

} // namespace

// Every member control placed here must already exist, since each is added by pointer; this builds
// only panels and labels, then wraps the column in a scroll area.
void FrmAdjMode::LayOut() {
    panels_ = new QWidget;
    auto* column = new QVBoxLayout(panels_);
    column->setSpacing(4);

    // --- fraRw: read/write, batch writing, production files, gates ---
    fraRw = frame(QString(), panels_);
    {
        // outer stacks the three-column row above the file name line, which spans the frame's
        // whole width.
        auto* outer = new QVBoxLayout(fraRw);
        auto* row = new QHBoxLayout;
        outer->addLayout(row);

        auto* left = new QVBoxLayout;
        fraRwSort = frame(QStringLiteral("请选择类型"), fraRw);
        auto* choices = new QVBoxLayout(fraRwSort);
        choices->addWidget(optRwSort[2]);
        choices->addWidget(optRwSort[3]);
        left->addWidget(fraRwSort);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(cmdPort);
        fixSmall(cmdRead);
        // Vertical centring keeps the small read button from stretching to the height of the
        // taller write button beside it.
        buttons->addWidget(cmdRead, 0, Qt::AlignVCenter);
        cmdWrite->setMinimumHeight(cmdWrite->sizeHint().height() + 8);
        // Stretch 1 gives the write button all the row width the port and read buttons leave.
        buttons->addWidget(cmdWrite, 1);
        left->addLayout(buttons);
        auto* model = new QHBoxLayout;
        lblModel[0] = label(QStringLiteral("选择机型"), fraRw);
        model->addWidget(lblModel[0]);
        // The model list stays at least ten characters wide, whatever the length of the names read
        // from the settings file.
        cboModel->setMinimumContentsLength(10);
        cboModel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        model->addWidget(cboModel, 1);
        left->addLayout(model);
        left->addStretch(1);
        row->addLayout(left);

        auto* middle = new QVBoxLayout;
        fraAutoWr = frame(QStringLiteral("自动写入设置"), fraRw);
        {
            auto* line = new QHBoxLayout(fraAutoWr);
            line->addWidget(chkAutoWr);
            // Room for six digits plus 12 px of frame and margin.
            txtWrInterval->setFixedWidth(
                txtWrInterval->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
            line->addWidget(txtWrInterval);
            lblWrInterval = label(QStringLiteral("间隔[ms]"), fraAutoWr);
            line->addWidget(lblWrInterval);
            line->addStretch(1);
        }
        middle->addWidget(fraAutoWr);
        auto* count = new QHBoxLayout;
        lblWrRightCnt = label(QStringLiteral("写入正确的次数"), fraRw);
        count->addWidget(lblWrRightCnt);
        txtWrRightCnt->setFixedWidth(
            txtWrRightCnt->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        count->addWidget(txtWrRightCnt);
        count->addWidget(cmdZero);
        count->addStretch(1);
        middle->addLayout(count);
        middle->addWidget(chkExitTryCom);
        auto* files = new QHBoxLayout;
        files->addWidget(cmdReadDat);
        fixSmall(cmdSaveDat);
        files->addWidget(cmdSaveDat);
        files->addStretch(1);
        middle->addLayout(files);
        middle->addStretch(1);
        row->addLayout(middle);

        auto* right = new QVBoxLayout;
        fraModelInfo = frame(QStringLiteral("机型信息"), fraRw);
        {
            auto* grid = new QGridLayout(fraModelInfo);
            const char* const captions[] = {"机型型号:", "公司名称:", "软件版本:", "修改时间:"};
            for (int i = 0; i < 4; ++i) {
                grid->addWidget(label(QString::fromUtf8(captions[i]), fraModelInfo), i, 0);
                // The value labels start empty and are kept in lblModelInfoValue; a minimum width
                // of 90 keeps the column from jumping when they are filled.
                lblModelInfoValue[i] = label(QString(), fraModelInfo);
                lblModelInfoValue[i]->setMinimumWidth(90);
                grid->addWidget(lblModelInfoValue[i], i, 1);
            }
        }
        right->addWidget(fraModelInfo);
        auto* gates = new QHBoxLayout;
        gates->addWidget(cmdAdjDevSql);
        gates->addWidget(cmdAutoTest);
        gates->addWidget(cmdAdjPwr);
        right->addLayout(gates);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(cmdReset24C08);
        bottom->addStretch(1);
        Picture1 = new QLabel(fraRw);
        Picture1->setObjectName(QStringLiteral("Picture1"));
        // The object name lets style sheets or lookups find the badge label.
        Picture1->setPixmap(badge());
        bottom->addWidget(Picture1);
        right->addLayout(bottom);
        right->addStretch(1);
        row->addLayout(right);

        // The file name takes what room there is; its tip holds the whole path.
        auto* name = new QHBoxLayout;
        lblFileDat = label(QStringLiteral("文件名:"), fraRw);
        lblFileName = label(QString(), fraRw);
        lblFileName->setObjectName(QStringLiteral("lblFileName"));
        lblFileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name->addWidget(lblFileDat);
        name->addWidget(lblFileName, 1);
        outer->addLayout(name);
    }
    column->addWidget(fraRw);

    // --- fraOptPara: chip options, tool buttons, contact line ---
    fraOptPara = frame(QStringLiteral("可选项"), panels_);
    {
        auto* rows = new QVBoxLayout(fraOptPara);
        rows->setSpacing(4);
        auto* first = new QHBoxLayout;
        // Member 0 of the power table is edited here, apart from the three frequency frames below.
        first->addWidget(fieldLabel("cboPwrAdj", 0, fraOptPara));
        first->addWidget(cboPwrAdj[0]);
        first->addWidget(chkOnlineAdj);
        first->addSpacing(8);
        first->addWidget(fieldLabel("cboCryFre", -1, fraOptPara));
        first->addWidget(cboCryFre);
        first->addWidget(chkRadioFre);
        first->addWidget(chkBps);
        first->addWidget(chkBpsHlPara);
        first->addStretch(1);
        rows->addLayout(first);

        auto* second = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            // Each of the three band-section lists gets its own caption from the map, placed just
            // before it.
            second->addWidget(fieldLabel("cboFreBand", i, fraOptPara));
            second->addWidget(cboFreBand[i]);
            second->addSpacing(6);
        }
        lblCompanName = fieldLabel("cboCompanName", -1, fraOptPara);
        second->addWidget(lblCompanName);
        cboCompanName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        cboCompanName->setMinimumContentsLength(8);
        cboCompanName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Stretch 1 lets the company list take the rest of the row for long names.
        second->addWidget(cboCompanName, 1);
        rows->addLayout(second);

        auto* third = new QHBoxLayout;
        third->addWidget(chkAutoShowFlash);
        third->addWidget(chkCom9600);
        third->addWidget(chkNoWrFreAdj);
        third->addWidget(label(QStringLiteral("菜单"), fraOptPara));
        third->addWidget(cboMenuSort);
        third->addStretch(1);
        for (QPushButton* tool : {cmdFlash, cmdKey, cmdSoft}) {
            fixSmall(tool);
            third->addWidget(tool);
        }
        rows->addLayout(third);

        lblShowCompanyTag = label(QString(), fraOptPara);
        lblShowCompanyTag->setObjectName(QStringLiteral("lblShowCompanyTag"));
        // Room for the whole line from the start, also for the height of its ideographs, so the panels do
        // not move while it is typed out.
        lblShowCompanyTag->setText(contacttext::Text());
        // The hint is measured with the whole text set, widened by 4 px, and the text is then
        // cleared; the company tag timer types it out again.
        lblShowCompanyTag->setMinimumSize(lblShowCompanyTag->sizeHint() + QSize(4, 0));
        lblShowCompanyTag->clear();
        rows->addWidget(lblShowCompanyTag);
    }
    column->addWidget(fraOptPara);

    // --- fraPwrAdj: the power table ---
    fraPwrAdj = frame(QStringLiteral("功率调节"), panels_);
    {
        std::array<QGroupBox*, 3> bands{};
        for (size_t f = 0; f < std::size(kPowerFrames); ++f) {
            const PowerFrame& shape = kPowerFrames[f];
            bands[f] = frame(QString::fromLatin1(shape.caption), fraPwrAdj);
            auto* grid = new QGridLayout(bands[f]);
            grid->setHorizontalSpacing(2);
            grid->setVerticalSpacing(2);
            // Row 0 holds the frequency labels in columns 1 to points; column 0 is kept for the
            // row captions.
            for (int p = 0; p < shape.points; ++p)
                grid->addWidget(label(QString::number(shape.firstMHz + kPointStepMHz * p), bands[f]), 0,
                                1 + p, Qt::AlignCenter);
            // The high row is placed above the low row even though the frame table names the low
            // row first; in the 400 MHz frame, grid row 1 holds members 14–26.
            const std::pair<const char*, int> rows[] = {{"高功", shape.highFirst}, {"低功", shape.lowFirst}};
            for (int r = 0; r < 2; ++r) {
                grid->addWidget(label(QString::fromUtf8(rows[r].first), bands[f]), 1 + r, 0);
                for (int p = 0; p < shape.points; ++p)
                    grid->addWidget(cboPwrAdj[rows[r].second + p], 1 + r, 1 + p);
            }
        }
        // The 400 MHz frame, the widest, sits alone on top; the two shorter frames share the row
        // below it.
        auto* rows = new QVBoxLayout(fraPwrAdj);
        auto* top = new QHBoxLayout;
        top->addWidget(bands[0]);
        top->addStretch(1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(bands[1]);
        bottom->addWidget(bands[2]);
        bottom->addStretch(1);
        rows->addLayout(top);
        rows->addLayout(bottom);
    }
    column->addWidget(fraPwrAdj);
    // Extra height goes below the panels, so they stay packed at the top.
    column->addStretch(1);

    // Long lists (256 levels, 251 companies) drop down as a scrolling list of 20 rows, not over the screen.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));

    // The panels keep their height and arrangement: a shorter or narrower window scrolls them.
    scroll_ = screenfit::Scrolling(panels_);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroll_);

    const QSize natural = scroll_->sizeHint();
    // The height is the panels' natural height; the width is never less than the design's client
    // width, converted from twips.
    resize(std::max(natural.width(), vb::twipsToPixels(kDesignWidthTwips)), natural.height());
}
