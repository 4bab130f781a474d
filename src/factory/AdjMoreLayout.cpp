// Where the chip adjust window places its generated controls: three tabs of frames, each of which scrolls
// when the window is smaller than it. The controls themselves, with their items and tips, come from the
// adjust data map (FrmAdjMore::CreateFieldControls).

#include "factory/FrmAdjMore.h"

#include "platform/FlexGrid.h"
#include "platform/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shape of one squelch band frame: which slots of the wide and narrow list arrays it shows, and
// how its column headings are numbered.
struct SquelchFrame {
    const char* caption;
    int firstPoint;
    int points;
    // Heads the first point column; each later column adds 10, so the 400 MHz frame's 13 columns
    // run from 400 to 520.
    int firstMHz;
    // With stepIndex 25, the step list is slot 25 and the difference list is slot 26.
    int stepIndex; // the step list; the difference list follows it
};

// The point runs take slots 0-4, 5-11 and 12-24, and the step/difference pairs take 25-26, 27-28
// and 29-30, so the 31 slots of each array are used once each.
constexpr SquelchFrame kSquelchFrames[] = {
    {"静噪 134--174MHz", 0, 5, 134, 25},
    {"静噪 200--260MHz", 5, 7, 200, 27},
    {"静噪 400--520MHz", 12, 13, 400, 29},
};

// Shape of one deviation band frame: the two scroll-field families shown side by side, and where
// its CD/voice difference lists start.
struct DeviationFrame {
    const char* caption;
    const char* wide;
    const char* narrow;
    int firstDifference; // cboCdVoiSub of the wide CD/voice row; the narrow row's follows it
};

// firstDifference steps by 2 because each band takes one difference list per side: wide at
// firstDifference, narrow at firstDifference + 1.
constexpr DeviationFrame kDeviationFrames[] = {
    {"VHF-- 134-174MHz", "hscWideDev134174", "hscNarrowDev134174", 0},
    {"VHF-- 200-260MHz", "hscWideDev200260", "hscNarrowDev200260", 2},
    {"UHF-- 400-520MHz", "hscWideDev400520", "hscNarrowDev400520", 4},
};

// Row labels of the nine squelch threshold words, by the chip register each stands for.
constexpr const char* kThresholdRegisters[] = {"3CH", "3CH", "3FH", "3FH",          "62H",
                                               "62H", "48H", "48H", "NOISE2阈值60H"};

// Each helper gives the new widget a parent, and Qt deletes children with their parent, so nothing
// here deletes them.
QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QGroupBox* frame(const QString& caption, QWidget* parent) {
    return new QGroupBox(caption, parent);
}

// A stretch of factor 1 after the last widget keeps a row's frames packed to the left instead of
// spread across it.
void stretchRight(QBoxLayout* row) {
    row->addStretch(1);
}

} // namespace

