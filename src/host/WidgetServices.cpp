/*
 * Carries out the host's services with Qt Widgets and desktop calls. The dialog methods wait for
 * the user and turn the outcome into the interface's terms, such as a Button, a file name or a
 * bool. EventLoopModal runs a given window, using a nested event loop when it is not a QDialog.
 * DialogProgress works differently: start returns at once with an object that the caller keeps and
 * advances.
 */
#include "host/WidgetServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QUrl>

#include <algorithm>

namespace host {

namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        break;
    }
    // Reached for Icon::Information and for a value outside the enumeration.
    return QMessageBox::Information;
}

QMessageBox::StandardButton boxButton(Button button) {
    switch (button) {
    case Button::Ok:
        return QMessageBox::Ok;
    case Button::Yes:
        return QMessageBox::Yes;
    case Button::No:
        return QMessageBox::No;
    case Button::Cancel:
        return QMessageBox::Cancel;
    case Button::None:
        break;
    }
    // As a default button this leaves the choice to Qt.
    return QMessageBox::NoButton;
}

// Ends a nested event loop when the window it runs is hidden.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is only observed and then passed on, so the window still handles its own
        // hiding.
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The loop must outlive the watcher; EventLoopModal::exec ensures it by declaring the loop
    // first.
    QEventLoop& m_loop;
};

} // namespace

Button BoxMessages::show(const Message& message) {
    QMessageBox box(boxIcon(message.icon), message.caption, message.text);
    const Button all[] = {Button::Yes, Button::No, Button::Ok, Button::Cancel};
    for (Button button : all) {
        if (message.buttons.testFlag(button))
            box.addButton(boxButton(button));
    }
    box.setDefaultButton(boxButton(message.defaultButton));
    const int chosen = box.exec();
    // Translates Qt's result back, accepting only a button that was offered.
    for (Button button : all) {
        if (message.buttons.testFlag(button) && chosen == boxButton(button))
            return button;
    }
    // Reached when the result matches no offered button. It then counts as a refusal: Cancel if
    // that was offered, No otherwise.
    return message.buttons.testFlag(Button::Cancel) ? Button::Cancel : Button::No;
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString QtFileDialogs::openFile(QWidget* parent, const OpenFileRequest& request) {
    QFileDialog dialog(parent, request.caption, request.dir, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The static getOpenFileName has no parameter for a default suffix, hence the dialog set up by
    // hand.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty name if the list is empty, where an index would be out of range.
    return dialog.selectedFiles().value(0);
}

int EventLoopModal::exec(QWidget& window) {
    // A QDialog has its own modal loop and result code. Any other window goes through the loop
    // below and returns 0.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    // The window may be deleted while the loop runs; the pointer then turns null and the restoring
    // step is skipped.
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality previous = window.windowModality();
    // Set before show, because a change of modality has no effect on a visible window.
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    // A window destroyed while visible may send no Hide event to the watcher, so its destruction
    // ends the loop too.
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(previous);
    }
    return 0;
}

bool PrintDialogChooser::choose(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // For a document of 12 pages the user can pick a range within 1 to 12.
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopOpener::open(const QString& fileName) {
    // fromLocalFile keeps characters such as # part of the file name instead of reading them as
    // URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

namespace {

class ProgressDialog : public Progress {
public:
    // At least one step is used, since a range of 0 to 0 would turn the bar into a busy indicator.
    ProgressDialog(QWidget* parent, const QString& text, int steps)
        : m_dialog(text, QCoreApplication::translate("host::Services", "Cancelar"), 0,
                   std::max(steps, 1), parent) {
        m_dialog.setObjectName(QStringLiteral("ProgressDialog"));
        m_dialog.setWindowModality(Qt::WindowModal);
        // Without a minimum duration the dialog appears at once instead of after Qt's usual delay.
        m_dialog.setMinimumDuration(0);
        m_dialog.setValue(0);
    }
    bool advance(int done) override {
        // Capped at the maximum: with 10 steps, 12 counts as 10. Reaching it also resets and hides
        // the dialog under Qt's defaults.
        m_dialog.setValue(std::min(done, m_dialog.maximum()));
        // Lets a click on the cancel button arrive. The work is not stopped from here; the caller
        // has to end it when advance returns false.
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::unique_ptr<Progress> DialogProgress::start(QWidget* parent, const QString& text, int steps) {
    return std::make_unique<ProgressDialog>(parent, text, steps);
}

} // namespace host
