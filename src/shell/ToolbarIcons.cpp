/*
 * Draws the toolbar pictures and the program icon with QPainter instead of loading image files.
 * ToolbarIcon looks its key up in a table of drawing functions. Render paints the chosen function
 * at five pixel sizes into one QIcon, scaling a 32-unit grid to each size. An unknown key gives an
 * empty icon. The drawings share helpers for the page, the radio and the arrow, and ProgramIcon
 * reuses the radio moved to the centre.
 */
#include "shell/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace shell {

namespace {

// Every picture is drawn on a 32 x 32 grid and rendered at the sizes a toolbar asks for.
using Drawing = std::function<void(QPainter&)>;

QIcon Render(const Drawing& draw) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        // A new QPixmap's content is undefined, so it is cleared to transparent before anything is
        // painted.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by size/32 lets every drawing use grid coordinates: at 16 pixels one unit is
        // half a pixel, and at 64 it is two.
        p.scale(size / 32.0, size / 32.0);
        draw(p);
        // The painter is ended before the pixmap is added, because it is still painting on that
        // pixmap until then.
        p.end();
        // Each pixmap is stored under its own size, so Qt picks the nearest one for the toolbar's
        // 32 x 32 icons.
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Round joins and caps keep corners smooth at small sizes; the width is in grid units, so it
// scales with the picture.
QPen Outline(const QColor& color, qreal width = 1.5) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet whose top-right corner is cut from (20,3) to (26,9).
void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(Outline(QColor(0x50, 0x60, 0x78)));
    p.setBrush(QColor(0xFC, 0xFD, 0xFF));
    p.drawPath(page);
    // The fold is an open path; QPainter fills it as if it were closed, which paints the corner
    // triangle over the sheet.
    QPainterPath fold;
    fold.moveTo(20, 3);
    fold.lineTo(20, 9);
    fold.lineTo(26, 9);
    p.setBrush(QColor(0xD8, 0xE0, 0xEA));
    p.drawPath(fold);
}

void DrawNew(QPainter& p) {
    Page(p);
    p.setPen(Outline(QColor(0xA8, 0xB4, 0xC4), 1.2));
    for (int y : {14, 18, 22})
        p.drawLine(QPointF(11, y), QPointF(22, y));
    p.setPen(Qt::NoPen);
    // A badge centred at (24,24) with radius 6.5 overlaps the page's lower-right corner; the plus
    // sign on it is 7 units across.
    p.setBrush(QColor(0x2E, 0xA0, 0x43));
    p.drawEllipse(QPointF(24, 24), 6.5, 6.5);
    p.setPen(Outline(Qt::white, 2.2));
    p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
    p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
}

void DrawOpen(QPainter& p) {
    p.setPen(Outline(QColor(0x9A, 0x6B, 0x12)));
    p.setBrush(QColor(0xE8, 0xB6, 0x3A));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.drawPath(back);
    // The front panel is drawn after the back, so it covers the back. Its right edge reaches x 31,
    // beyond the back's 27.
    p.setBrush(QColor(0xFF, 0xD8, 0x6A));
    QPainterPath front;
    front.moveTo(3, 27);
    front.lineTo(8, 15);
    front.lineTo(31, 15);
    front.lineTo(27, 27);
    front.closeSubpath();
    p.drawPath(front);
}

void DrawSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(24, 4);
    body.lineTo(28, 8);
    body.lineTo(28, 28);
    body.lineTo(4, 28);
    body.closeSubpath();
    p.setPen(Outline(QColor(0x1D, 0x3F, 0x7A)));
    p.setBrush(QColor(0x33, 0x66, 0xB8));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE4, 0xEA, 0xF2));
    p.drawRect(QRectF(9, 4.8, 13, 8));
    // The shutter slot is painted in the body colour over the light label rectangle drawn just
    // before it.
    p.setBrush(QColor(0x33, 0x66, 0xB8));
    p.drawRect(QRectF(17, 6, 3, 5.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 17, 16, 10), 1, 1);
    p.setPen(Outline(QColor(0xA8, 0xB4, 0xC4), 1));
    p.drawLine(QPointF(10.5, 20.5), QPointF(21.5, 20.5));
    p.drawLine(QPointF(10.5, 23.5), QPointF(21.5, 23.5));
}

// A handheld radio in the right half of the grid.
void Radio(QPainter& p, qreal x) {
    // x is the left edge of the 13-unit-wide body, so at x 17 the body spans 17 to 30. The antenna
    // rises from y 10 to 2.5 and meets the body top at 9. Keypad squares are 2 units on a 3-unit
    // pitch: at x 17 the columns start at 19.5, 22.5 and 25.5.
    p.setPen(Outline(QColor(0x22, 0x22, 0x22), 2.2));
    p.drawLine(QPointF(x + 3, 10), QPointF(x + 3, 2.5));
    p.setPen(Outline(QColor(0x1A, 0x1A, 0x1A), 1.2));
    p.setBrush(QColor(0x3A, 0x3F, 0x46));
    p.drawRoundedRect(QRectF(x, 9, 13, 21), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9F, 0xD8, 0xF0));
    p.drawRect(QRectF(x + 2.5, 12, 8, 5));
    p.setBrush(QColor(0x8A, 0x90, 0x98));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(x + 2.5 + col * 3, 20 + row * 3, 2, 2));
}

