/*
 * Checks a numeric line edit by what its text, caret, value and signals are after each input.
 * Tests that need keys or focus build a Fixture, which shows a window with the edit and a second
 * field to move the focus to. Parsing and display are checked on a bare control that is never
 * shown. The locale is set before any text or value, because it decides how both are read and
 * written.
 */
#include "framework/controls/NumEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The control is typed into through real key events, in the Brazilian
// locale (comma decimals, point thousands) unless a row says otherwise.
class TstNumEdit : public QObject {
    Q_OBJECT

    struct Fixture {
        QWidget window;
        TNumEdit* edit;
        QLineEdit* other;
        Fixture() {
            auto* layout = new QVBoxLayout(&window);
            edit = new TNumEdit(&window);
            other = new QLineEdit(&window);
            layout->addWidget(edit);
            layout->addWidget(other);
            window.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
            edit->setLocale(window.locale());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The focus arrives through the event loop, so it is waited for; the text is then
            // cleared so that the expected texts consist only of typed keys.
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            edit->clear();
        }
        // Keys go straight to the edit and are handled before the call returns, so a test can
        // compare right afterwards.
        void type(const QString& keys) {
            for (const QChar c : keys)
                QTest::keyClicks(edit, QString(c));
        }
    };

private Q_SLOTS:
    void typingDecimals() {
        Fixture f;
        QSignalSpy beeps(f.edit, &TNumEdit::beeped);
        // Two decimals fit, so the 9 is refused with the single beep.
        f.type(QStringLiteral("1,579"));
        QCOMPARE(f.edit->text(), QStringLiteral("1,57"));
        QCOMPARE(beeps.count(), 1);
        // A digit typed inside full decimals replaces the last one.
        f.edit->setCursorPosition(2);
        // With the caret behind the comma, the 3 goes in before the 5 and the 7 drops off: 1,57
        // becomes 1,35.
        f.type(QStringLiteral("3"));
        QCOMPARE(f.edit->text(), QStringLiteral("1,35"));
        QCOMPARE(f.edit->Value(), 1.35);
    }

    void pointBecomesLocaleSeparator() {
        Fixture f;
        f.type(QStringLiteral("7.5"));
        QCOMPARE(f.edit->text(), QStringLiteral("7,5"));
        // A second separator only moves the caret behind the first one.
        f.edit->setCursorPosition(0);
        f.type(QStringLiteral(","));
        QCOMPARE(f.edit->text(), QStringLiteral("7,5"));
        QCOMPARE(f.edit->cursorPosition(), 2);
    }

    // The spy is created after the set-up, so it counts typed keys only: the comma and the letter
    // each beep once.
    void separatorRefusedWithoutDecimals() {
        Fixture f;
        f.edit->setDecimals(0);
        f.edit->clear();
        QSignalSpy beeps(f.edit, &TNumEdit::beeped);
        f.type(QStringLiteral("12,a"));
        QCOMPARE(f.edit->text(), QStringLiteral("12"));
        QCOMPARE(beeps.count(), 2);
    }

    void minusTogglesSign() {
        Fixture f;
        f.type(QStringLiteral("12"));
        f.type(QStringLiteral("-"));
        QCOMPARE(f.edit->text(), QStringLiteral("-12"));
        QCOMPARE(f.edit->cursorPosition(), 3);
        // Nothing can be typed in front of the minus sign.
        f.edit->setCursorPosition(0);
        f.type(QStringLiteral("5"));
        QCOMPARE(f.edit->text(), QStringLiteral("-12"));
        f.type(QStringLiteral("-"));
        QCOMPARE(f.edit->text(), QStringLiteral("12"));
        // A full selection is replaced by a lone minus, which parsing() expects to read as 0.
        f.edit->selectAll();
        f.type(QStringLiteral("-"));
        QCOMPARE(f.edit->text(), QStringLiteral("-"));
        // Zero keeps no sign.
        f.edit->setText(QStringLiteral("0"));
        f.edit->setCursorPosition(1);
        f.type(QStringLiteral("-"));
        QCOMPARE(f.edit->text(), QStringLiteral("0"));
    }

    // A minus counts only in front, and characters that are skipped do not end the number: "12-3"
    // reads 123 and "1,2,3" reads 1.23.
    void parsing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("thousands") << "1.234,50" << 1234.5;
        QTest::newRow("negative") << "-1.234,50" << -1234.5;
        QTest::newRow("inner minus ignored") << "12-3" << 123.0;
        QTest::newRow("second separator skipped") << "1,2,3" << 1.23;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
    }
    void parsing() {
        QFETCH(QString, text);
        QFETCH(double, value);
        TNumEdit edit;
        edit.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        edit.setText(text);
        QCOMPARE(edit.Value(), value);
    }

    void rangeKeepsFocus() {
        Fixture f;
        f.edit->setMinValue(1);
        f.edit->setMaxValue(10);
        QSignalSpy finished(f.edit, &QLineEdit::editingFinished);
        int outOfRange = 0;
        f.edit->OnOutOfRange = [&](TNumEdit*) { ++outOfRange; };
        // 11 is above the maximum of 10, so leaving is refused: the handler runs once,
        // editingFinished stays silent and the text is selected. The 5 typed next therefore
        // replaces 11 instead of making 115.
        f.type(QStringLiteral("11"));
        f.other->setFocus();
        QTRY_VERIFY(f.edit->hasFocus());
        QCOMPARE(outOfRange, 1);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.edit->selectedText(), f.edit->text());
        // In range, the focus leaves and the exit handling runs.
        f.type(QStringLiteral("5"));
        f.other->setFocus();
        QTRY_VERIFY(f.other->hasFocus());
        QCOMPARE(finished.count(), 1);
    }

    // No bound is set here, so -999 is accepted and the focus leaves at once.
    void noRangeWhenBothBoundsZero() {
        Fixture f;
        // On an empty (zero) text the minus key does nothing; after digits it
        // toggles the sign.
        f.type(QStringLiteral("-999-"));
        f.other->setFocus();
        QTRY_VERIFY(f.other->hasFocus());
        QCOMPARE(f.edit->Value(), -999.0);
    }

    void unfocusedDisplay() {
        TNumEdit edit;
        edit.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The text for editing has no thousands mark; only the displayed text has it, until
        // setShowSeparator(false) makes both alike.
        edit.setValue(1234.5);
        QCOMPARE(edit.text(), QStringLiteral("1234,50"));
        QCOMPARE(edit.displayText(), QStringLiteral("1.234,50"));
        edit.setShowSeparator(false);
        QCOMPARE(edit.displayText(), QStringLiteral("1234,50"));
        // Dropping the decimals rewrites the text and rounds the half up: 1234.5 gives 1235, where
        // rounding to even would give 1234.
        edit.setDecimals(0);
        QCOMPARE(edit.text(), QStringLiteral("1235"));
    }
};

QTEST_MAIN(TstNumEdit)
#include "tst_numedit.moc"
