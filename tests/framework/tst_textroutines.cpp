/*
 * Pins down the blank trimming, zero padding, character repeating and character replacing routines
 * on plain strings. The trimming and padding tests run once per data row, while the last test
 * makes its calls directly. No state is shared and no application object is needed, so the tests
 * can run in any order.
 */
#include "framework/text/TextRoutines.h"

#include <QTest>

using namespace framework;

class TstTextRoutines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One text goes through all three routines, so a row shows side by side what the left, right
    // and two-sided trims each remove.
    void trims_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("both");
        QTest::newRow("leading") << "   a"
                                 << "a"
                                 << "   a"
                                 << "a";
        QTest::newRow("trailing") << "a  "
                                  << "a  "
                                  << "a"
                                  << "a";
        QTest::newRow("inner kept") << " a b "
                                    << "a b "
                                    << " a b"
                                    << "a b";
        QTest::newRow("only blanks") << "   "
                                     << ""
                                     << ""
                                     << "";
        // Only the space character is trimmed; a general whitespace trim would fail this row.
        QTest::newRow("tabs are not blanks") << "\ta\t"
                                             << "\ta\t"
                                             << "\ta\t"
                                             << "\ta\t";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void trims() {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, both);
        QCOMPARE(TiraBrancosEsquerda(text), left);
        QCOMPARE(TiraBrancosDireita(text), right);
        QCOMPARE(TiraBrancos(text), both);
    }

    // The zeros to add are the width less the untrimmed length: "  12" has four characters, so
    // width 6 adds two zeros to "12" and the result is shorter than the width.
    void completaZeros_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pads") << "12345" << 8 << "00012345";
        QTest::newRow("exact width") << "12345" << 5 << "12345";
        // The width is a minimum: a longer text is not cut.
        QTest::newRow("longer unchanged") << "123456789" << 8 << "123456789";
        // The width is measured before trimming, so blanks count.
        QTest::newRow("blanks counted") << "  12" << 6 << "0012";
        QTest::newRow("empty") << "" << 3 << "000";
    }
    void completaZeros() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(CompletaZeros(text, width), expected);
    }

    // A count of zero or less gives an empty string, and replacement reaches every occurrence, the
    // first and last characters included. QCOMPARE treats null and empty strings as equal, so
    // these checks don't tell them apart.
    void repeteAndTroca() {
        QCOMPARE(RepeteCaractere(QLatin1Char('-'), 3), QStringLiteral("---"));
        QCOMPARE(RepeteCaractere(QLatin1Char('-'), 0), QString());
        QCOMPARE(RepeteCaractere(QLatin1Char('-'), -2), QString());
        QCOMPARE(TrocaCaractere(QStringLiteral("-12-3-"), QLatin1Char('-'), QLatin1Char(' ')),
                 QStringLiteral(" 12 3 "));
        QCOMPARE(TrocaCaractere(QString(), QLatin1Char('-'), QLatin1Char(' ')), QString());
    }
};

QTEST_APPLESS_MAIN(TstTextRoutines)
#include "tst_textroutines.moc"
