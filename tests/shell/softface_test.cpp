/*
 * Checks gstrSoftFace, the table of interface texts that modSoftFace::InitSoftFace fills for the
 * language in gintLanguage: 1 simplified Chinese, 2 traditional, 3 English, with any other code
 * falling back to English. The fixture empties the table before and after each test. Its fill
 * helper sets the language and refills, and filled returns a copy, so the three languages can be
 * compared entry by entry. The tests pin exact texts, the entries whose presence differs by
 * language, the count of English texts, repeated and overlapping fills, and TextIn and ByLanguage,
 * which pick texts without writing the table.
 */
#include "common/modSoftFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Compared as UTF-8 so that a failure shows the texts themselves rather than their UTF-16 units.
std::string utf8(const QString& text) {
    // QString::toStdString encodes as UTF-8, so a gtest failure prints readable Chinese instead of
    // code units.
    return text.toStdString();
}

using Table = std::array<QString, kSoftFaceLast + 1>;

// One entry's expected text in each language, at the same index it has in gstrSoftFace.
struct Trilingual {
    int index;
    const char* english;
    const char* traditional;
    const char* simplified;
};

// The entries whose texts are fixed in all three languages, as the radio's users know them. Kept byte for
// byte: blanks, full-width punctuation, ASCII quotes and access-key markers all matter.
// clang-format off
const Trilingual kTrilingual[] = {
    // Toolbar, title, menus, port dialog, messages, status texts, communication window, transfer status,
    // the editor's model item, custom range dialog and caption, volume dialog.
    {0, "New", "新建", "新建"},
    {1, "Open", "打開", "打开"},
    {2, "Save", "保存", "保存"},
    {3, "Read", "讀頻", "读频"},
    {4, "Write", "寫頻", "写频"},
    {5, "Port", "串口", "串口"},
    {6, "Help", "説明", "帮助"},
    {7, "Exit", "退出", "退出"},
    {8, "Print", "列印", "打印"},
    {16, "KR-P5 Radio Software", "KR-P5對講機寫頻軟體", "KR-P5对讲机写频软件"},
    {20, "&File", "文件(&F)", "文件(&F)"},
    {21, "&New", "新建(&N)", "新建(&N)"},
    {22, "&Open", "打開(&O)", "打开(&O)"},
    {23, "&Save", "保存(&S)", "保存(&S)"},
    {24, "S&ave As", "另存為(&A)", "另存为(&A)"},
    {25, "&Exit", "退出(&Q)", "退出(&Q)"},
    {26, "&Program", "編程(&P)", "编程(&P)"},
    {27, "&Read", "讀頻(&R)", "读频(&R)"},
    {28, "&Write", "寫頻(&W)", "写频(&W)"},
    {29, "&Option", "選項(&O)", "选项(&O)"},
    {30, "Optional &Feature", "可選功能(&F)", "可选功能(&F)"},
    {31, "&Settings", "設置(&S)", "设置(&S)"},
    {32, "&Communication Port", "通信埠(&P)", "通信端口(&P)"},
    {33, "&Language Settings", "語言設置(&L)", "语言设置(&L)"},
    {34, "&Simplified Chinese", "中文簡體(&C)", "中文简体(&C)"},
    {35, "&English", "English(&E)", "English(&E)"},
    {36, "&Help", "説明(&H)", "帮助(&H)"},
    {37, "Help &Topic", "幫助主題(&T)", "帮助主题(&T)"},
    {38, "&About", "關於(&A)", "关于(&A)"},
    {39, "&Model", "機型(&M)", "机型(&M)"},
    {40, "&Test Mode", "測試模式(&T)", "测试模式(&T)"},
    {41, "&Test Frequency", "測試頻率(&F)", "测试频率(&F)"},
    {42, "&Batch Write Test Data", "批寫測試資料(&B)", "批写测试数据(&B)"},
    {43, "&Print", "列印(&P)", "打印(&P)"},
    {44, "&Additional frq. range", "可選頻段(&A)", "可选频段(&A)"},
    {45, "&DTMF", "DTMF(雙音多頻)(&D)", "DTMF(双音多频)(&D)"},
    {46, "&Key Assignment", "鍵設定(&K)", "键设定(&K)"},
    {47, "&Lock Channel Interface", "鎖定通道介面(&L)", "锁定信道界面(&L)"},
    {48, "&Auto Read/Write Radio", "自動讀寫頻率(&F)", "自动读写频率(&F)"},
    {49, "&Radio Version", "對講機版本(&V)", "对讲机版本(&V)"},
    {57, "Traditional Chinese", "中文繁體(&T)", "中文繁体(&T)"},
    {58, "Lock Face(&D)", "鎖定介面(&D)", "锁定界面(&D)"},
    {60, "Communication Port", "通信埠設置", "通信端口设置"},
    {61, "Set", "設置", "设置"},
    {62, "Communication Port", "通信埠", "通信端口"},
    {63, "OK", "確定", "确定"},
    {64, "Cancel", "取消", "取消"},
    {68, "Language has changed, you need to restart the software.", "Language has changed, you need to restart the software.", "Language has changed, you need to restart the software."},
    {69, "This software Can't support this radio!Please use special radio software or contact with dealers!", "本寫頻軟體不支援此對講機的讀寫,請選擇專用的版本或與代理商聯繫!", "本写频软件不支持此对讲机的读写,请选择专用的版本或与代理商联系!"},
    {70, "Notice", "提示", "提示"},
    {71, "Are you sure delete all channels data?", "確定刪除所有的通道資料?", "确定删除所有的信道数据?"},
    {72, "All data will be cleared,continue?", "選擇不同型號的機型將刪除所有通道的資料，是否繼續?", "选择不同型号的机型将删除所有信道的数据，是否继续?"},
    {73, "Are you sure want to exit?", "你要退出嗎?", "你要退出吗?"},
    {74, "All data will be cleared,continue?", "當前所有通道資料將被清除，是否繼續?", "当前所有信道数据将被清除，是否继续?"},
    {75, "Failed to open port,Please set communication port first!", "通信埠未設置,請先選擇 \"設置\" -> \"通信埠\" 選擇串口", "通信端口未设置,请先选择 \"设置\" -> \"通信端口\" 选择串口"},
    {76, "Communicating,wait a minute", "正在通信，請稍候", "正在通信，请稍候"},
    {77, "Communication success", "通信成功", "通信成功"},
    {78, "Communication failed", "通信失敗", "通信失败"},
    {79, "Communication failed,please check commuication port and radio model!", "通信出錯，請檢查連線及串口的選擇,並檢查對講機[機型]是否正確!", "通信出错，请检查连线及串口的选择,并检查对讲机[机型]是否正确!"},
    {80, "Communication failed", "通信失敗", "通信失败"},
    {81, "Failed to open port!", "打開埠失敗，請選擇其他埠!", "打开端口失败，请选择其它端口!"},
    {82, "TempData has changed,Do you want to save it now?", "檔內容已經改變,想保存檔嗎?", "文件内容已经改变,想保存文件吗?"},
    {83, "Wrong file type!", "錯誤的檔類型!", "错误的文件类型!"},
    {84, "Save file failed!", "保存檔出錯!", "保存文件出错!"},
    {85, "File Name:", "檔案名:", "文件名:"},
    {86, "Save file failed!", "寫文件出錯!", "写文件出错!"},
    {87, "Read file failed!", "讀文件出錯!", "读文件出错!"},
    {88, "Frequency range is not right!", "頻段不符,無法寫入!", "频段不符,无法写入!"},
    {89, "Frequency range is not right，continue?", "頻段不符,是否繼續?", "频段不符,是否继续?"},
    {90, "Status", "提示當前狀態", "提示当前状态"},
    {91, "Time", "當前時間", "当前时间"},
    {92, "Communication Port", "通信埠", "通信端口"},
    {93, "File Path", "檔路徑", "文件路径"},
    {94, "Ready", "就緒", "就绪"},
    {95, "Radio Programming Software", "系列對講機編程軟體", "系列对讲机编程软件"},
    {96, "For", "用於", "用于"},
    {97, "Port", "埠", "端口"},
    {100, "&Read", "讀頻(&R)", "读频(&R)"},
    {101, "&Write", "寫頻(&W)", "写频(&W)"},
    {102, "Communicate", "通信", "通信"},
    {110, "Delete channel", "刪除通道", "删除信道"},
    {112, "Delete all channels", "刪除所有通道", "删除所有信道"},
    {113, "Save as default", "存為預設值", "存为默认值"},
    {114, "Open channel", "開啟通道", "开启信道"},
    {116, "Interface Locked", "通道介面已鎖定", "信道界面已锁定"},
    {125, "Writing...", "正在寫...", "正在写..."},
    {126, "Reading...", "正在讀...", "正在读..."},
    {156, "Communication", "通信進程", "通信进程"},
    {165, "Read Successful", "讀取成功", "读取成功"},
    {166, "Read Failed", "讀取失敗", "读取失败"},
    {168, "Try To Write...", "正在嘗試寫入.....", "正在尝试写入....."},
    {169, "Write Successful", "寫入成功", "写入成功"},
    {173, "Write Fail", "寫入失敗", "写入失败"},
    {174, "Try To Read.....", "正在嘗試讀取.....", "正在尝试读取....."},
    {177, "Try Times", "嘗試次數", "尝试次数"},
    {356, "KR-P5", "KR-P5", "KR-P5"},
    {373, "Custom", "自定義", "自定义"},
    {374, "Custom", "自定義頻率範圍", "自定义频率范围"},
    {375, "Min [MHz]", "頻率下限[MHz]", "频率下限[MHz]"},
    {376, "Max [MHz]", "頻率上限[MHz]", "频率上限[MHz]"},
    {377, "OK", "確定", "确定"},
    {378, "Cancel", "取消", "取消"},
    {382, "Channel Info", "通道資訊", "信道信息"},
    {879, "Set Volume", "設置音量", "设置音量"},
    {880, "Volume", "音量", "音量"},
    {881, "Level", "級", "级"},
    {882, "Default", "默認", "默认"},
    {883, "Use This Set", "採用此音量設置", "采用此音量设置"},
    {884, "OK", "確定", "确定"},
    {885, "Volume Mode 2", "音量模式2", "音量模式2"},
    // Empty in English, filled in both Chinese blocks.
    {402, "", "級", "级"},
    {829, "", "19--", "19--"},
    {830, "", "20--", "20--"},
    {831, "", "21--", "21--"},
    {832, "", "22--", "22--"},
    {833, "", "23--", "23--"},
    {834, "", "24--", "24--"},
    {835, "", "25--", "25--"},
    {836, "", "26--", "26--"},
    {837, "", "27--", "27--"},
    {838, "", "28--", "28--"},
    {839, "", "29--", "29--"},
    {840, "", "30--", "30--"},
    {841, "", "31--", "31--"},
    // The tail-tone list counts from 1 in English and from 0 in Chinese.
    {285, "1--Off", "0--無", "0--无"},
    {292, "8--240 + Freq", "7--240度+頻率", "7--240度+频率"},
    // The side-key function names.
    {811, "1--Off", "1--無", "1--无"},
    {812, "2--Auto Dial", "2--自動撥號", "2--自动拨号"},
    {813, "3--CALL", "3--呼叫鍵", "3--呼叫键"},
    {814, "4--Scan", "4--掃描", "4--扫描"},
    {815, "5--Vox", "5--聲控", "5--声控"},
    {816, "6--Monitor", "6--監聽", "6--监听"},
    {817, "7--Adjust Power Level", "7--調整功率級別", "7--调整功率级别"},
    {818, "8--Emergency Alarm    ", "8--緊急報警", "8--紧急报警"},
    {819, "9--DTMF IN    ", "9--DTMF輸入", "9--DTMF输入"},
    {820, "10--Switch Radio", "10--收音機開關", "10--收音机开关"},
    {821, "11--Lamp", "11--手電筒", "11--手电筒"},
    {822, "12--Volume ++", "12--增加音量", "12--增加音量"},
    {823, "13--Volume --", "13--減少音量", "13--减少音量"},
    {824, "14--Fir CH", "14--首要通道", "14--首要信道"},
    {825, "15--Sec CH", "15--快捷通道", "15--快捷信道"},
    {826, "16--Squelch Off", "16--靜噪取消", "16--静噪取消"},
    {827, "17--Squelch Off Momentary", "17--暫態靜噪取消", "17--瞬时静噪取消"},
    {828, "18--1750Hz", "18--1750Hz中繼", "18--1750Hz中继"},
};
// clang-format on

