/*
 * Small helpers that create named or bold labels and recolour a widget's text.
 */
#include "framework/controls/Labels.h"

#include <QColor>
#include <QLabel>

namespace framework {

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* caption(QWidget* parent, const QString& text) {
    QLabel* label = newLabel(parent, QString(), text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    // WindowText is the palette role a label draws its text with; the other colours are kept.
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

} // namespace framework
