/*
 * Declares the Qt Widgets implementations of the interfaces in Services.h. The classes hold no
 * fields, so nothing carries over from one call to the next.
 */
#pragma once

#include "host/Services.h"

namespace host {

// The real services on Qt Widgets.

class BoxMessages : public MessageService {
public:
    Button show(const Message& message) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    // Unlike the two calls above, takes a preselected filter and a default suffix; cancelling
    // gives an empty name.
    QString openFile(QWidget* parent, const OpenFileRequest& request) override;
};

class EventLoopModal : public ModalRunner {
public:
    // The dialog's result code, or 0 for a window that is not a QDialog.
    int exec(QWidget& window) override;
};

// The printer dialog with its page range.
class PrintDialogChooser : public PrinterChooser {
public:
    bool choose(QPrinter& printer, int pageCount, QWidget* parent) override;
};

class DesktopOpener : public DocumentOpener {
public:
    bool open(const QString& fileName) override;
};

class DialogProgress : public ProgressService {
public:
    // The returned object owns the dialog, so releasing it removes the dialog.
    std::unique_ptr<Progress> start(QWidget* parent, const QString& text, int steps) override;
};

} // namespace host
