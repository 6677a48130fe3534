/*
 * Checks layoutTxtPathFrom against a throwaway folder tree: each data row gives the library's
 * folder, the files to create and the path expected back, all relative to a temporary root.
 */
#include "import/dialog/LayoutTxtDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The TXT layout description is found from the library's folder: beside it
// in the build, in the data folder of the installed layout.
class tst_LayoutTxtPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foundWhereTheLibraryIs_data();
    void foundWhereTheLibraryIs();
};

void tst_LayoutTxtPath::foundWhereTheLibraryIs_data() {
    QTest::addColumn<QString>("libraryFolder");
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QString>("expected");
    const QString installed =
        QStringLiteral("usr/share/orvex-conciliacao/LayoutExtatoBancarioTXT.pdf");
    const QString built = QStringLiteral("build/src/module/leiame/LayoutExtatoBancarioTXT.pdf");
    QTest::newRow("built") << QStringLiteral("build/src/module") << QStringList{built} << built;
    // From usr/lib/x86_64-linux-gnu the document is two levels up, in usr, then down through
    // share/orvex-conciliacao.
    QTest::newRow("installed") << QStringLiteral("usr/lib/x86_64-linux-gnu")
                               << QStringList{installed} << installed;
    // Missing, the installed place is the one the message names.
    QTest::newRow("missing") << QStringLiteral("usr/lib/x86_64-linux-gnu") << QStringList{}
                             << installed;
}

void tst_LayoutTxtPath::foundWhereTheLibraryIs() {
    QFETCH(QString, libraryFolder);
    QFETCH(QStringList, documents);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(libraryFolder));
    for (const QString& document : documents) {
        // Opening a file for writing does not create its folders, so they are made first, from the
        // path without the file name.
        QVERIFY(dir.mkpath(QFileInfo(document).path()));
        QFile file(dir.filePath(document));
        // An empty file is enough, since only the path is compared.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The texts must match exactly, so a result still holding ".." would fail.
    QCOMPARE(importdialog::layoutTxtPathFrom(dir.filePath(libraryFolder)), dir.filePath(expected));
}

QTEST_GUILESS_MAIN(tst_LayoutTxtPath)
#include "tst_layouttxtpath.moc"
