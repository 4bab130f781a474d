/*
 * Builds the window's text boxes, buttons, VOX boxes, auto-dial boxes, side-key lists and
 * read/write code boxes in code, each named like its indexed control. Each control is parented to
 * a frame from the caller's function and laid out in a grid that FrameGrids adds to that frame the
 * first time the frame is used. MakeSettingsTextControls fills one SettingsTextControls in a fixed
 * order, which decides which rows come first in a shared frame. SetSettingsTextCaptions later sets
 * the captions from gstrSoftFace and sizes the side-key lists, so it needs the controls to exist
 * already.
 */
#include "editor/SettingsTextControls.h"

#include "common/modSoftFace.h"
#include "editor/SettingsCommands.h"
#include "editor/SideKeyRules.h"
#include "editor/TextCodeRules.h"
#include "editor/VoxLevelRules.h"
#include "platform/vb.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <map>

namespace {

// -1 selects the hidden-panel widget instead of calling the caller's frame function.
constexpr int kHiddenPanel = -1;
constexpr int kModelFrame = 0;
constexpr int kVoxFrame = 3;
constexpr int kKeyFrame = 6;
constexpr int kAutoDialFrame = 15;
constexpr int kVoxColumns = 5;
constexpr int kAutoDialRows = 8;
constexpr int kVoxVisibleItems = 20;
constexpr int kSideKeyVisibleRows = 5;
constexpr int kSideKeyListSlack = 0;
// The access button is a small blank square: 135 × 105 twips.
constexpr int kAccessButtonWidth = 135;
constexpr int kAccessButtonHeight = 105;
constexpr int kRdWrCodeMaxLength = 6;
// Box widths are estimated from these glyphs: '0' for digit boxes, one ideograph for boxes that
// may take Chinese text.
const QChar kWidestDigit = QLatin1Char('0');
const QChar kWidestIdeograph = QChar(0x4E2D);

// Hidden-panel texts of the window itself; the user never sees them.
const QString kRdWrCodeCaption = QStringLiteral("Read/Write Code");
const QString kNewRdWrCodeCaption = QStringLiteral("New Read/Write Code");
const QString kRdWrCodeHint = QStringLiteral("6 characters at most");

template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Wide enough for its longest text: digits, or ideographs for the boxes that take them.
void fitWidth(QLineEdit* box, QChar widest) {
    // Example: maxLength 6 with '0' measures seven zeros, then adds one line height for the box's
    // margins and caret.
    const int text = box->fontMetrics().horizontalAdvance(QString(box->maxLength() + 1, widest));
    box->setMinimumWidth(text + box->fontMetrics().height());
}

QString indexed(const char* family, int index) {
    // Example: indexed("txtPc", 4) gives "txtPc(4)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(index);
}

// One grid per frame, placed below whatever the frame already holds.
class FrameGrids {
public:
    // frameOf_ is held by reference, so the function object must outlive this FrameGrids;
    // MakeSettingsTextControls keeps both inside one call.
    FrameGrids(const std::function<QWidget*(int)>& frameOf, QWidget* hidden)
        : frameOf_(frameOf), hidden_(hidden) {}

    QWidget* frame(int n) const { return n == kHiddenPanel ? hidden_ : frameOf_(n); }

    // A frame's grid is created once and cached by frame number, so every later call for that
    // frame gets the same grid. A missing frame raises errSubscript. The holder is appended to the
    // frame's layout, and a QVBoxLayout is made first if the frame has none.
    QGridLayout* grid(int n) {
        if (auto found = grids_.find(n); found != grids_.end())
            return found->second;
        QWidget* frameWidget = frame(n);
        if (!frameWidget)
            vb::raise(vb::errSubscript, QStringLiteral("no frame %1 for the settings controls").arg(n));
        auto* holder = new QWidget(frameWidget);
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        if (!frameWidget->layout())
            new QVBoxLayout(frameWidget);
        if (auto* box = qobject_cast<QBoxLayout*>(frameWidget->layout()))
            box->addWidget(holder);
        else
            frameWidget->layout()->addWidget(holder);
        grids_[n] = grid;
        return grid;
    }

