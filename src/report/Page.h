#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace report {

// Page numbers are known only when the page is painted (the count only
// after the whole report is laid out), so such texts carry a slot.
enum class PageSlot { None, PageNumber, PageCount, PageOfPages };

// Drawing commands of a laid-out page; coordinates in millimetres from the
// top-left corner of the sheet.
struct TextCommand {
    QRectF rect;
    QString text;
    QFont font;
    QColor color;
    Qt::Alignment alignment;
    PageSlot slot = PageSlot::None;
    bool clip = false; // cut at the box's sides when wider
};

struct LineCommand {
    QLineF line;
    double width = 0.2;
    QColor color;
};

struct RectCommand {
    QRectF rect;
    QColor fill;
    QColor border; // invalid: no border
    double borderWidth = 0.2;
};

struct ImageCommand {
    QRectF rect;
    QImage image;
};

using Command = std::variant<TextCommand, LineCommand, RectCommand, ImageCommand>;

struct Page {
    std::vector<Command> commands;
};

// Moves a command by (dx, dy) millimetres.
void translate(Command& command, double dx, double dy);

} // namespace report
