#pragma once

// A window's test on the demo database of the backend of
// ORVEX_TEST_BACKEND, as a clerk of company 1 meets it: the module's
// connection bound, the replaceable services faked and the shared lookup
// dialog a test instance. Opened in init() through ORVEX_OPEN_WINDOW_DB,
// closed in cleanup() by tearDown().

#include "FakeServices.h"
#include "TestHostDatabase.h"

#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

class WindowFixture {
public:
    std::unique_ptr<TestHostDatabase> host;
    std::unique_ptr<db::Database> dataBase;
    std::unique_ptr<host::FakeServices> fakes;
    std::unique_ptr<framework::TF_PesquisaGlobal5> lookup;

    void tearDown() {
        framework::F_PesquisaGlobal5 = nullptr;
        lookup.reset();
        fakes.reset();
        dataBase.reset();
        host.reset();
    }

    QDate today() const { return host->today(); }

    // Runs a statement on the host's connection; false, with a warning
    // naming it, when it fails.
    bool exec(const QString& sql) {
        QSqlQuery q(host->database());
        if (q.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }

    // The texts of the message boxes shown so far.
    QStringList messages() const {
        QStringList texts;
        for (const host::Message& m : fakes->messages.shown)
            texts.append(m.text);
        return texts;
    }

    // The status of the account's statement of that day.
    QString situacao(int conta, const QDate& dia) {
        QSqlQuery q(host->database());
        q.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = ? and data_movimento = ?"));
        q.addBindValue(conta);
        q.addBindValue(dia);
        if (!q.exec())
            return q.lastError().text();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

#define ORVEX_OPEN_WINDOW_DB(f)                                                                    \
    do {                                                                                           \
        (f).host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);            \
        ORVEX_CREATE_HOST_DB(*(f).host);                                                           \
        (f).dataBase = (f).host->bindDataBase();                                                   \
        QVERIFY((f).exec(QStringLiteral("select set_empresa(1) from dual")));                      \
        (f).fakes = std::make_unique<host::FakeServices>();                                        \
        (f).lookup = std::make_unique<framework::TF_PesquisaGlobal5>();                            \
        framework::F_PesquisaGlobal5 = (f).lookup.get();                                           \
    } while (false)