    // Appends a row of widgets to a frame's grid.
    void addRow(int n, std::initializer_list<QWidget*> widgets) {
        QGridLayout* g = grid(n);
        // An empty QGridLayout still reports rowCount 1. When cell (0,0) is empty, the first row
        // goes to 0; after that, each row goes below the last, so the second row gets row 1.
        const int row = g->rowCount() == 1 && !g->itemAtPosition(0, 0) ? 0 : g->rowCount();
        int col = 0;
        for (QWidget* w : widgets)
            g->addWidget(w, row, col++);
    }

private:
    const std::function<QWidget*(int)>& frameOf_;
    QWidget* hidden_;
    std::map<int, QGridLayout*> grids_;
};

void makeTextBoxes(SettingsTextControls& c, FrameGrids& frames) {
    for (int n = 0; n < textcode::kTextBoxCount; ++n) {
        const textcode::TextBoxEntry& entry = textcode::kTextBoxes[n];
        QWidget* parent = frames.frame(entry.frame);
        c.lblPcTxt[n] = named(new QLabel(parent), indexed("lblPcTxt", n));
        c.txtPc[n] = named(new QLineEdit(parent), indexed("txtPc", n));
        c.txtPc[n]->setMaxLength(entry.maxLength);
        // Message lines are sized for ideographs and every other box for digits.
        fitWidth(c.txtPc[n], entry.kind == textcode::BoxKind::MessageLine ? kWidestIdeograph : kWidestDigit);
        if (entry.kind == textcode::BoxKind::Dtmf)
            c.txtPc[n]->setToolTip(textcode::kDtmfBoxToolTip);
        frames.addRow(entry.frame, {c.lblPcTxt[n], c.txtPc[n]});
    }
}

void makeAutoDialBoxes(SettingsTextControls& c, FrameGrids& frames) {
    QGridLayout* grid = frames.grid(kAutoDialFrame);
    QWidget* parent = frames.frame(kAutoDialFrame);
    for (int i = 0; i < textcode::kAutoMemCount; ++i) {
        c.lblAutoMem[i] = named(new QLabel(QString::number(i + 1), parent), indexed("lblAutoMem", i));
        c.txtAutoMem[i] = named(new QLineEdit(parent), indexed("txtAutoMem", i));
        c.txtAutoMem[i]->setMaxLength(textcode::kAutoMemMaxLength);
        fitWidth(c.txtAutoMem[i], kWidestDigit);
        c.txtAutoMem[i]->setToolTip(textcode::kAutoMemToolTip);
        // Eight rows per pair of columns. Example: i = 10 gives row 2, label in column 2, box in
        // column 3. The hint then spans columns 0 to 3 below row 7.
        const int row = i % kAutoDialRows;
        const int col = 2 * (i / kAutoDialRows);
        grid->addWidget(c.lblAutoMem[i], row, col);
        grid->addWidget(c.txtAutoMem[i], row, col + 1);
    }
    c.lblAutoMemHint = named(new QLabel(textcode::kDtmfBoxToolTip, parent), QStringLiteral("lblAutoMemHint"));
    grid->addWidget(c.lblAutoMemHint, kAutoDialRows, 0, 1, 4);
}

void makeVoxBoxes(SettingsTextControls& c, FrameGrids& frames) {
    QGridLayout* grid = frames.grid(kVoxFrame);
    QWidget* parent = frames.frame(kVoxFrame);
    QStringList items;
    for (int v = 0; v < voxlevels::kItemCount; ++v)
        items << QString::number(v);
    // Boxes are numbered from 1, labels from 0. Example: i = 7 puts its label at row 2, column 1,
    // and its box at row 3 below it.
    for (int i = 1; i <= voxlevels::kLevelCount; ++i) {
        QLabel* label = named(new QLabel(parent), indexed("lblVoxCmpLevel", i - 1));
        auto* box = named(new QComboBox(parent), indexed("cboVoxCmpDat", i));
        box->addItems(items);
        box->setMaxVisibleItems(kVoxVisibleItems);
        c.lblVoxCmpLevel[i - 1] = label;
        c.cboVoxCmpDat[i] = box;
        const int row = 2 * ((i - 1) / kVoxColumns);
        const int col = (i - 1) % kVoxColumns;
        grid->addWidget(label, row, col);
        grid->addWidget(box, row + 1, col);
    }
}

// The short and the long press of a key side by side, each list under its label.
void makeSideKeyLists(SettingsTextControls& c, FrameGrids& frames) {
    QGridLayout* grid = frames.grid(kKeyFrame);
    QWidget* parent = frames.frame(kKeyFrame);
    // The order must follow sidekeys::kSideKeys, since list k takes the name of entry k. Keys 0
    // and 1 fill rows 0 and 1; keys 2 and 3 fill rows 2 and 3.
    std::array<QListWidget**, sidekeys::kSideKeyCount> lists{&c.listSk1Short, &c.listSk1Long, &c.listSk2Short,
                                                             &c.listSk2Long};
    for (int k = 0; k < sidekeys::kSideKeyCount; ++k) {
        c.lblKeySk[k] = named(new QLabel(parent), indexed("lblKeySk", k));
        auto* list = named(new QListWidget(parent), QString::fromLatin1(sidekeys::kSideKeys[k].name));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        *lists[k] = list;
        const int row = 2 * (k / 2);
        grid->addWidget(c.lblKeySk[k], row, k % 2);
        grid->addWidget(list, row + 1, k % 2);
    }
}

// A side-key list as high as a few of its items in the language in use: the items of a language can be
// taller than the list's own font says (the Chinese glyphs come from another font).
void fitSideKeyList(QListWidget* list, int key) {
    // Items are added only to an empty list, so a list that already has items keeps them.
    if (list->count() == 0)
        list->addItems(sidekeys::SideKeyItems(key));
    // When the list has no row 0, sizeHintForRow gives a negative value, and the font height is
    // used instead.
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    const int frame = 2 * list->frameWidth();
    list->setFixedHeight(row * kSideKeyVisibleRows + frame + kSideKeyListSlack);
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + frame + kSideKeyListSlack);
}

