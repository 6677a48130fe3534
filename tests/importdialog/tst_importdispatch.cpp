#include "import/dialog/LeitorExtrato.h"

#include <QTest>

using importcore::FebrabanProfile;
using importdialog::Layout;
using importdialog::ReaderChoice;

Q_DECLARE_METATYPE(ReaderChoice)

// Which reader the dialog runs, by layout and the list's bank label.
class TstImportDispatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerByLayoutAndBank_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<ReaderChoice>("expected");
        const auto febraban = [](FebrabanProfile profile, bool passes) {
            return ReaderChoice{Layout::Febraban, profile, passes};
        };
        const int f = int(Layout::Febraban);
        QTest::newRow("FEBRABAN 237") << f << "237" << febraban(FebrabanProfile::Bank237, false);
        QTest::newRow("FEBRABAN 637") << f << "637" << febraban(FebrabanProfile::Bank637, false);
        QTest::newRow("FEBRABAN 1") << f << "1" << febraban(FebrabanProfile::General, true);
        // Only the exact texts have profiles of their own.
        QTest::newRow("FEBRABAN ' 237'") << f << " 237" << febraban(FebrabanProfile::General, true);
        QTest::newRow("FEBRABAN '0237'") << f << "0237" << febraban(FebrabanProfile::General, true);
        QTest::newRow("FEBRABAN '637 '") << f << "637 " << febraban(FebrabanProfile::General, true);
        QTest::newRow("FEBRABAN no bank") << f << "-" << febraban(FebrabanProfile::General, true);
        QTest::newRow("OFX 237") << int(Layout::Ofx) << "237"
                                 << ReaderChoice{Layout::Ofx, FebrabanProfile::General, true};
        QTest::newRow("TXT 237") << int(Layout::Txt) << "237"
                                 << ReaderChoice{Layout::Txt, FebrabanProfile::General, true};
        QTest::newRow("TXT 637") << int(Layout::Txt) << "637"
                                 << ReaderChoice{Layout::Txt, FebrabanProfile::General, true};
    }
    void readerByLayoutAndBank() {
        QFETCH(int, layout);
        QFETCH(QString, bank);
        QFETCH(ReaderChoice, expected);
        const ReaderChoice chosen = importdialog::escolheLeitor(Layout(layout), bank);
        QCOMPARE(int(chosen.layout), int(expected.layout));
        QCOMPARE(int(chosen.profile), int(expected.profile));
        QCOMPARE(chosen.passesBankText, expected.passesBankText);
    }
};

QTEST_GUILESS_MAIN(TstImportDispatch)
#include "tst_importdispatch.moc"
