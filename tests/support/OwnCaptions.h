#pragma once

#include <QAbstractButton>

#include <algorithm>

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

// What windowtexts::portugueseLeft found on a window, less the captions its
// base window brings ("&Sair" and its menu item, a dialog's "&OK" and
// "&Cancela"): the bases' own tests read those.
// PENDING: drop once the framework's bases are translated.
inline QStringList ownCaptionsLeft(const QStringList& left) {
    static const QStringList baseControls{QStringLiteral("B_Sair"), QStringLiteral(":Sair1."),
                                          QStringLiteral("SpeedButton1"),
                                          QStringLiteral("SpeedButton2")};
    QStringList own;
    for (const QString& text : left) {
        const QString place = text.section(QLatin1Char(' '), 0, 0);
        if (std::none_of(baseControls.begin(), baseControls.end(),
                         [&](const QString& name) { return place.contains(name); }))
            own << text;
    }
    return own;
}