// Entries that are empty in English but filled in both Chinese blocks.
bool chineseOnly(int index) {
    // Must agree with the block in kTrilingual that is empty in English: entry 402 and entries 829
    // through 841. EveryEnglishTextHasBothChineseCounterparts uses it to tell these from entries
    // that must be empty everywhere.
    return index == 402 || (index >= 829 && index <= 841);
}

class TextTable : public ::testing::Test {
protected:
    // Starting empty means any entry a fill fails to write stays empty, so it cannot inherit a
    // text from an earlier test.
    void SetUp() override { gstrSoftFace.fill(QString()); }
    void TearDown() override {
        // Resets both globals, so the language and texts of the last fill do not reach other tests
        // in the same binary.
        gintLanguage = 0;
        gstrSoftFace.fill(QString());
    }
    static void fill(int language) {
        // gintLanguage is a 16-bit global. Codes such as 32767 and -32768 in EdgeCases sit at its
        // limits and pass through this cast unchanged.
        gintLanguage = static_cast<int16_t>(language);
        modSoftFace::InitSoftFace();
    }
    static Table filled(int language) {
        // Cleared first so the copy returned shows only what this language's fill wrote.
        gstrSoftFace.fill(QString());
        fill(language);
        return gstrSoftFace;
    }
};

TEST_F(TextTable, EdgeCases) {
    // Every code tried, the valid ones and a spread of invalid ones up to both 16-bit limits. Used
    // for entries that must be empty whatever the language.
    const std::vector<int> all = {1, 2, 3, 0, 4, -1, 99, 32767, -32768};
    const struct {
        std::vector<int> languages;
        int first;
        int last;
        const char* text;
    } cases[] = {
        // Any language code outside 1 to 3 gives the English block.
        {{3, 0, 4, -1, 99, 32767, -32768}, 16, 16, "KR-P5 Radio Software"},
        {{3, 0, 4}, 402, 402, ""},
        {{3, 0, 4}, 829, 841, ""},
        {{1, 2, 3}, 68, 68, "Language has changed, you need to restart the software."},
        {{1, 2, 3}, 356, 356, "KR-P5"},
        // Never assigned, or empty in every language.
        {all, 136, 139, ""},
        {all, 357, 359, ""},
        {all, 900, kSoftFaceLast, ""},
        {all, 55, 56, ""},
        {all, 108, 108, ""},
        {all, 189, 199, ""},
        // English texts as written (more in the trilingual table): trailing blanks, typos, full-width
        // punctuation, blanks inside.
        {{3}, 718, 718, "A Grp "},
        {{3}, 719, 719, "B Grp "},
        {{3}, 289, 289, "5--Freqency"},
        {{3}, 681, 681, "Channel Inofrmation"},
        {{3}, 149, 149, "Print Chananel Data"},
        {{3}, 162, 162, "MCU Ver："},
        {{3}, 208, 208, "Model   Type:"},
    };
    // Each language gets a fresh, empty table, so a text from the previous language cannot satisfy
    // this one's expectation.
    for (const auto& c : cases) {
        for (int language : c.languages) {
            gstrSoftFace.fill(QString());
            fill(language);
            // InitSoftFace also rewrites gintLanguage: valid codes stay, and any other becomes 3.
            // For example, 99 ends as 3 and gets the English block.
            EXPECT_EQ(gintLanguage, language >= 1 && language <= 3 ? language : 3) << "language " << language;
            // first and last are inclusive. {900, kSoftFaceLast} checks every entry from 900 to
            // the end of the table.
            for (int i = c.first; i <= c.last; ++i)
                EXPECT_EQ(utf8(gstrSoftFace[i]), c.text) << "language " << language << " entry " << i;
        }
    }
}

