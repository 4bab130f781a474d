#pragma once
// The radio link: the command-script engine, the command tables and frames with their checksums, and
// connect, identify and model check. Every byte exchanged with the radio passes through here.
//
// A command script is a text of two-character tokens: "TX" and hexadecimal bytes to send, "RX" and the
// reply bytes expected ("VA" keeps a reply byte in the capture buffer, or re-sends a captured byte in a send
// part), "EN" to end; "RF" and "WF" with three parameters are accepted and do nothing.
//
// Runs report through the flags below; gblnComErr tells every caller whether the last run failed. A run
// that would start while another one holds the link is refused: the procedure returns false and changes
// nothing, not even gblnComErr, which belongs to the run under way.

#include "link/ComProtocol.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// Outcome and state of the link.
inline bool gblnComErr = false;     // the last group, script or transfer failed
inline bool gblnComBusy = false;    // a script run or transfer holds the port open
inline bool gblnComOpenErr = false; // the last OpenCom failed
inline bool gblnComProbe = false;   // the connect probe runs: short reply budget
inline int16_t gintComTry = 0;      // failed attempts of the running script or transfer
inline int16_t gintComStep = 0;     // step of the running transfer
inline int16_t gintComPercent = 0;  // progress of the running transfer

// Working storage of the engine, with its documented index bounds.
inline std::array<QString, protocol::kScriptTokensMax + 1> gstrComCode; // tokens 1 to 2000
inline int16_t gintComCodePos = 0;
inline std::array<uint8_t, protocol::kGroupMax> gbytTxDat{}; // 0 to 1500
inline int16_t gintTxDatCnt = 0;
inline std::array<QString, protocol::kGroupMax> gstrRxCode; // 0 to 1500
inline int16_t gintRxCodeCnt = 0;
inline QByteArray gbytRxDat;
// Capture buffer, positions 1 to 2000; never cleared, captured positions are overwritten.
inline std::array<uint8_t, protocol::kCapturesMax + 1> gbytRxBuf{};
inline int16_t gintRxBufPos = 0;

// Connect.
inline bool gblnChDatMode = false;     // a read or write of the communication window runs: check the tag
inline bool gblnModelFallback = false; // the last model flag read found the accept value
// The communication window's automatic firmware update option; the write sequence reads it.
inline bool gblnAutoUpdate = false;

// A new read/write code typed into the editor: six radio character codes, low byte first, in bytes 0 to 11;
// all 0xFF when empty. Held in the program only; no transfer sends it.
inline std::array<uint8_t, 16> gbytNewRdWrCode{};

// Command tables, entries 0 to 50, as script fragments.
using ComTable = std::array<QString, protocol::kTableLast + 1>;
inline ComTable gstrTxHeadTbl;
inline ComTable gstrRxAckTbl;
inline ComTable gstrSpecParaTbl;
inline ComTable gstrComScriptTbl;
// High and low byte of the last checksum GetComChkSum computed.
inline uint8_t gbytChkSumHi = 0;
inline uint8_t gbytChkSumLo = 0;

namespace modCommun {

inline QString protocolText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// --- Engine ---

// Runs the script with up to 25 attempts, opening the port before and closing it after; the outcome in
// gblnComErr and the status line. False when another run holds the link.
bool ComProcSeq(const QString& script);
// Splits the script into gstrComCode from position 1. A script of more than 2000 tokens makes the next
// ProtocolCom fail without sending anything.
void ConvComCode(const QString& script);
// Runs the split script once, group by group; the outcome in gblnComErr.
void ProtocolCom();
// Waits for the reply of the current group (count expected tokens), then compares and captures it.
void RxComDat(int16_t count);
void OpenCom();
void CloseCom();
// Waits ms + 2 milliseconds, letting window events run.
void DelayNms(int ms);
// Puts the text into the status lines of both windows.
void ShowComStatus(const QString& text);
// Selects an entry of the baud list (protocol::kBpsList) and sets the serial control's settings to its rate.
void SelectComBps(int index);
// True when the port dialog shown by the last failed OpenCom was cancelled.
bool portDialogCancelled();
// The value of a script token of one or two hexadecimal digits; empty for any other token.
std::optional<uint8_t> hexByte(const QString& token);

// --- Tables, checksums and frames ---

// Fills the command tables and the prebuilt scripts; calling it again rebuilds the same texts.
void InitComTbl();
// The checksum over a script text without "RX", "VA" or "EN" ("TX" tokens are skipped) into gbytChkSumHi
// and gbytChkSumLo. A token that is not a hexadecimal byte raises.
void GetComChkSum(const QString& text);
// Two upper-case hexadecimal digits.
QString ByteToHex(uint8_t value);

// Script fragments built from the tables (InitComTbl first).
QString WakeScript(std::string_view modeParameter);
QString ReadMemFrame(const QString& type, const QString& address, const QString& length, int captures);
QString ReadMemFrame(uint8_t type, uint16_t address, uint16_t length, int captures);
QString WriteMemFrame(uint8_t type, uint16_t address, std::span<const uint8_t> data);
QString FinishFrame(bool programPages);
QString PowerAdjustFrame(bool firstBox, uint8_t level);
QString FunctionKeyFrame(uint8_t keyCode);
QString KeypadKeyFrame(uint8_t key);
QString ReadFlashPageFrame(int page);
// Writes page 0 to 63 of the flash image, scrambled with the key index; expects the sum of the plain bytes.
QString WriteFlashPageFrame(int page, uint8_t key);

// Power adjust: wake in write mode, the adjust frame, the closing frame. False when the link is busy.
bool ComAdjPwr(bool firstBox, uint8_t level);

// --- Connect, identify and model check ---

// Builds the tables, probes, identifies and checks the model; the outcome in gblnComErr.
bool ComConnect();
// Hello exchanges at 9600 baud: up to 11 runs; stops early on success, on a stop request, or when the port
// did not open and the user cancelled the port dialog.
bool ComProbe();
// True when the tag need not be checked (production mode) or the identify reply carries the model tag.
bool ChkModelTag();
// Reads the model flag byte of external RAM into capture position 1; sets gblnModelFallback.
bool ComReadModelFlag();
// One read of external or internal RAM: type, address and length as hexadecimal texts (2, 4, 4 digits),
// and the number of reply bytes to capture from position 1.
bool ComReadMem(const QString& type, const QString& address, const QString& length, int captures);
// Does nothing; the page write calls it before opening the port.
void SetComBps(const QString& bps);

// --- Flash-page and memory transfers ---
// Each runs to its end inside its caller with up to 25 attempts, opening the port at its start and closing
// it at its end; the outcome in gblnComErr and the status lines. False when another run holds the link.

// Writes every page selected in gblnFlashPageSel from gbytFlashDat, then the finish frame (the one for
// program pages when any of pages 7 to 49 went).
bool ComWriteFlash();
// Reads every selected page. The pages land in gbytFlashDat only when a whole pass succeeded; a read that
// fails in the end leaves the image as it was.
bool ComReadFlash();
// The RAM transfers over the ranges chosen in the raw window's range lists (gLinkControls). A range that
// is not chosen, runs backwards, leaves the memory or is too long for one frame is refused before
// anything is sent, with gblnComErr set and a status text.
bool ComWriteInRam();
bool ComReadInRam();
bool ComWriteExtRam();
bool ComReadExtRam();
// Colours a grid (LinkGrid): mode 2 resets all cells to black, mode 1 colours count addresses from first;
// any other mode or grid does nothing. Callers pass the value of a colour box as the mode.
void SetGridColor(int mode, int grid, int32_t first, int32_t count);

} // namespace modCommun
