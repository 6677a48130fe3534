#include "Module.h"
#include "Text.h"

#include "HostError.h"

#include <QByteArray>
#include <QFile>

#include <dlfcn.h>

namespace orvexhost {

namespace {

QString lastLoaderError() {
    const char* text = dlerror();
    return text != nullptr ? QString::fromLocal8Bit(text) : tr("erro desconhecido");
}

} // namespace

Module::Module(const QString& path) {
    if (!QFile::exists(path))
        throw HostError(tr("Não foi possível carregar o módulo: %1 não existe.").arg(path));
    m_library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_library == nullptr) {
        throw HostError(
            tr("Não foi possível carregar o módulo %1: %2").arg(path, lastLoaderError()));
    }
    const auto resolve = [&](const char* name) {
        void* symbol = dlsym(m_library, name);
        if (symbol == nullptr) {
            const QString message = tr("Não foi possível carregar o módulo %1: falta a função %2.")
                                        .arg(path, QString::fromLatin1(name));
            dlclose(m_library);
            m_library = nullptr;
            throw HostError(message);
        }
        return symbol;
    };
    m_dbSync = reinterpret_cast<DBSyncFn>(resolve("DBSync"));
    m_show = reinterpret_cast<ShowFn>(resolve("Ex_F_ConciliacaoBancaria"));
    m_showExtrato = reinterpret_cast<ShowFn>(resolve("Ex_F_ExtratoBancario"));
    m_showRegras = reinterpret_cast<ShowFn>(resolve("Ex_F_RegrasHistorico"));
    m_showPainel = reinterpret_cast<ShowFn>(resolve("Ex_F_PainelConciliacao"));
    m_showTaxas = reinterpret_cast<ShowFn>(resolve("Ex_F_TaxasCartao"));
    m_libExit = reinterpret_cast<LibExitFn>(resolve("LibExit"));
}

Module::~Module() {
    libExit();
    dlclose(m_library);
}

void Module::dbSync(const QByteArray& connectionName) {
    // The module only reads the name; constData() stays NUL-terminated.
    m_dbSync(nullptr, const_cast<char*>(connectionName.constData()), nullptr);
}

void Module::showConciliacao(bool modal) {
    m_show(nullptr, modal ? 1 : 0);
}

void Module::showExtrato(bool modal) {
    m_showExtrato(nullptr, modal ? 1 : 0);
}

void Module::showRegras(bool modal) {
    m_showRegras(nullptr, modal ? 1 : 0);
}

void Module::showPainel(bool modal) {
    m_showPainel(nullptr, modal ? 1 : 0);
}

void Module::showTaxas(bool modal) {
    m_showTaxas(nullptr, modal ? 1 : 0);
}

void Module::libExit() {
    if (m_exited)
        return;
    m_exited = true;
    m_libExit();
}

} // namespace orvexhost
