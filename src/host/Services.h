#pragma once

#include <QDateTime>
#include <QFlags>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace db {
class Query;
}

namespace importreview {
struct ReviewRequest;
}

namespace host {

// Message boxes, the clock, file dialogs, modal display, the printer dialog,
// opening documents and the filter builder go through these small services,
// reached through one registry (services()) that tests replace with fakes,
// so that no test ever waits on a modal dialog.

enum class Icon { Warning, Error, Information, Question };

enum class Button { None = 0x0, Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

struct Message {
    Icon icon = Icon::Information;
    QString caption;
    QString text;
    Buttons buttons = Button::Ok;
    Button defaultButton = Button::Ok;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box modally and returns the button chosen (Cancel or No
    // when the box is closed otherwise, whichever it offers).
    virtual Button show(const Message& message) = 0;

    // One OK button: warning for missing data, error for invalid input,
    // information for notices.
    void warning(const QString& text);
    void error(const QString& text);
    void information(const QString& text);
    // A confirmation question.
    Button confirm(const QString& text, Buttons buttons = Button::Yes | Button::No,
                   Button defaultButton = Button::Yes);
    // The box captioned "Atenção".
    Button attention(const QString& text, Icon icon = Icon::Warning, Buttons buttons = Button::Ok,
                     Button defaultButton = Button::Ok);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // the local computer's date and time
};

// An open-file dialog prepared for one kind of file.
struct OpenFileRequest {
    QString caption;
    QString dir;
    QString filter;         // Qt syntax, entries separated by ";;"
    QString selectedFilter; // the entry shown first; the first entry when empty
    QString defaultSuffix;  // added to a name typed without a suffix
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    // By default the plain dialog with the request's caption, folder and
    // filter.
    virtual QString openFile(QWidget* parent, const OpenFileRequest& request);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
};

// Runs a window modally: a QDialog through exec(), any other window until it
// is hidden. Returns the dialog's result (0 for plain windows).
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int exec(QWidget& window) = 0;
};

// The review of a staged import before it is written.
class ReviewStep {
public:
    virtual ~ReviewStep() = default;
    // True when the import was written.
    virtual bool review(QWidget* parent, const importreview::ReviewRequest& request) = 0;
};

// Asks the user for a printer and the pages to print (1 to pageCount);
// false when cancelled.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual bool choose(QPrinter& printer, int pageCount, QWidget* parent) = 0;
};

// Hands a local file to the desktop's program for its kind; false when no
// program could be started.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QString& fileName) = 0;
};

// What a list window needs of the filter builder: its criteria query and a
// run over the list's main query that tells whether it ended with OK.
class FilterDialog {
public:
    virtual ~FilterDialog() = default;
    virtual db::Query& criteria() = 0;
    virtual bool Filtro(db::Query& mainTable) = 0;
};

// The filter builder of a list window. The builder itself is a framework
// window, which the list creates when this gives none, as the real service
// does.
class FilterDialogs {
public:
    virtual ~FilterDialogs() = default;
    virtual std::unique_ptr<FilterDialog> create(QWidget& owner);
};

// A long task's progress with a cancel button; the task asks it before
// each step whether to go on.
class Progress {
public:
    virtual ~Progress() = default;
    // Steps done so far; lets the user's clicks through. False once the
    // user cancelled.
    virtual bool advance(int done) = 0;
};

class ProgressService {
public:
    virtual ~ProgressService() = default;
    // Shows the dialog for a task of `steps` steps until the result is freed.
    virtual std::unique_ptr<Progress> start(QWidget* parent, const QString& text, int steps) = 0;
};

class Services {
public:
    Services();
    ~Services();

    MessageService& messages() { return *m_messages; }
    Clock& clock() { return *m_clock; }
    FileDialogs& files() { return *m_files; }
    ModalRunner& modal() { return *m_modal; }
    // Null while the import's own review window serves.
    ReviewStep* reviewStep() { return m_reviewStep.get(); }
    PrinterChooser& printers() { return *m_printers; }
    DocumentOpener& documents() { return *m_documents; }
    FilterDialogs& filters() { return *m_filters; }
    ProgressService& progress() { return *m_progress; }

    // A null pointer puts the real implementation back.
    void setMessages(std::unique_ptr<MessageService> service);
    void setClock(std::unique_ptr<Clock> service);
    void setFiles(std::unique_ptr<FileDialogs> service);
    void setModal(std::unique_ptr<ModalRunner> service);
    void setReviewStep(std::unique_ptr<ReviewStep> service);
    void setPrinters(std::unique_ptr<PrinterChooser> service);
    void setDocuments(std::unique_ptr<DocumentOpener> service);
    void setFilters(std::unique_ptr<FilterDialogs> service);
    void setProgress(std::unique_ptr<ProgressService> service);
    void reset(); // all real implementations

private:
    std::unique_ptr<MessageService> m_messages;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<FileDialogs> m_files;
    std::unique_ptr<ModalRunner> m_modal;
    std::unique_ptr<ReviewStep> m_reviewStep;
    std::unique_ptr<PrinterChooser> m_printers;
    std::unique_ptr<DocumentOpener> m_documents;
    std::unique_ptr<FilterDialogs> m_filters;
    std::unique_ptr<ProgressService> m_progress;
};

// The module's registry of services.
Services& services();

} // namespace host