TEST_F(TextTable, TrilingualEntriesReadExactlyAsGiven) {
    // Each filled call clears the table before filling, so the three copies are independent of the
    // order they are taken in.
    const Table simplified = filled(1);
    const Table traditional = filled(2);
    const Table english = filled(3);
    for (const Trilingual& t : kTrilingual) {
        EXPECT_EQ(utf8(english[t.index]), t.english) << "entry " << t.index;
        EXPECT_EQ(utf8(traditional[t.index]), t.traditional) << "entry " << t.index;
        EXPECT_EQ(utf8(simplified[t.index]), t.simplified) << "entry " << t.index;
    }
}

// Entries 285 to 292 are the tail-tone list. At 285 the English number is 285 - 284 = 1 and the
// Chinese one is 285 - 285 = 0, ending at 8 and 7 at entry 292. Only the "N--" prefix is compared.
// The size checks make sure a Chinese name follows the number.
TEST_F(TextTable, TailToneItemsCountFromOneInEnglishAndFromZeroInChinese) {
    const Table simplified = filled(1);
    const Table traditional = filled(2);
    const Table english = filled(3);
    for (int i = 285; i <= 292; ++i) {
        const QString englishNumber = QString::number(i - 284) + QStringLiteral("--");
        const QString chineseNumber = QString::number(i - 285) + QStringLiteral("--");
        EXPECT_EQ(utf8(english[i].left(englishNumber.size())), utf8(englishNumber)) << "entry " << i;
        EXPECT_EQ(utf8(traditional[i].left(chineseNumber.size())), utf8(chineseNumber)) << "entry " << i;
        EXPECT_EQ(utf8(simplified[i].left(chineseNumber.size())), utf8(chineseNumber)) << "entry " << i;
        EXPECT_GT(traditional[i].size(), chineseNumber.size()) << "entry " << i;
        EXPECT_GT(simplified[i].size(), chineseNumber.size()) << "entry " << i;
    }
}

