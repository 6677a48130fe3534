/*
 * The fakes answer host service calls from queued answers, test hooks or fixed defaults, and
 * several of them note the request first so that a test can check it later. The FakeServices
 * constructor creates them, hands their ownership to services() and keeps references, through
 * which a test sets the answers and reads the records. The destructor resets the registry, so what
 * was recorded has to be read before the scope ends.
 */
#include "FakeServices.h"

#include <QPrinter>
#include <QWidget>

namespace host {

namespace {

// Base is deduced from the setter, so a fake can only be installed where its interface fits. The
// reference is taken before the move because the local pointer is null afterwards; the object
// itself stays where it is.
template <class Fake, class Base> Fake& install(void (Services::*set)(std::unique_ptr<Base>)) {
    auto fake = std::make_unique<Fake>();
    Fake& ref = *fake;
    (services().*set)(std::move(fake));
    return ref;
}

} // namespace

Button FakeMessages::show(const Message& message) {
    shown.append(message);
    return answers.isEmpty() ? message.defaultButton : answers.takeFirst();
}

QDateTime FakeClock::now() const {
    return time.isValid() ? time : QDateTime::currentDateTime();
}

QString FakeFiles::openFileName(QWidget*, const QString& caption, const QString&, const QString&) {
    captions.append(caption);
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString FakeFiles::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter) {
    // Open and save dialogs share one answer queue and one caption list, so a test that uses both
    // must queue its answers in the order of the calls.
    return openFileName(parent, caption, dir, filter);
}

QString FakeFiles::openFile(QWidget* parent, const OpenFileRequest& request) {
    requests.append(request);
    return openFileName(parent, request.caption, request.dir, request.filter);
}

int FakeModal::exec(QWidget& window) {
    const QString name = window.objectName();
    shown.append(name.isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : name);
    return onExec ? onExec(window) : 1;
}

bool FakeReviewStep::review(QWidget* parent, const importreview::ReviewRequest& request) {
    ++asked;
    return onReview ? onReview(parent, request) : false;
}

bool FakePrinters::choose(QPrinter& printer, int pageCount, QWidget*) {
    pageCounts.append(pageCount);
    if (onChoose)
        return onChoose(printer, pageCount);
    if (pdf.isEmpty())
        return false;
    // Setting the format explicitly gives a PDF even when the file name has no .pdf suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
}

bool FakeDocuments::open(const QString& fileName) {
    opened.append(fileName);
    return opens;
}

std::unique_ptr<FilterDialog> FakeFilters::create(QWidget& owner) {
    return onCreate ? onCreate(owner) : nullptr;
}

namespace {

class RecordedProgress : public Progress {
public:
    explicit RecordedProgress(FakeProgress& owner) : m_owner(owner) {}
    bool advance(int done) override {
        m_owner.advances.append(done);
        // With cancelAt 3, advance(1) and advance(2) return true and advance(3) returns false; a
        // negative value lets the work run to its end.
        return m_owner.cancelAt < 0 || done < m_owner.cancelAt;
    }

private:
    FakeProgress& m_owner;
};

} // namespace

std::unique_ptr<Progress> FakeProgress::start(QWidget*, const QString& text, int count) {
    texts.append(text);
    steps.append(count);
    // The steps are stored in the FakeProgress, so they outlive the returned object, and several
    // dialogs in turn append to the same list.
    return std::make_unique<RecordedProgress>(*this);
}

// The fakes are owned by the registry; the references stay valid until the
// destructor puts the real services back.
FakeServices::FakeServices()
    : messages(install<FakeMessages>(&Services::setMessages)),
      clock(install<FakeClock>(&Services::setClock)),
      files(install<FakeFiles>(&Services::setFiles)),
      modal(install<FakeModal>(&Services::setModal)),
      review(install<FakeReviewStep>(&Services::setReviewStep)),

      printers(install<FakePrinters>(&Services::setPrinters)),
      documents(install<FakeDocuments>(&Services::setDocuments)),
      filters(install<FakeFilters>(&Services::setFilters)),

      progress(install<FakeProgress>(&Services::setProgress)) {}

FakeServices::~FakeServices() {
    services().reset();
}

} // namespace host
