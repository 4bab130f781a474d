#pragma once
// The rules of the editor's text and code boxes txtPc(0 to 11) and of the sixteen auto-dial boxes
// txtAutoMem(0 to 15): what each box stores in the image when its text changes and what it shows of the
// image. The boxes themselves are generated from kTextBoxes; the rules work on the image and the box texts
// handed to them, so they run without a window.
//
// Box text changes set by a rule raise the box's change handler again in the window; the rules below do
// that re-run themselves, so the window applies their result without raising its handlers.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>

namespace textcode {

// How a box keeps its text in the image.
enum class BoxKind {
    Unstored,    // the hidden program-code boxes 0 and 1: nothing fills them and they store nothing
    MessageLine, // 16 radio character codes (the embedded messages)
    Dtmf,        // a DTMF field: filtered on entry, one byte per character
    PowerOnMsg,  // 7 codes of the name alphabet
    PowerOnCode, // 7 digit bytes, every digit byte shown
    ResetCode,   // 7 digit bytes, shown up to the first byte that is not a digit
};

struct TextBoxEntry {
    BoxKind kind;
    int frame;     // fraPc(frame) that holds the box; -1 for the hidden panel
    int maxLength; // characters the user can type
    int address;   // first image byte of the field (0 for boxes that store nothing)
    int length;    // bytes of a DTMF field; otherwise unused
    int line;      // message line 1 or 2, power-on message line 0 (A) or 1 (B); otherwise unused
};

constexpr int kTextBoxCount = 12;
// The stun code box; the stun type combo is usable only beside a long enough code
// (settingsblock::StunTypeEnabled).
constexpr int kStunCodeBox = 7;
constexpr int kAutoMemCount = 16;
constexpr int kAutoMemMaxLength = 16;

extern const std::array<TextBoxEntry, kTextBoxCount> kTextBoxes;

// The characters the DTMF boxes and the auto-dial boxes take, as their tooltips say.
inline const QString kDtmfBoxToolTip = QStringLiteral("0--9, A--D, *, #");
inline const QString kAutoMemToolTip = QStringLiteral("0--9, A--D, *, #, ");

// The twelve box texts and the enabled state of the stun type combo, as the window shows them.
struct TextBoxes {
    std::array<QString, kTextBoxCount> text;
    bool stunTypeEnabled = false;
};

// The change handler txtPc_Change of box `index` (0 to 11), whose new text is already in boxes.text:
// stores the box's field and brings the boxes to what the window shows afterwards (filtered DTMF text,
// message and power-on lines and passwords shown again from the image, the stun type combo's state). A
// message or power-on line that differs from its text shown again only by trailing spaces keeps them: the
// user is typing on after them. Does nothing while the settings display fills the controls
// (gblnOptFilling). Unguarded.
void txtPc_Change(FlashImage& image, TextBoxes& boxes, int index);

// What box `index` shows of the image (the empty text for boxes 0 and 1).
QString TextBoxShown(const FlashImage& image, int index);

// The change handler txtAutoMem_Change of memory `index` (0 to 15): returns the box's filtered text and
// stores it into the memory's 16 bytes. While the display fills the controls, returns the text unchanged
// and stores nothing.
QString txtAutoMem_Change(FlashImage& image, int index, const QString& text);
// What auto-dial box `index` shows of the image.
QString AutoMemShown(const FlashImage& image, int index);

} // namespace textcode