// Both shapes fit within x 2 to 17, so they stay left of a radio placed at x 17. The left-pointing
// tip is at (2,17), and the right-pointing tip at (17,17) touches the radio.
void Arrow(QPainter& p, bool pointsLeft, const QColor& color) {
    QPainterPath arrow;
    if (pointsLeft) {
        arrow.moveTo(2, 17);
        arrow.lineTo(9, 10);
        arrow.lineTo(9, 14);
        arrow.lineTo(16, 14);
        arrow.lineTo(16, 20);
        arrow.lineTo(9, 20);
        arrow.lineTo(9, 24);
    } else {
        arrow.moveTo(17, 17);
        arrow.lineTo(10, 10);
        arrow.lineTo(10, 14);
        arrow.lineTo(2, 14);
        arrow.lineTo(2, 20);
        arrow.lineTo(10, 20);
        arrow.lineTo(10, 24);
    }
    arrow.closeSubpath();
    p.setPen(Outline(color.darker(140), 1));
    p.setBrush(color);
    p.drawPath(arrow);
}

void DrawRead(QPainter& p) {
    Radio(p, 17);
    Arrow(p, true, QColor(0x2E, 0xA0, 0x43));
}

void DrawWrite(QPainter& p) {
    Radio(p, 17);
    Arrow(p, false, QColor(0xE0, 0x6A, 0x1B));
}

// Five pins at y 12.5 run from x 7.5 to 24.5. Four pins at y 17.5 start 2.1 units further right,
// about half the 4.25 pitch, and end at 22.35.
void DrawCom(QPainter& p) {
    // A nine-pin serial plug with its cable.
    p.setPen(Outline(QColor(0x44, 0x44, 0x44), 3));
    p.drawLine(QPointF(16, 22), QPointF(16, 30));
    QPainterPath shell;
    shell.moveTo(3, 8);
    shell.lineTo(29, 8);
    shell.lineTo(25, 22);
    shell.lineTo(7, 22);
    shell.closeSubpath();
    p.setPen(Outline(QColor(0x55, 0x5D, 0x66)));
    p.setBrush(QColor(0xB8, 0xC0, 0xCA));
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x2F, 0x36));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(7.5 + i * 4.25, 12.5), 1.4, 1.4);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(9.6 + i * 4.25, 17.5), 1.4, 1.4);
}

void DrawPrint(QPainter& p) {
    p.setPen(Outline(QColor(0x50, 0x60, 0x78)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x6B, 0x75, 0x80));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(Outline(QColor(0xA8, 0xB4, 0xC4), 1));
    p.drawLine(QPointF(11.5, 23.5), QPointF(20.5, 23.5));
    p.drawLine(QPointF(11.5, 26.5), QPointF(20.5, 26.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xD9, 0x5A));
    p.drawEllipse(QPointF(25, 16), 1.3, 1.3);
}

void DrawHelp(QPainter& p) {
    p.setPen(Outline(QColor(0x1D, 0x4F, 0x9A)));
    p.setBrush(QColor(0x2F, 0x7B, 0xE0));
    // The circle of radius 13 centred at 16 spans 3 to 29, the same box as the text rectangle, so
    // the question mark centres in it. The pixel size of 20 is in grid units and scales with the
    // painter.
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawExit(QPainter& p) {
    // A door standing open with an arrow leaving through it.
    p.setPen(Outline(QColor(0x5A, 0x3A, 0x1E)));
    // The frame runs from x 4 to 20. The door is hinged at x 4 and swung out to 13, and the arrow
    // runs from 17 to its tip at 31.
    p.setBrush(QColor(0xF2, 0xEC, 0xE2));
    p.drawRect(QRectF(4, 3, 16, 26));
    p.setBrush(QColor(0x9C, 0x62, 0x2E));
    QPainterPath door;
    door.moveTo(4, 3);
    door.lineTo(13, 6);
    door.lineTo(13, 31);
    door.lineTo(4, 29);
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawEllipse(QPointF(11, 18), 1.2, 1.2);
    QPainterPath arrow;
    arrow.moveTo(31, 16);
    arrow.lineTo(25, 10);
    arrow.lineTo(25, 13.5);
    arrow.lineTo(17, 13.5);
    arrow.lineTo(17, 18.5);
    arrow.lineTo(25, 18.5);
    arrow.lineTo(25, 22);
    arrow.closeSubpath();
    p.setPen(Outline(QColor(0xA0, 0x1E, 0x1E), 1));
    p.setBrush(QColor(0xD9, 0x34, 0x34));
    p.drawPath(arrow);
}

} // namespace

QIcon ToolbarIcon(const QString& key) {
    static const struct {
        const char* key;
        void (*draw)(QPainter&);
    } kPictures[] = {
        {"FileNew", DrawNew}, {"FileOpen", DrawOpen}, {"FileSave", DrawSave},
        {"Read", DrawRead},   {"Write", DrawWrite},   {"Com", DrawCom},
        {"Print", DrawPrint}, {"Help", DrawHelp},     {"Exit", DrawExit},
    };
    // Keys are compared exactly and case-sensitively with the keys buildToolbar uses. Each call
    // renders the picture afresh.
    for (const auto& picture : kPictures)
        if (key == QLatin1String(picture.key))
            return Render(picture.draw);
    return {};
}

QIcon ProgramIcon() {
    return Render([](QPainter& p) {
        // Moved by -8.5, a radio at 18 has its body from 9.5 to 22.5, which centres the 13-unit
        // body on the grid's middle at 16.
        p.translate(-8.5, 0);
        Radio(p, 18);
    });
}

} // namespace shell