// Sorts every entry into one of three kinds. An English text needs both Chinese texts. A
// Chinese-only entry needs both Chinese texts. Any other entry must be empty in all three
// languages.
TEST_F(TextTable, EveryEnglishTextHasBothChineseCounterparts) {
    const Table simplified = filled(1);
    const Table traditional = filled(2);
    const Table english = filled(3);
    int englishTexts = 0;
    for (int i = 0; i <= kSoftFaceLast; ++i) {
        if (!english[i].isEmpty()) {
            ++englishTexts;
            EXPECT_FALSE(traditional[i].isEmpty()) << "entry " << i;
            EXPECT_FALSE(simplified[i].isEmpty()) << "entry " << i;
        } else if (chineseOnly(i)) {
            EXPECT_FALSE(traditional[i].isEmpty()) << "entry " << i;
            EXPECT_FALSE(simplified[i].isEmpty()) << "entry " << i;
        } else {
            EXPECT_EQ(utf8(traditional[i]), "") << "entry " << i;
            EXPECT_EQ(utf8(simplified[i]), "") << "entry " << i;
        }
    }
    // The English block names 571 texts (the last 8, from 886 on, say why a port failed); fewer means a
    // line of the table was lost.
    EXPECT_EQ(englishTexts, 571);
}

// The second InitSoftFace runs without clearing the table, so it checks that filling over a full
// table of the same language changes nothing.
TEST_F(TextTable, FillingTwiceGivesTheSameTable) {
    for (int language : {1, 2, 3}) {
        fill(language);
        const Table first = gstrSoftFace;
        modSoftFace::InitSoftFace();
        EXPECT_TRUE(first == gstrSoftFace) << "language " << language;
    }
}

