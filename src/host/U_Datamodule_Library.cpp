/*
 * Sets up the module's database object, language dispatcher and toolkit localizer, and prepares
 * each database session after a connect. Qt's own texts come from one of two sources: the
 * localizer when its file gave a usable language, otherwise a translation that follows the
 * dispatcher's signal. A first connect enters the role and then shares the session setup with a
 * reconnect.
 */
#include "host/U_Datamodule_Library.h"

#include "db/Query.h"
#include "db/SessionRole.h"
#include "host/QtTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace host {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Runs a select for its effect on the session; the result row is never read. An empty param means
// the statement has none to bind.
void run(db::Database& database, const QString& sql, const QString& param = {},
         const QVariant& value = {}) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
    if (!param.isEmpty())
        query.setParam(param, value);
    query.open();
    query.close();
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new db::Database(QStringLiteral("Data_Base"), this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setParams({QStringLiteral("DEFAULT COMPANY=1")});
    Database1->afterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    Database1->afterReconnect = [this](db::Database& database) {
        Database1AfterReconnect(database);
    };
    siLangDispatcher_Main = new LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    cxLocalizer = new ToolkitLocalizer(this);
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));
    connect(siLangDispatcher_Main, &LanguageDispatcher::languageChanged, this,
            &TDataModule_Library::followLanguage);
    // Comes last because it uses the localizer and the dispatcher created above.
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // Another instance may hold the global pointer by now; only its own entry is cleared.
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

QString TDataModule_Library::localizerPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate() {
    const QString path = localizerPath();
    if (QFileInfo::exists(path) && cxLocalizer->loadFromFile(path)) {
        // Position 1 is the second section; a file with a single section is clamped to position 0.
        cxLocalizer->setLanguageIndex(1);
        cxLocalizer->setActive(true);
    }
    // The dispatcher emits nothing for its initial language, so the first installation is made
    // directly.
    followLanguage(siLangDispatcher_Main->activeLanguage());
}

void TDataModule_Library::followLanguage(int language) {
    // Removes the previous language's texts first, so they do not linger when the new locale has
    // no translation.
    m_qtTexts.reset();
    if (!cxLocalizer->isActive())
        m_qtTexts = installQtTranslation(localeOfLanguage(language));
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    // The role is entered before the session functions run.
    db::enterRole(database, QStringLiteral("orvex_user"));
    Database1AfterReconnect(database);
}

void TDataModule_Library::Database1AfterReconnect(db::Database& database) {
    run(database, QStringLiteral("select set_nls_parameters() from dual"));
    bool ok = false;
    double company = database.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    // A missing, blank or non-numeric parameter fails the conversion and selects company 1; " 2 "
    // is trimmed and gives 2.
    if (!ok)
        company = 1;
    run(database, QStringLiteral("select set_empresa(:empresa) from dual"),
        QStringLiteral("empresa"), company);
}

} // namespace host
