#include "host/Guard.h"

#include "host/Errors.h"
#include "host/Services.h"

#include <QCoreApplication>

namespace host {

namespace {

ExceptionHandler& installedHandler() {
    static ExceptionHandler handler;
    return handler;
}

void showRaw(const std::exception& e) {
    services().messages().error(wordingOf(e));
}

// The handler itself may fail (the error window's database calls, a
// lost connection): then the raw text of that failure is shown.
void dispatch(QObject* sender, const std::exception& e) {
    try {
        if (installedHandler())
            installedHandler()(sender, e);
        else
            showRaw(e);
    } catch (const Abort&) {
    } catch (const std::exception& second) {
        showRaw(second);
    } catch (...) {
        showRaw(Error(QCoreApplication::translate("host::Guard", "Erro desconhecido")));
    }
}

} // namespace

void setExceptionHandler(ExceptionHandler handler) {
    installedHandler() = std::move(handler);
}

void handleCurrentException(QObject* sender) {
    try {
        throw;
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        dispatch(sender, e);
    } catch (...) {
        dispatch(sender, Error(QCoreApplication::translate("host::Guard", "Erro desconhecido")));
    }
}

} // namespace host