// Entry 402 holds text after the Chinese fill and is empty in English. It coming back empty shows
// the English fill overwrites entries it leaves empty, not only those it fills.
TEST_F(TextTable, FillReplacesEveryTextOfAnEarlierFill) {
    const Table english = filled(3);
    fill(1);
    fill(3);
    EXPECT_TRUE(english == gstrSoftFace);
    EXPECT_EQ(utf8(gstrSoftFace[402]), "");
}

// TextIn must return, for each entry, what a full fill of that language would put there. The table
// is cleared before the loop so the check below can prove TextIn never wrote it. ASSERT_EQ stops
// at the first mismatch instead of reporting every remaining entry.
TEST_F(TextTable, TextOfALanguageWithoutFillingTheTable) {
    for (int language : {1, 2, 3}) {
        const Table table = filled(language);
        gstrSoftFace.fill(QString());
        for (int i = 0; i <= kSoftFaceLast; ++i)
            ASSERT_EQ(utf8(modSoftFace::TextIn(static_cast<int16_t>(language), i)), utf8(table[i]))
                << "language " << language << " entry " << i;
    }
    EXPECT_TRUE(
        std::all_of(gstrSoftFace.begin(), gstrSoftFace.end(), [](const QString& t) { return t.isEmpty(); }));
    // Unlike InitSoftFace, TextIn does not fall back to English: an invalid language gives an
    // empty text even for entry 16, which every language fills.
    for (int bad : {0, 4, -1})
        EXPECT_EQ(utf8(modSoftFace::TextIn(static_cast<int16_t>(bad), 16)), "");
    // Indexes one past either end of the table give an empty text.
    EXPECT_EQ(utf8(modSoftFace::TextIn(1, -1)), "");
    EXPECT_EQ(utf8(modSoftFace::TextIn(1, kSoftFaceLast + 1)), "");
}

// ByLanguage picks one of the three given values by code. Only 1 and 2 choose a Chinese form, and
// every other code, including 0, 4 and -1, chooses the third.
TEST(LanguageForms, EachChineseLanguageHasItsFormAndEveryOtherTheEnglishOne) {
    const struct {
        int language;
        const char* form;
    } cases[] = {{1, "simplified"}, {2, "traditional"}, {3, "english"},
                 {0, "english"},    {4, "english"},     {-1, "english"}};
    for (const auto& c : cases)
        EXPECT_STREQ(modSoftFace::ByLanguage(c.language, "simplified", "traditional", "english"), c.form)
            << c.language;
}

} // namespace
