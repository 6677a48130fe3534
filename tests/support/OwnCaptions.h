#pragma once

#include <QAbstractButton>

#include <QStringList>
#include <QWidget>

// Buttons of a shown window narrower than their caption needs: a fixed
// width that fits the Portuguese caption may cut a longer translation.
// Each as "name: caption".
inline QStringList cutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->width() < button->sizeHint().width())
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    }
    return cut;
}
