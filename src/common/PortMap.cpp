#include "common/PortMap.h"

#include "common/modMain.h"
#include "common/modSoftFace.h"

namespace portmap {

QString MappedDevice(int port) {
    if (gstrSetFile.isEmpty())
        return {};
    return settings::readText(settings::portMap(port));
}

void Install() {
    platform::setPortResolver(&MappedDevice);
    platform::setOpenFailureTexts(&openFailureText);
}

} // namespace portmap

QString openFailureText(int port, const QString& device, platform::OpenFailure failure,
                        const QString& systemText) {
    using platform::OpenFailure;
    const int language = gintLanguage;
    const auto pick = [language](const char* simplified, const char* traditional, const char* english) {
        if (language == 1)
            return QString::fromUtf8(simplified);
        if (language == 2)
            return QString::fromUtf8(traditional);
        return QString::fromUtf8(english);
    };
    switch (failure) {
    case OpenFailure::NoDevice:
        if (device.isEmpty())
            return pick("端口 %1 没有串口设备。请连接写频线，或在 torvash.def 的 [PortMap] 段中指定设备"
                        "（例如 %1=/dev/ttyUSB0）。",
                        "連接埠 %1 沒有串列裝置。請連接寫頻線，或在 torvash.def 的 [PortMap] 段中指定裝置"
                        "（例如 %1=/dev/ttyUSB0）。",
                        "Port %1 has no serial device. Connect the programming cable, or name the device in "
                        "section [PortMap] of torvash.def (for example %1=/dev/ttyUSB0).")
                .arg(port);
        return pick("端口 %1（%2）不存在。请检查写频线是否已插好。",
                    "連接埠 %1（%2）不存在。請檢查寫頻線是否已插好。",
                    "Port %1 (%2) does not exist. Check that the programming cable is plugged in.")
            .arg(port)
            .arg(device);
    case OpenFailure::Permission:
        return pick("无法打开端口 %1（%2）：没有访问权限。当前用户不能使用串口设备，请把它加入 \"dialout\" 组"
                    "（sudo usermod -aG dialout $USER），然后注销并重新登录。",
                    "無法開啟連接埠 %1（%2）：沒有存取權限。目前使用者不能使用串列裝置，請把它加入 "
                    "\"dialout\" "
                    "群組（sudo usermod -aG dialout $USER），然後登出並重新登入。",
                    "Port %1 (%2) cannot be opened: permission denied. Your user account may not use serial "
                    "devices; add it to the \"dialout\" group (sudo usermod -aG dialout $USER), then log out "
                    "and log in again.")
            .arg(port)
            .arg(device);
    case OpenFailure::Busy:
        return pick("端口 %1（%2）正被其他程序使用。", "連接埠 %1（%2）正被其他程式使用。",
                    "Port %1 (%2) is in use by another program.")
            .arg(port)
            .arg(device);
    case OpenFailure::Other:
        break;
    }
    return pick("无法打开端口 %1（%2）：%3", "無法開啟連接埠 %1（%2）：%3",
                "Port %1 (%2) cannot be opened: %3")
        .arg(port)
        .arg(device, systemText);
}
