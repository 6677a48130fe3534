#include "import/core/StatementSource.h"

#include "import/core/StatementFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace importcore;

// Files that are no statement are refused with a message before anything
// is read from them.
class tst_StatementSource : public QObject {
    Q_OBJECT

private slots:
    void refusals();
    void notARegularFile();
    void readsTheBytes();
};

namespace {

QString refusal(const QString& path) {
    try {
        readStatementFile(path);
    } catch (const ReadError& e) {
        return e.message();
    }
    return {};
}

} // namespace

void tst_StatementSource::refusals() {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("vazio.ret"));
    QFile(empty).open(QIODevice::WriteOnly);
    QCOMPARE(refusal(empty), QStringLiteral("O arquivo está vazio!"));
    QCOMPARE(refusal(dir.path()),
             QStringLiteral("O caminho informado é uma pasta, não um arquivo!"));
    QCOMPARE(refusal(dir.filePath(QStringLiteral("nada.ret"))),
             QStringLiteral("Arquivo Inexistente !"));

    const QString big = dir.filePath(QStringLiteral("grande.ret"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(MaxStatementFileBytes + 1)); // sparse: costs no disk
    }
    QCOMPARE(refusal(big),
             QStringLiteral("O arquivo é grande demais para ser importado (limite de 64 MB)!"));

    const QString locked = dir.filePath(QStringLiteral("bloqueado.ret"));
    {
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile(locked).open(QIODevice::ReadOnly))
        QSKIP("this user reads any file");
    QVERIFY(refusal(locked).startsWith(QStringLiteral("Não foi possível ler o arquivo: ")));
}

// A pipe would wait in open for a writer, a device never end: both are
// refused at once, without being opened.
void tst_StatementSource::notARegularFile() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("f.ret"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the pipe be opened after all, a writer comes and goes after a
    // while, so that the test fails instead of hanging; the writer is
    // joined on any way out.
    std::atomic<bool> answered{false};
    std::jthread writer([&] {
        for (int i = 0; i < 30 && !answered; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    QElapsedTimer timer;
    timer.start();
    const QString message = refusal(fifo);
    answered = true;
    writer.join();
    const QString expected = QStringLiteral(
        "O caminho informado não é um arquivo comum (pipe, dispositivo ou soquete)!");
    QCOMPARE(message, expected);
    QVERIFY2(timer.elapsed() < 2000, "the pipe was opened");
    QCOMPARE(refusal(QStringLiteral("/dev/zero")), expected);
    QCOMPARE(refusal(QStringLiteral("/dev/null")), expected);
}

void tst_StatementSource::readsTheBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("extrato.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc\r\n");
    file.close();
    QCOMPARE(readStatementFile(path), QByteArray("abc\r\n"));
}

QTEST_GUILESS_MAIN(tst_StatementSource)
#include "tst_statementsource.moc"
