#pragma once

#include <QString>

namespace orvexhost {

// The loaded module and its entry points. Loading resolves every
// entry point before anything else happens; destruction calls LibExit (once)
// and unloads the library.
class Module {
public:
    explicit Module(const QString& path); // throws HostError
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // handle: the NUL-terminated Qt connection name the module shares.
    void dbSync(const QByteArray& connectionName);
    void showConciliacao(bool modal);
    void showExtrato(bool modal);
    void showRegras(bool modal);
    void showPainel(bool modal);
    void showTaxas(bool modal);
    void libExit();

private:
    using DBSyncFn = void (*)(void*, void*, void*);
    using ShowFn = void (*)(void*, unsigned char);
    using LibExitFn = void (*)();

    void* m_library = nullptr;
    DBSyncFn m_dbSync = nullptr;
    ShowFn m_show = nullptr;
    ShowFn m_showExtrato = nullptr;
    ShowFn m_showRegras = nullptr;
    ShowFn m_showPainel = nullptr;
    ShowFn m_showTaxas = nullptr;
    LibExitFn m_libExit = nullptr;
    bool m_exited = false;
};

} // namespace orvexhost