void makeRdWrCodeBoxes(SettingsTextControls& c, FrameGrids& frames) {
    // Every read/write code control goes on the hidden panel, in three grid rows.
    QWidget* parent = frames.frame(kHiddenPanel);
    c.lblRdWrCode = named(new QLabel(kRdWrCodeCaption, parent), QStringLiteral("lblRdWrCode"));
    c.txtRdWrCode = named(new QLineEdit(parent), QStringLiteral("txtRdWrCode"));
    c.txtRdWrCode->setMaxLength(kRdWrCodeMaxLength);
    fitWidth(c.txtRdWrCode, kWidestIdeograph);
    c.lblRdWrCodeHint[0] = named(new QLabel(kRdWrCodeHint, parent), indexed("lblRdWrCodeHint", 0));
    frames.addRow(kHiddenPanel, {c.lblRdWrCode, c.txtRdWrCode, c.lblRdWrCodeHint[0]});
    c.chkNewRdWrCode = named(new QCheckBox(kNewRdWrCodeCaption, parent), QStringLiteral("chkNewRdWrCode"));
    frames.addRow(kHiddenPanel, {c.chkNewRdWrCode});
    c.lblNewRdWrCode = named(new QLabel(kNewRdWrCodeCaption, parent), QStringLiteral("lblNewRdWrCode"));
    c.txtNewRdWrCode = named(new QLineEdit(parent), QStringLiteral("txtNewRdWrCode"));
    c.txtNewRdWrCode->setMaxLength(kRdWrCodeMaxLength);
    fitWidth(c.txtNewRdWrCode, kWidestIdeograph);
    c.lblRdWrCodeHint[1] = named(new QLabel(kRdWrCodeHint, parent), indexed("lblRdWrCodeHint", 1));
    frames.addRow(kHiddenPanel, {c.lblNewRdWrCode, c.txtNewRdWrCode, c.lblRdWrCodeHint[1]});
    // The new code's box shows only while its check box is ticked.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.lblNewRdWrCode, c.txtNewRdWrCode, c.lblRdWrCodeHint[1]})
        w->setVisible(false);
}

