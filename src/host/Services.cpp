/*
 * Holds the registry through which the module reaches its user-facing services, and the
 * convenience calls built on their virtual methods. Each message helper fills a Message and passes
 * it to show(), so replacing that one method redirects them all. Setters take ownership and,
 * except for the review step, put a default in place of null, which lets the accessors dereference
 * without a check.
 */
#include "host/Services.h"

#include "host/WidgetServices.h"

#include <QCoreApplication>

namespace host {

void MessageService::warning(const QString& text) {
    // Buttons left out here take the OK defaults of Message.
    show({Icon::Warning, QCoreApplication::translate("host::Services", "Aviso"), text});
}

void MessageService::error(const QString& text) {
    show({Icon::Error, QCoreApplication::translate("host::Services", "Erro"), text});
}

void MessageService::information(const QString& text) {
    show({Icon::Information, QCoreApplication::translate("host::Services", "Informação"), text});
}

Button MessageService::confirm(const QString& text, Buttons buttons, Button defaultButton) {
    return show({Icon::Question, QCoreApplication::translate("host::Services", "Confirmação"), text,
                 buttons, defaultButton});
}

Button MessageService::attention(const QString& text, Icon icon, Buttons buttons,
                                 Button defaultButton) {
    return show({icon, QCoreApplication::translate("host::Services", "Atenção"), text, buttons,
                 defaultButton});
}

QString FileDialogs::openFile(QWidget* parent, const OpenFileRequest& request) {
    // The plain dialog has no place for selectedFilter and defaultSuffix, so both are dropped; an
    // implementation that honours them must override this method.
    return openFileName(parent, request.caption, request.dir, request.filter);
}

std::unique_ptr<FilterDialog> FilterDialogs::create(QWidget&) {
    return nullptr;
}

Services::Services() {
    // Fills every slot that must not be null before an accessor can be called.
    reset();
}

Services::~Services() = default;

void Services::setMessages(std::unique_ptr<MessageService> service) {
    // The previous service is destroyed here, so a reference obtained earlier from messages()
    // dangles; the same holds for the other setters.
    m_messages = service ? std::move(service) : std::make_unique<BoxMessages>();
}

void Services::setClock(std::unique_ptr<Clock> service) {
    m_clock = service ? std::move(service) : std::make_unique<SystemClock>();
}

void Services::setFiles(std::unique_ptr<FileDialogs> service) {
    m_files = service ? std::move(service) : std::make_unique<QtFileDialogs>();
}

void Services::setModal(std::unique_ptr<ModalRunner> service) {
    m_modal = service ? std::move(service) : std::make_unique<EventLoopModal>();
}

void Services::setReviewStep(std::unique_ptr<ReviewStep> service) {
    // Null is stored as it is, because callers read it as a choice of its own.
    m_reviewStep = std::move(service);
}

void Services::setPrinters(std::unique_ptr<PrinterChooser> service) {
    m_printers = service ? std::move(service) : std::make_unique<PrintDialogChooser>();
}

void Services::setDocuments(std::unique_ptr<DocumentOpener> service) {
    m_documents = service ? std::move(service) : std::make_unique<DesktopOpener>();
}

void Services::setFilters(std::unique_ptr<FilterDialogs> service) {
    m_filters = service ? std::move(service) : std::make_unique<FilterDialogs>();
}

void Services::setProgress(std::unique_ptr<ProgressService> service) {
    m_progress = service ? std::move(service) : std::make_unique<DialogProgress>();
}

void Services::reset() {
    setMessages(nullptr);
    setClock(nullptr);
    setFiles(nullptr);
    setModal(nullptr);
    setReviewStep(nullptr);
    setPrinters(nullptr);
    setDocuments(nullptr);
    setFilters(nullptr);
    setProgress(nullptr);
}

Services& services() {
    // Built on the first call and kept until the program exits.
    static Services registry;
    return registry;
}

} // namespace host
