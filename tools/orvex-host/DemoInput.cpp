#include "DemoInput.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace orvexhost {

namespace {

constexpr int pollInterval = 50;
constexpr int maxPolls = 600;

QWidget* moduleWindow() {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->findChild<QLineEdit*>(QStringLiteral("Edit_Conta")))
            return window;
    }
    return nullptr;
}

void type(QWidget& window, const QString& account, int sinceDays) {
    if (sinceDays >= 0) {
        if (auto* first = window.findChild<QDateEdit*>(QStringLiteral("AdrockDateTimeEdit1"));
            first && window.findChild<QDateEdit*>(QStringLiteral("AdrockDateTimeEdit2")))
            first->setDate(QDate::currentDate().addDays(-sinceDays));
    }
    if (account.isEmpty())
        return;
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit_Conta"));
    window.activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(account);
    // Leaving the field with Tab resolves the number.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(edit, &tab);
}

} // namespace

void typeWhenShown(const QString& account, int sinceDays) {
    if (account.isEmpty() && sinceDays < 0)
        return;
    auto* poll = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    poll->setInterval(pollInterval);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* window = moduleWindow();
        // A window that is not active yet gets no focus events, so leaving
        // the field would resolve nothing: the typing waits for activation.
        if (window && !window->isActiveWindow() && *polls < maxPolls)
            window->activateWindow();
        if ((window == nullptr || !window->isActiveWindow()) && ++*polls < maxPolls)
            return;
        poll->stop();
        poll->deleteLater();
        if (window)
            type(*window, account, sinceDays);
    });
    poll->start();
}

} // namespace orvexhost
