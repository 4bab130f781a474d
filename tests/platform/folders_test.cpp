/*
 * Checks the platform path helpers against the program and home folders that the ProgramFolderTest
 * fixture injects. It also checks how Desktop maps locale names to numeric language ids.
 */
#include "platform/Desktop.h"
#include "platform/ProgramFolder.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>

namespace {

using Folders = test::ProgramFolderTest;

TEST_F(Folders, ProgramFolderIsTheInjectedOne) {
    EXPECT_EQ(platform::programFolder(), folder());
    EXPECT_EQ(platform::programFile(QStringLiteral("torvash.def")),
              QDir(folder()).filePath(QStringLiteral("torvash.def")));
}

TEST_F(Folders, DrivePathsMapUnderTheHomeFolder) {
    const struct {
        const char* windows;
        const char* relative;
    } cases[] = {
        {"D:\\生产文件\\测试模式", "生产文件/测试模式"},
        {"D:\\生产文件\\1846S系列\\", "生产文件/1846S系列"},
        {"X:\\", ""},
        {"d:/a/b", "a/b"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf8(c.relative).isEmpty()
                                     ? home()
                                     : QDir(home()).filePath(QString::fromUtf8(c.relative));
        EXPECT_EQ(platform::driveFolder(QString::fromUtf8(c.windows)), expected) << c.windows;
    }
}

TEST(DesktopLanguage, LocaleToWindowsLanguageId) {
    const struct {
        const char* locale;
        int id;
    } cases[] = {{"zh_TW", 1028}, {"zh_CN", 2052}, {"en_US", 1033}};
    for (const auto& c : cases)
        EXPECT_EQ(Desktop::languageIdOfLocale(QString::fromLatin1(c.locale)), c.id) << c.locale;
    // Locales with no mapping, zh_HK among them, need only avoid the three ids above; their exact
    // value is left open.
    for (const char* other : {"en_GB", "de_DE", "zh_HK", "C", "fr_FR"}) {
        const int id = Desktop::languageIdOfLocale(QString::fromLatin1(other));
        EXPECT_TRUE(id != 1028 && id != 2052 && id != 1033) << other;
    }
}

} // namespace
