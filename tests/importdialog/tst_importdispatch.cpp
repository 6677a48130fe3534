/*
 * Checks how a chosen layout and a bank label become the request for a reader, without a dialog, a
 * file or a database. Each row fills one ImportRequest, and the test converts it with
 * ofxImportRequest or fixedWidthRequest, depending on the layout, then compares the result field
 * by field. The bank text has two roles: it selects a FEBRABAN profile or it is passed on to the
 * reader, not both.
 */
#include "import/dialog/LeitorExtrato.h"

#include <QTest>

using importcore::FebrabanProfile;
using importcore::FixedWidthRequest;
using importdialog::Layout;

// Lets the enum travel in a QVariant, which the data table needs to store and fetch it.
Q_DECLARE_METATYPE(FebrabanProfile)

// Which reader the dialog and the command line run, and what it is told, by
// layout and the list's bank label: both build the request in one place.
class TstImportDispatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerByLayoutAndBank_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<FebrabanProfile>("profile");
        QTest::addColumn<bool>("passesBankText");
        const int f = int(Layout::Febraban);
        QTest::newRow("FEBRABAN 237") << f << "237" << FebrabanProfile::Bank237 << false;
        QTest::newRow("FEBRABAN 637") << f << "637" << FebrabanProfile::Bank637 << false;
        QTest::newRow("FEBRABAN 1") << f << "1" << FebrabanProfile::General << true;
        // Only the exact texts have profiles of their own.
        QTest::newRow("FEBRABAN ' 237'") << f << " 237" << FebrabanProfile::General << true;
        QTest::newRow("FEBRABAN '0237'") << f << "0237" << FebrabanProfile::General << true;
        QTest::newRow("FEBRABAN '637 '") << f << "637 " << FebrabanProfile::General << true;
        QTest::newRow("FEBRABAN no bank") << f << "-" << FebrabanProfile::General << true;
        // The profile in this row is a filler, since the OFX request is not compared on one. The
        // TXT rows below do check that 237 and 637 select no profile there.
        QTest::newRow("OFX 237") << int(Layout::Ofx) << "237" << FebrabanProfile::General << true;
        QTest::newRow("TXT 237") << int(Layout::Txt) << "237" << FebrabanProfile::General << true;
        QTest::newRow("TXT 637") << int(Layout::Txt) << "637" << FebrabanProfile::General << true;
    }
    void readerByLayoutAndBank() {
        QFETCH(int, layout);
        QFETCH(QString, bank);
        QFETCH(FebrabanProfile, profile);
        QFETCH(bool, passesBankText);
        importcore::ImportRequest request;
        request.layout = importdialog::readerLayout(Layout(layout));
        request.bankCode = bank;
        request.period = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
        // Account and agency get different numbers so that a swap of the two would show.
        request.account = 2;
        request.agency = 3;
        // Where the bank has a profile of its own, the reader is expected to get no bank text.
        const QString bankText = passesBankText ? bank : QString();
        if (Layout(layout) == Layout::Ofx) {
            QCOMPARE(request.layout, importcore::Layout::Ofx);
            const importcore::OfxImportRequest ofx = importcore::ofxImportRequest(request);
            QCOMPARE(ofx.bankText, bankText);
            QCOMPARE(ofx.account, 2.0);
            QCOMPARE(ofx.agency, 3.0);
            QCOMPARE(ofx.period.first, request.period.first);
            QCOMPARE(ofx.period.last, request.period.last);
            return;
        }
        const FixedWidthRequest fixed = importcore::fixedWidthRequest(request);
        QCOMPARE(fixed.layout, Layout(layout) == Layout::Txt ? FixedWidthRequest::Layout::Txt
                                                             : FixedWidthRequest::Layout::Febraban);
        QCOMPARE(fixed.profile, profile);
        QCOMPARE(fixed.bankText, bankText);
        QCOMPARE(fixed.account, 2.0);
        QCOMPARE(fixed.period.first, request.period.first);
        QCOMPARE(fixed.period.last, request.period.last);
    }
};

// Nothing here opens a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstImportDispatch)
#include "tst_importdispatch.moc"
