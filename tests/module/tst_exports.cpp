#include <QFile>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <dlfcn.h>

// Only the host's three entry points leave libconciliacao.so.
class tst_Exports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheEntryPointsAreExported();
    void loadsAndUnloadsWithoutDatabase();
    void carriesNoHostDatabase();
};

void tst_Exports::onlyTheEntryPointsAreExported() {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(ORVEX_MODULE_PATH)});
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);

    QSet<QString> symbols;
    const QStringList lines =
        QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3)
            symbols.insert(parts.at(2));
    }
    const QSet<QString> expected{QStringLiteral("DBSync"),
                                 QStringLiteral("Ex_F_ConciliacaoBancaria"),
                                 QStringLiteral("Ex_F_ExtratoBancario"),
                                 QStringLiteral("Ex_F_RegrasHistorico"),
                                 QStringLiteral("Ex_F_PainelConciliacao"),
                                 QStringLiteral("Ex_F_TaxasCartao"),
                                 QStringLiteral("LibExit")};
    QCOMPARE(symbols, expected);
}

// Loading runs the start-up (widgets only, no database); a host that exits
// without ever calling DBSync must still unload cleanly, and dlclose really
// unloads, so that a host can load the library afresh.
void tst_Exports::loadsAndUnloadsWithoutDatabase() {
    void* library = dlopen(ORVEX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library != nullptr, dlerror());
    for (const char* name :
         {"DBSync", "Ex_F_ConciliacaoBancaria", "Ex_F_ExtratoBancario", "Ex_F_RegrasHistorico",
          "Ex_F_PainelConciliacao", "Ex_F_TaxasCartao", "LibExit"})
        QVERIFY2(dlsym(library, name) != nullptr, name);
    auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
    libExit();
    QCOMPARE(dlclose(library), 0);
    QVERIFY(dlopen(ORVEX_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD) == nullptr);
}

// The host's database is the host's: none of its code, scripts or
// resources (named in UTF-16 by the resource compiler) end up in the module.
void tst_Exports::carriesNoHostDatabase() {
    QFile library(QStringLiteral(ORVEX_MODULE_PATH));
    QVERIFY2(library.open(QIODevice::ReadOnly), qPrintable(library.errorString()));
    const QByteArray bytes = library.readAll();
    const struct {
        const char* what;
        QByteArray bytes;
    } traces[] = {
        {"its resources' initialiser", QByteArrayLiteral("qInitResources_hostdb")},
        {"its routines' scripts", QByteArrayLiteral("aplica_agrupamentos")},
        {"its resources' folder", QByteArrayLiteral("h\0o\0s\0t\0d\0b")},
    };
    for (const auto& trace : traces)
        QVERIFY2(!bytes.contains(trace.bytes), trace.what);
}

QTEST_MAIN(tst_Exports)
#include "tst_exports.moc"
