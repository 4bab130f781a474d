// The firmware window's converter frame "软件转化": a maker's HEX file becomes the source form of the
// catalogue's fill procedures, which the build compiles into the program (resources/firmware).

#include "factory/FrmFlashSoft.h"
#include "factory/SoftConvert.h"
#include "factory/modFlashSoft.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

void tell(const QString& message) {
    Dialogs::MsgBox(message, Dialogs::vbOKOnly + Dialogs::vbExclamation, QString::fromUtf8("软件转化"));
}

} // namespace

void FrmFlashSoft::cmdSoftConvert_Click() {
    const QString input = cboSoftFileAddr->currentText();
    const softconvert::Reading reading = softconvert::ReadHexFile(input);
    // The boxes show the stamp of this file, or nothing when it has none to show. A file that converts
    // shows the stamp and model code that the build takes from the output.
    const bool stampRead = !reading.stamp.digits.isEmpty();
    txtSoftSpe->setText(stampRead ? reading.stamp.digits : QString());
    txtSoftVersion->setText(stampRead ? QString::number(reading.stamp.version) : QString());
    txtSoftDay->setText(stampRead ? QString::number(reading.stamp.day) : QString());
    txtSoftCode->setText(stampRead ? QString::number(reading.stamp.code) : QString());
    if (!reading.ok()) {
        tell(reading.text(input));
        return;
    }

    const QString output = cboSaveAddr->currentText();
    const softconvert::Output converted =
        softconvert::ConvertedOutput(reading, gvarSoftModel(reading.stamp.code, 0));
    if (!converted.refused.isEmpty()) {
        tell(QString::fromUtf8("文件 %1 不能转化：%2").arg(input, converted.refused));
        return;
    }
    const QString failure = softconvert::WriteOutput(output, converted.text);
    if (!failure.isEmpty()) {
        tell(QString::fromUtf8("无法写入 %1：%2").arg(output, failure));
        return;
    }
    if (!Desktop::OpenFile(output))
        tell(QString::fromUtf8("已写入 %1，但无法打开它。").arg(output));
}