// Places the controls held in member arrays and those found by control(name, index). It creates
// only labels, frames and layouts, and it keeps the frames that the panel gates show and hide in
// members.
void FrmAdjMore::LayOut() {
    // index defaults to -1, the same index that Register is given below for the single frames.
    const auto at = [this](const char* name, int index = -1) {
        return control(QString::fromLatin1(name), index);
    };
    // A label showing the text the map knows the field by.
    const auto fieldLabel = [this](const char* name, int index, QWidget* parent) {
        // The caption is the data map's text for the field, not a literal written here.
        return label(adjdat::FieldOf(QString::fromLatin1(name), index)->text(), parent);
    };

    sstabAdjMore = new QTabWidget(this);
    sstabAdjMore->setObjectName(QStringLiteral("sstabAdjMore"));

    // --- Tab 0: squelch, deviation, receive response, squelch parameters ---
    auto* tab0 = new QWidget;
    auto* page0 = new QVBoxLayout(tab0);
    // Held in an array so that, after the loop, the three frames can be arranged as two above one.
    std::array<QGroupBox*, 3> squelch{};
    for (size_t f = 0; f < std::size(kSquelchFrames); ++f) {
        const SquelchFrame& shape = kSquelchFrames[f];
        squelch[f] = frame(QString::fromUtf8(shape.caption), tab0);
        auto* grid = new QGridLayout(squelch[f]);
        // Row 0 is the heading row; rows 1 and 2 are wide and narrow. Column 0 holds the row
        // caption, columns 1 and 2 the step and difference lists, and columns 3 onward one list
        // per frequency point.
        grid->setHorizontalSpacing(3);
        grid->addWidget(label(QStringLiteral("步进"), squelch[f]), 0, 1, Qt::AlignCenter);
        grid->addWidget(label(QStringLiteral("差值"), squelch[f]), 0, 2, Qt::AlignCenter);
        for (int p = 0; p < shape.points; ++p)
            grid->addWidget(label(QString::number(shape.firstMHz + 10 * p), squelch[f]), 0, 3 + p,
                            Qt::AlignCenter);
        // Both rows follow the same frame shape; only the array differs.
        const std::pair<const char*, std::array<QComboBox*, 31>*> rows[] = {{"宽带", &cboSqlWide},
                                                                            {"窄带", &cboSqlNarrow}};
        for (int r = 0; r < 2; ++r) {
            std::array<QComboBox*, 31>& lists = *rows[r].second;
            grid->addWidget(label(QString::fromUtf8(rows[r].first), squelch[f]), 1 + r, 0);
            grid->addWidget(lists[shape.stepIndex], 1 + r, 1);
            grid->addWidget(lists[shape.stepIndex + 1], 1 + r, 2);
            for (int p = 0; p < shape.points; ++p)
                grid->addWidget(lists[shape.firstPoint + p], 1 + r, 3 + p);
        }
    }
    // The 400 MHz frame has 13 point columns against 5 and 7, so it takes a row of its own below
    // the other two.
    auto* squelchTop = new QHBoxLayout;
    squelchTop->addWidget(squelch[0]);
    squelchTop->addWidget(squelch[1]);
    stretchRight(squelchTop);
    auto* squelchBottom = new QHBoxLayout;
    squelchBottom->addWidget(squelch[2]);
    stretchRight(squelchBottom);
    page0->addLayout(squelchTop);
    page0->addLayout(squelchBottom);

    auto* deviation = frame(QStringLiteral("频偏"), tab0);
    auto* deviationRows = new QVBoxLayout(deviation);
    for (const DeviationFrame& shape : kDeviationFrames) {
        auto* band = frame(QString::fromUtf8(shape.caption), deviation);
        auto* grid = new QGridLayout(band);
        // Wide on the left, narrow on the right; the tone row above the CD/voice row.
        const char* const families[] = {shape.wide, shape.narrow};
        for (int side = 0; side < 2; ++side) {
            const QString family = QString::fromLatin1(families[side]);
            // Each side takes five columns: caption, scroll control, value box, difference list,
            // and a fifth left empty, so the narrow side starts at column 5.
            const int col = side * 5;
            for (int index = 0; index < 2; ++index) {
                // index is both the field index and the grid row.
                grid->addWidget(label(adjdat::FieldOf(family, index)->text(), band), index, col);
                grid->addWidget(control(family, index), index, col + 1);
                grid->addWidget(DevTextBox(family, index), index, col + 2);
            }
            // For the 200-260 MHz band, wide takes cboCdVoiSub[2] and narrow takes cboCdVoiSub[3],
            // both on row 1.
            grid->addWidget(cboCdVoiSub[shape.firstDifference + side], 1, col + 3);
        }
        // Column 4 stays empty; its minimum width of 12 separates the wide side from the narrow
        // side.
        grid->setColumnMinimumWidth(4, 12);
        deviationRows->addWidget(band);
    }

    fraRxRespDev = frame(QStringLiteral("接收响应和频偏"), tab0);
    {
        auto* grid = new QGridLayout(fraRxRespDev);
        // Each of these rows pairs a low and a high list under the low list's caption.
        const std::pair<const char*, const char*> pairs[] = {{"cboRxResp42L", "cboRxResp42H"},
                                                             {"cboRxResp43L", "cboRxResp43H"}};
        int row = 0;
        for (const auto& [low, high] : pairs) {
            grid->addWidget(fieldLabel(low, -1, fraRxRespDev), row, 0);
            grid->addWidget(at(low), row, 1);
            grid->addWidget(at(high), row, 2);
            ++row;
        }
        // The single lists continue the row count after the two pairs, so they fill rows 2 to 5.
        for (const char* single :
             {"cboVoiceGainTx41H", "cboPgaGain0AH", "cboGainTx44H", "cboVoiceGainRx41H"}) {
            grid->addWidget(fieldLabel(single, -1, fraRxRespDev), row, 0);
            grid->addWidget(at(single), row, 1);
            ++row;
        }
    }

    // The three gate buttons above the frame one of them shows, so that they stay where they were clicked.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdRespDevSql, cmdSqlPara, cmdMenuAdjust})
        buttons->addWidget(b);
    stretchRight(buttons);
    // The stretch at the bottom keeps the buttons and the frame at the top while the deviation
    // frame beside them is taller.
    auto* side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addWidget(fraRxRespDev);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(deviation);
    middle->addLayout(side);
    stretchRight(middle);
    page0->addLayout(middle);

    fraSqlPara = frame(QStringLiteral("SQL参数"), tab0);
    {
        // Three column groups: eight enable boxes in column 0, nine threshold words in columns 2
        // to 4, and five Reg5A counts in columns 6 and 7. Columns 1 and 5 are spacers.
        auto* grid = new QGridLayout(fraSqlPara);
        for (int k = 0; k < 8; ++k)
            grid->addWidget(chkEnableSqlCacl[k], k, 0);
        grid->setColumnMinimumWidth(1, 12);
        for (int w = 0; w < 9; ++w) {
            grid->addWidget(label(QString::fromUtf8(kThresholdRegisters[w]), fraSqlPara), w, 2);
            // Word w uses slots 2w and 2w+1, so word 8, the NOISE2 row, uses slots 16 and 17.
            grid->addWidget(cboSqlThreshold[2 * w], w, 3);
            grid->addWidget(cboSqlThreshold[2 * w + 1], w, 4);
        }
        grid->setColumnMinimumWidth(5, 12);
        for (int k = 0; k < 5; ++k) {
            grid->addWidget(fieldLabel("cboReg5A", k, fraSqlPara), k, 6);
            grid->addWidget(cboReg5A[k], k, 7);
        }
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraSqlPara);
    stretchRight(bottom);
    page0->addLayout(bottom);
    page0->addStretch(1);
    sstabAdjMore->addTab(screenfit::Scrolling(tab0), QStringLiteral("静噪,接收响应,频偏,SQL参数"));

    // --- Tab 1: other parameters ---
    auto* tab1 = new QWidget;
    auto* page1 = new QHBoxLayout(tab1);
    auto* column0 = new QVBoxLayout;
    fraReg65H = frame(QStringLiteral("REG:65H"), tab1);
    {
        auto* row = new QHBoxLayout(fraReg65H);
        // For each width, the weak and strong lists form a two-row grid in a box of their own.
        const std::pair<const char*, std::pair<const char*, const char*>> widths[] = {
            {"宽带", {"cboReg65H_Weak_Wide", "cboReg65H_Strong_Wide"}},
            {"窄带", {"cboReg65H_Weak_Narr", "cboReg65H_Strong_Narr"}},
        };
        for (const auto& [caption, lists] : widths) {
            auto* box = frame(QString::fromUtf8(caption), fraReg65H);
            auto* grid = new QGridLayout(box);
            grid->addWidget(fieldLabel(lists.first, -1, box), 0, 0);
            grid->addWidget(at(lists.first), 0, 1);
            grid->addWidget(fieldLabel(lists.second, -1, box), 1, 0);
            grid->addWidget(at(lists.second), 1, 1);
            row->addWidget(box);
        }
        // The default button sits at the right end of the row, aligned with the bottom of the two
        // boxes.
        row->addWidget(cmdReg65H_Def, 0, Qt::AlignBottom);
    }
    fraReg34H = frame(QStringLiteral("REG:34H"), tab1);
    {
        auto* grid = new QGridLayout(fraReg34H);
        int row = 0;
        // The three check boxes take rows 0 to 2 across both columns. The lists then take rows 3
        // to 5, which puts the default button on row 6 in column 1.
        for (QCheckBox* box : {chkReg34_Interval_Dr, chkReg34_Tone_Step_Dr, chkReg34_Limit_Sel})
            grid->addWidget(box, row++, 0, 1, 2);
        for (const char* list : {"cboReg34_Over_Th_Sel", "cboReg34_Dig_Gain", "cboReg34_Agc_Thd"}) {
            grid->addWidget(fieldLabel(list, -1, fraReg34H), row, 0);
            grid->addWidget(at(list), row, 1);
            ++row;
        }
        grid->addWidget(cmdReg34H_Def, row, 1);
    }
    column0->addWidget(fraReg65H);
    column0->addWidget(fraReg34H);
    column0->addStretch(1);

    auto* battery = frame(QStringLiteral("电池参数"), tab1);
    {
        auto* grid = new QGridLayout(battery);
        // Entries 0 to 4 are single values, one per row.
        for (int i = 0; i < 5; ++i) {
            grid->addWidget(fieldLabel("cboBatVoltPara", i, battery), i, 0);
            grid->addWidget(cboBatVoltPara[i], i, 1);
        }
        // Levels 0 to 5, each as its low byte and its high byte.
        for (int level = 0; level < 6; ++level) {
            // Level 2 uses entries 9 and 10 on grid row 7, under entry 9's caption.
            grid->addWidget(fieldLabel("cboBatVoltPara", 5 + 2 * level, battery), 5 + level, 0);
            grid->addWidget(cboBatVoltPara[5 + 2 * level], 5 + level, 1);
            grid->addWidget(cboBatVoltPara[6 + 2 * level], 5 + level, 2);
        }
    }
    auto* column1 = new QVBoxLayout;
    column1->addWidget(battery);
    column1->addStretch(1);

    auto* column2 = new QVBoxLayout;
    auto* power = frame(QStringLiteral("1846S功率输出"), tab1);
    {
        auto* grid = new QGridLayout(power);
        for (int i = 0; i < 3; ++i) {
            // The caption is kept in a variable so that it can be hidden together with its list.
            QLabel* caption = fieldLabel("cboRda1846SPwrOutput", i, power);
            grid->addWidget(caption, i, 0);
            grid->addWidget(cboRda1846SPwrOutput[i], i, 1);
            // The medium power code has no visible list.
            if (i == 1) {
                caption->setVisible(false);
                // Only the visibility changes; the list still exists, and InitPwrOutputList fills
                // it like the other two.
                cboRda1846SPwrOutput[i]->setVisible(false);
            }
        }
    }
    auto* delays = frame(QStringLiteral("时间"), tab1);
    {
        auto* grid = new QGridLayout(delays);
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(fieldLabel("cboTimeTone", i, delays), i, 0);
            grid->addWidget(cboTimeTone[i], i, 1);
        }
    }
    fraRadioRange = frame(QStringLiteral("频率范围"), tab1);
    {
        auto* grid = new QGridLayout(fraRadioRange);
        const char* const captions[] = {"收音机低端范围", "收音机高端范围", "差频频率范围"};
        // Captions and boxes are paired by position; the third box is the offset frequency box,
        // not a member of txtRadioRange.
        QLineEdit* const boxes[] = {txtRadioRange[0], txtRadioRange[1], txtOffsetFreRange};
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(label(QString::fromUtf8(captions[i]), fraRadioRange), i, 0);
            grid->addWidget(boxes[i], i, 1);
            grid->addWidget(label(QStringLiteral("MHz"), fraRadioRange), i, 2);
        }
    }
    auto* other = frame(QStringLiteral("其它"), tab1);
    {
        auto* grid = new QGridLayout(other);
        // The soft mute box shares row 0 with its time and gain lists; the other check boxes span
        // all three columns.
        grid->addWidget(chkSoftMute, 0, 0);
        grid->addWidget(cboMuteTime, 0, 1);
        grid->addWidget(cboSoftMuteGain, 0, 2);
        grid->addWidget(chkOffMindBaseCry, 1, 0, 1, 3);
        grid->addWidget(chkOffAfcFunc, 2, 0, 1, 3);
        grid->addWidget(chkVirtualShow, 3, 0, 1, 3);
    }
    for (QGroupBox* box : {power, delays, fraRadioRange, other})
        column2->addWidget(box);
    column2->addStretch(1);
    page1->addLayout(column0);
    page1->addLayout(column1);
    page1->addLayout(column2);
    page1->addStretch(1);
    sstabAdjMore->addTab(screenfit::Scrolling(tab1), QStringLiteral("其它参数"));

    // --- Tab 2: the menu list ---
    auto* tab2 = new QWidget;
    auto* page2 = new QVBoxLayout(tab2);
    fraAdjMenu = frame(QStringLiteral("菜单"), tab2);
    auto* menu = new QVBoxLayout(fraAdjMenu);
    menu->addWidget(vsfgGridMenu);
    // The minimum size stops the grid from being squeezed; a smaller window makes the tab scroll
    // instead.
    vsfgGridMenu->setMinimumSize(780, 320);
    page2->addWidget(fraAdjMenu);
    sstabAdjMore->addTab(screenfit::Scrolling(tab2), QStringLiteral("菜单"));

    const std::pair<const char*, QGroupBox*> frames[] = {
        {"fraRxRespDev", fraRxRespDev}, {"fraSqlPara", fraSqlPara}, {"fraReg34H", fraReg34H},
        {"fraReg65H", fraReg65H},       {"fraAdjMenu", fraAdjMenu}, {"fraRadioRange", fraRadioRange},
    };
    // Registering these frames with index -1 makes them findable by name as single controls,
    // alongside the generated ones.
    for (const auto& [name, box] : frames)
        Register(QString::fromLatin1(name), -1, box);

    // The tab widget fills the window through a single vertical layout set on the window itself.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstabAdjMore);
}
