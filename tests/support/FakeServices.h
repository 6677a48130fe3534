#pragma once

#include "host/Services.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace host {

// Services that record and answer instead of waiting for a user. Tests of
// every folder install them with a FakeServices scope.

class FakeMessages : public MessageService {
public:
    Button show(const Message& message) override;

    QList<Message> shown;
    QList<Button> answers; // consumed in order; the box's default when empty
};

class FakeClock : public Clock {
public:
    QDateTime now() const override;

    QDateTime time; // the real time while invalid
};

class FakeFiles : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString openFile(QWidget* parent, const OpenFileRequest& request) override;

    QList<OpenFileRequest> requests; // of openFile, in order
    QStringList captions;
    QStringList answers; // consumed in order; empty (cancelled) when none is left
};

class FakeModal : public ModalRunner {
public:
    int exec(QWidget& window) override;

    QStringList shown; // objectName (or class name) of each window run
    // Acts in place of the user while the window would be modal; the
    // default answers 1 (accepted) without touching the window.
    std::function<int(QWidget&)> onExec;
};

class FakeReviewStep : public ReviewStep {
public:
    bool review(QWidget* parent, const importreview::ReviewRequest& request) override;

    int asked = 0;
    // Acts in place of the clerk in the review; the default leaves it
    // without writing.
    std::function<bool(QWidget*, const importreview::ReviewRequest&)> onReview;
};

// Cancels unless told otherwise: with pdf set, prints to that file and
// accepts; onChoose, when set, decides instead.
class FakePrinters : public PrinterChooser {
public:
    bool choose(QPrinter& printer, int pageCount, QWidget* parent) override;

    QList<int> pageCounts; // of each request, in order
    QString pdf;
    std::function<bool(QPrinter&, int pageCount)> onChoose;
};

// Records the files it is asked to open instead of starting a program.
class FakeDocuments : public DocumentOpener {
public:
    bool open(const QString& fileName) override;

    QStringList opened;
    bool opens = true; // the answer: a program could be started
};

// onCreate gives the list window its filter; the real builder when unset.
class FakeFilters : public FilterDialogs {
public:
    std::unique_ptr<FilterDialog> create(QWidget& owner) override;

    std::function<std::unique_ptr<FilterDialog>(QWidget& owner)> onCreate;
};

class FakeProgress : public ProgressService {
public:
    std::unique_ptr<Progress> start(QWidget* parent, const QString& text, int steps) override;

    QStringList texts;   // of each dialog shown
    QList<int> steps;    // of each dialog, as announced
    QList<int> advances; // every step reported, in order
    int cancelAt = -1;   // the user cancels when this many steps are done
};

// Installs fresh fakes into services() for its lifetime and puts the real
// services back afterwards.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessages& messages;
    FakeClock& clock;
    FakeFiles& files;
    FakeModal& modal;
    FakeReviewStep& review;
    FakePrinters& printers;
    FakeDocuments& documents;
    FakeFilters& filters;
    FakeProgress& progress;
};

} // namespace host
