#pragma once

#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace framework {

// A label found by its name.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text = {});
// A caption in bold, as the windows' field captions are.
QLabel* caption(QWidget* parent, const QString& text);
// The colour of a widget's text (status labels: red, green, navy).
void setTextColor(QWidget& widget, const QColor& color);

} // namespace framework
