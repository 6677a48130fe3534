// Stages a sample into account 2 and writes it, reporting on stdout where
// the write is, so that a test can kill it with SIGKILL at a known point:
//   importcrash_helper SPEC SAMPLE STOP
// SPEC as hostdb::parse reads it; STOP the number of write statements
// after which it waits to be killed (-1: never). Lines: "staged", then
// "at N" per step, then "done N" with the entries written.

#include "ImportFixture.h"

#include "hostdb/HostDatabase.h"
#include "import/core/ImportCommit.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: importcrash_helper SPEC SAMPLE STOP\n", stderr);
        return 2;
    }
    const int stopAt = args[3].toInt();
    QByteArray connectionName("importcrash");
    try {
        hostdb::open(hostdb::parse(args[1]), QString::fromLatin1(connectionName),
                     QStringLiteral("ORVEX"));
        db::Database database(QStringLiteral("Data_Base"));
        database.bindHandle(connectionName.data());
        importfixture::stage(database, args[2]);
        say("staged");
        const importcore::CommitOutcome outcome =
            importcore::gravaExtratos(database, importfixture::sampleBytes(args[2]), [&](int step) {
                say("at " + QByteArray::number(step));
                while (step == stopAt)
                    QThread::sleep(1);
            });
        if (outcome.stop != importcore::CommitOutcome::Stop::None) {
            say("refused " + outcome.message.toUtf8());
            return 1;
        }
        say("done " + QByteArray::number(outcome.entries));
    } catch (const std::exception& e) {
        say(QByteArray("error ") + e.what());
        return 1;
    }
    return 0;
}