void makeButtons(SettingsTextControls& c, FrameGrids& frames) {
    using namespace settingscmd;
    // Creates button n in the given frame and stores it in cmdPc[n], so the buttons can be made in
    // any order.
    const auto button = [&](int n, int frame) {
        c.cmdPc[n] = named(new QPushButton(frames.frame(frame)), indexed("cmdPc", n));
        return c.cmdPc[n];
    };
    QWidget* model = frames.frame(kModelFrame);
    button(RestoreDefaults, kModelFrame);
    button(DeleteGroupChannels, kModelFrame);
    c.chkDelChA = named(new QCheckBox(QStringLiteral("A"), model), QStringLiteral("chkDelChA"));
    c.chkDelChB = named(new QCheckBox(QStringLiteral("B"), model), QStringLiteral("chkDelChB"));
    // The size is given in twips and converted to pixels, so it is a fixed square, not one sized
    // by a caption.
    button(AdjustAccess, kModelFrame)
        ->setFixedSize(vb::twipsToPixels(kAccessButtonWidth), vb::twipsToPixels(kAccessButtonHeight));
    frames.addRow(kModelFrame, {c.cmdPc[RestoreDefaults], c.cmdPc[DeleteGroupChannels], c.chkDelChA,
                                c.chkDelChB, c.cmdPc[AdjustAccess]});

    QGridLayout* vox = frames.grid(kVoxFrame);
    // The default button takes a new row below the VOX boxes at column kLevelCount / 2 - 1. With
    // ten levels that is column 4.
    vox->addWidget(button(VoxDefaults, kVoxFrame), vox->rowCount(), voxlevels::kLevelCount / 2 - 1);
    // The volume button's row is the first in the hidden panel, because makeRdWrCodeBoxes runs
    // later and adds its rows below it.
    frames.addRow(kHiddenPanel, {button(VolumeTable, kHiddenPanel)});
}

} // namespace

SettingsTextControls MakeSettingsTextControls(const std::function<QWidget*(int frame)>& frameOf,
                                              QWidget* hiddenPanel) {
    SettingsTextControls c;
    FrameGrids frames(frameOf, hiddenPanel);
    makeVoxBoxes(c, frames); // before the buttons: the VOX default button goes below the ten boxes
    makeButtons(c, frames);
    makeTextBoxes(c, frames);
    makeAutoDialBoxes(c, frames);
    makeSideKeyLists(c, frames);
    makeRdWrCodeBoxes(c, frames);
    return c;
}

void SetSettingsTextCaptions(const SettingsTextControls& c) {
    // Captions are read at fixed offsets into gstrSoftFace. Example: button 3 takes entry 623, and
    // text box n takes entry 650 + n.
    constexpr int kTextBoxCaptions = 650;
    constexpr int kButtonCaptions = 620;
    constexpr int kLevelCaption = 430;
    for (int n = 0; n < textcode::kTextBoxCount; ++n)
        c.lblPcTxt[n]->setText(gstrSoftFace[kTextBoxCaptions + n]);
    for (int n = 0; n < settingscmd::kCommandCount; ++n)
        c.cmdPc[n]->setText(gstrSoftFace[kButtonCaptions + n]);
    for (int i = 0; i < voxlevels::kLevelCount; ++i)
        c.lblVoxCmpLevel[i]->setText(QString::number(i + 1) + gstrSoftFace[kLevelCaption]);
    for (int k = 0; k < sidekeys::kSideKeyCount; ++k) {
        c.lblKeySk[k]->setText(gstrSoftFace[sidekeys::kSideKeys[k].captionText]);
        // Sizing follows the captions, and it fills a list that is still empty, so the height is
        // measured from its items in the current language.
        fitSideKeyList(c.sideKeyLists()[k], k);
    }
}
