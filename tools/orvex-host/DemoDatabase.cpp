#include "DemoDatabase.h"

#include "HostError.h"
#include "Text.h"

#include "hostdb/DemoDay.h"
#include "hostdb/HostDatabase.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace orvexhost {

QSqlDatabase openDemoDatabase(const hostdb::ConnectionSpec& spec, const QString& connectionName,
                              bool reset, bool knownDemo) {
    if (spec.backend == hostdb::Backend::SQLite)
        QDir().mkpath(QFileInfo(spec.path).absolutePath()); // the demo's folder, at first run
    QSqlDatabase db = hostdb::open(spec, connectionName, QString(), hostdb::OpenMode::AllowEmpty);
    const QDate today = QDate::currentDate();
    if (hostdb::hasSchema(db)) {
        const std::optional<QDate> day = hostdb::demoDay(db);
        if (!day && !knownDemo) {
            if (reset)
                throw HostError(tr("%1 não é um banco de demonstração: nada foi apagado.")
                                    .arg(spec.describe()));
            return db;
        }
        if (!reset && day && *day >= today)
            return db;
        report(reset
                   ? tr("apagando o banco de demonstração para recomeçar.")
                   : tr("o banco de demonstração era de %1; refazendo-o com as datas de hoje.")
                         .arg(day ? day->toString(QStringLiteral("dd/MM/yyyy")) : tr("outro dia")));
        hostdb::dropSchema(db);
    }
    report(tr("criando o banco de demonstração em %1").arg(spec.describe()));
    hostdb::create(db, true, today);
    return db;
}

} // namespace orvexhost
