#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "module/Library.h"

#include <QTest>

// The library's start-up creates the four shared lookups; LibExit frees
// all but the report lookup, which lives until unload.
class TstLookupStartUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpCreatesTheSharedLookups() {
        library::load();
        QVERIFY(framework::F_PesquisaGlobal && framework::F_PesquisaGlobal2 &&
                framework::F_PesquisaGlobal5 && framework::F_PesquisaGlobal5Report);
        QCOMPARE(framework::F_PesquisaGlobal5->objectName(), QStringLiteral("F_PesquisaGlobal5"));
        library::libExit();
        QVERIFY(!framework::F_PesquisaGlobal && !framework::F_PesquisaGlobal2 &&
                !framework::F_PesquisaGlobal5 && framework::F_PesquisaGlobal5Report);
        library::unload();
        QVERIFY(!framework::F_PesquisaGlobal5Report);
    }
};

QTEST_MAIN(TstLookupStartUp)
#include "tst_lookupstartup.moc"
