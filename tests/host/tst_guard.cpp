/*
 * Checks what happens to an exception thrown inside host::runGuarded or a slot wrapped by
 * host::guarded. An Abort vanishes silently; other errors go to the installed handler or, when
 * there is none, to a message box. The fake services record those boxes, so each test can tell
 * which way an error went.
 */
#include "FakeServices.h"

#include "db/DatabaseError.h"
#include "host/Errors.h"
#include "host/Guard.h"

#include <QLineEdit>
#include <QTest>

class TstGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The handler outlives the test that sets it, and the lambdas capture local variables by
    // reference, so it must be removed after each test.
    void cleanup() { host::setExceptionHandler({}); }

    void abortIsSilent() {
        host::FakeServices fakes;
        bool handled = false;
        // Abort is tried first with no handler and then with one, since both paths must stay
        // silent.
        host::runGuarded(this, [] { throw host::Abort(); });
        host::setExceptionHandler([&](QObject*, const std::exception&) { handled = true; });
        host::runGuarded(this, [] { throw host::Abort(); });
        QVERIFY(!handled);
        QVERIFY(fakes.messages.shown.isEmpty());
    }

    void withoutHandlerTheRawMessageIsShown_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("module") << 0 << QStringLiteral("Tipo de dado inválido!");
        QTest::newRow("database") << 1 << QStringLiteral("ORA-00001: violação");
        QTest::newRow("standard") << 2 << QStringLiteral("falhou ção");
    }
    void withoutHandlerTheRawMessageIsShown() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        host::FakeServices fakes;
        host::runGuarded(this, [&] {
            if (kind == 0)
                throw host::Error(text);
            if (kind == 1)
                throw db::DatabaseError(text, QStringLiteral("select 1"));
            // The text goes through UTF-8 bytes here, so its accented letters show whether the
            // message is decoded properly on the way back.
            throw std::runtime_error(text.toStdString());
        });
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, text);
        QCOMPARE(fakes.messages.shown[0].icon, host::Icon::Error);
    }

    void installedHandlerGetsSenderAndError() {
        host::FakeServices fakes;
        QObject* seenSender = nullptr;
        QString seenText;
        host::setExceptionHandler([&](QObject* sender, const std::exception& e) {
            seenSender = sender;
            seenText = host::messageOf(e);
        });
        host::runGuarded(this, [] { throw host::Error(QStringLiteral("x")); });
        // The sender is the object given to runGuarded, passed on unchanged.
        QCOMPARE(seenSender, this);
        QCOMPARE(seenText, QStringLiteral("x"));
        QVERIFY(fakes.messages.shown.isEmpty());
    }

    // The handler's own failure must not escape into the event loop.
    void failingHandlerShowsItsOwnFailure() {
        host::FakeServices fakes;
        host::setExceptionHandler([](QObject*, const std::exception&) {
            throw db::DatabaseError(QStringLiteral("conexão perdida"));
        });
        host::runGuarded(this, [] { throw host::Error(QStringLiteral("primeiro")); });
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("conexão perdida"));

        host::setExceptionHandler([](QObject*, const std::exception&) { throw host::Abort(); });
        host::runGuarded(this, [] { throw host::Error(QStringLiteral("segundo")); });
        // The count is still 1 from the first half: an Abort thrown by the handler adds no
        // message.
        QCOMPARE(fakes.messages.shown.size(), 1);
    }

    void guardedSlotReceivesArgumentsAndContainsErrors() {
        host::FakeServices fakes;
        QLineEdit edit;
        QString received;
        // The slot runs directly inside setText, so the results can be checked right after it. The
        // argument arrives before the throw, and the error must not travel back through Qt's
        // signal code.
        connect(&edit, &QLineEdit::textChanged, this, host::guarded(this, [&](const QString& t) {
            received = t;
            throw host::Error(QStringLiteral("inválido: ") + t);
        }));
        edit.setText(QStringLiteral("abc"));
        QCOMPARE(received, QStringLiteral("abc"));
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("inválido: abc"));
    }
};

QTEST_MAIN(TstGuard)
#include "tst_guard.moc"
