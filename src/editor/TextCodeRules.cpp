#include "editor/TextCodeRules.h"

#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "chdata/RadioCodeFields.h"
#include "editor/SettingsCodec.h"
#include "platform/vb.h"

namespace textcode {

using namespace dataarea;

const std::array<TextBoxEntry, kTextBoxCount> kTextBoxes{{
    {BoxKind::Unstored, -1, 3, 0, 0, 0},
    {BoxKind::Unstored, -1, 3, 0, 0, 0},
    {BoxKind::MessageLine, 8, 16, kMessageLineBase, 0, 1},
    {BoxKind::MessageLine, 8, 16, kMessageLineBase + kMessageLineSize, 0, 2},
    {BoxKind::Dtmf, 12, 16, kPttIdBeginAddr, kDtmfLongLength, 0},
    {BoxKind::Dtmf, 12, 16, kPttIdEndAddr, kDtmfLongLength, 0},
    {BoxKind::Dtmf, 13, 10, kIdCodeAddr, kDtmfShortLength, 0},
    {BoxKind::Dtmf, 14, 10, kStunCodeAddr, kDtmfShortLength, 0},
    {BoxKind::PowerOnMsg, 9, 7, kPowerOnMsgBase, 0, 0},
    {BoxKind::PowerOnMsg, 9, 7, kPowerOnMsgBase + kNameLength, 0, 1},
    {BoxKind::PowerOnCode, 9, 7, kPowerOnCodeAddr, 0, 0},
    {BoxKind::ResetCode, 9, 7, kFullResetCodeAddr, 0, 0},
}};

namespace {

constexpr int kMessageBoxes[] = {2, 3};
constexpr int kPowerOnMsgBoxes[] = {8, 9};

void checkIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count)
        vb::raise(vb::errSubscript, QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(index));
}

void storeBox(FlashImage& image, TextBoxes& boxes, int index);

// Setting a box's text raises its change handler when the text differs, as the window's boxes do.
void setBoxText(FlashImage& image, TextBoxes& boxes, int index, const QString& text) {
    if (boxes.text[index] == text)
        return;
    boxes.text[index] = text;
    storeBox(image, boxes, index);
}

} // namespace

QString TextBoxShown(const FlashImage& image, int index) {
    checkIndex(index, kTextBoxCount, "text box");
    const TextBoxEntry& box = kTextBoxes[index];
    switch (box.kind) {
    case BoxKind::Unstored:
        return {};
    case BoxKind::MessageLine:
        return modChMem::EmbedMsgText(image, box.line);
    case BoxKind::Dtmf:
        return modChMem::DtmfFieldText(image, box.address, box.length);
    case BoxKind::PowerOnMsg:
        return modChMem::PowerOnMsgText(image, box.line);
    case BoxKind::PowerOnCode:
        return modChMem::PowerOnCodeText(image);
    case BoxKind::ResetCode:
        return modChMem::FullResetCodeText(image);
    }
    return {};
}

namespace {

// The message and power-on lines are shown again from the image without trailing spaces, so a space typed
// at the end of a line would vanish before the next character could follow it. Trailing spaces store the
// same codes as the padding after a text, so a line whose text differs from the one shown only by them
// keeps its text as typed.
void keepTypedTrailingSpaces(const std::array<QString, kTextBoxCount>& typed, TextBoxes& boxes) {
    for (int i = 0; i < kTextBoxCount; ++i) {
        const BoxKind kind = kTextBoxes[i].kind;
        if ((kind == BoxKind::MessageLine || kind == BoxKind::PowerOnMsg) &&
            vb::RTrim(typed[i]) == boxes.text[i])
            boxes.text[i] = typed[i];
    }
}

// The handler's work on box `index`; a box text it sets runs it again for that box.
void storeBox(FlashImage& image, TextBoxes& boxes, int index) {
    checkIndex(index, kTextBoxCount, "text box");
    const TextBoxEntry& box = kTextBoxes[index];
    switch (box.kind) {
    case BoxKind::Unstored:
        return;
    case BoxKind::MessageLine:
        // Showing both lines again re-runs this handler on any box whose text changes, so the stored line
        // always ends as the coding of what the box shows: characters outside the table vanish from the
        // box and the characters after them move up in the image too.
        modChMem::EmbedMsgToSave(image, box.line, boxes.text[index]);
        for (int shown : kMessageBoxes)
            setBoxText(image, boxes, shown, TextBoxShown(image, shown));
        return;
    case BoxKind::Dtmf: {
        const QString filtered = modChMem::DelInvalidChar(boxes.text[index], 0);
        setBoxText(image, boxes, index, filtered);
        if (index == kStunCodeBox)
            boxes.stunTypeEnabled = settingsblock::StunTypeEnabled(filtered);
        modChMem::DtmfFieldToSave(image, box.address, box.length, filtered);
        return;
    }
    case BoxKind::PowerOnMsg:
        modChMem::PowerOnMsgToSave(image, boxes.text[kPowerOnMsgBoxes[0]], boxes.text[kPowerOnMsgBoxes[1]]);
        for (int shown : kPowerOnMsgBoxes)
            setBoxText(image, boxes, shown, TextBoxShown(image, shown));
        return;
    case BoxKind::PowerOnCode:
        modChMem::PowerOnCodeToSave(image, boxes.text[index]);
        setBoxText(image, boxes, index, TextBoxShown(image, index));
        return;
    case BoxKind::ResetCode:
        modChMem::FullResetCodeToSave(image, boxes.text[index]);
        setBoxText(image, boxes, index, TextBoxShown(image, index));
        return;
    }
}

} // namespace

void txtPc_Change(FlashImage& image, TextBoxes& boxes, int index) {
    if (gblnOptFilling)
        return;
    const auto typed = boxes.text;
    storeBox(image, boxes, index);
    keepTypedTrailingSpaces(typed, boxes);
}

QString txtAutoMem_Change(FlashImage& image, int index, const QString& text) {
    if (gblnOptFilling)
        return text;
    checkIndex(index, kAutoMemCount, "auto-dial memory");
    const QString filtered = modChMem::DelInvalidChar(text, 0);
    modChMem::DtmfFieldToSave(image, autoDialMemory(index), kDtmfLongLength, filtered);
    return filtered;
}

QString AutoMemShown(const FlashImage& image, int index) {
    checkIndex(index, kAutoMemCount, "auto-dial memory");
    return modChMem::DtmfFieldText(image, autoDialMemory(index), kDtmfLongLength);
}

} // namespace textcode
