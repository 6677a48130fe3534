/*
 * Drives the statement import dialog with simulated clicks and keys, then checks what it shows,
 * stages and hands to the review. importar prepares the statement list, presses its import button
 * and runs a test's scenario inside the fake modal call, so checks on the open dialog belong in
 * the scenario. An accepted file is staged in the database before the review is asked; the
 * recorder that init installs keeps the request, counts the staged rows at that moment and answers
 * with m_reviewAnswer. Tests set that answer and the fake file choices before calling importar,
 * and look at requests and messages after it.
 */
#include "OwnCaptions.h"
#include "OwnTables.h"
#include "StatementWindowFixture.h"
#include "WindowTexts.h"

#include "import/core/FixedWidthImport.h"
#include "import/dialog/LayoutTxtDocument.h"
#include "import/dialog/LeitorExtrato.h"
#include "import/dialog/RadioGroup.h"
#include "import/dialog/U_ExtratoBancarioImportar.h"
#include "import/review/ImportReview.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using importdialog::Layout;
using importdialog::TF_ExtratoBancarioImportar;
using statements::TF_ExtratoBancario;

namespace {

// The refusals are compared whole with what the dialog shows, so a change of wording or
// punctuation there has to be made here too.
const QString dataInvertida = QStringLiteral(
    "ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.");
const QString semArquivo = QStringLiteral("É necessário informar um arquivo para ser importado !");
const QString inexistente = QStringLiteral("Arquivo Inexistente !");

// ORVEX_SOURCE_DIR must be set for the test run. Unset, it reads as an empty string and the path
// starts at /samples, where the file is not expected.
QString sample(const QString& name) {
    return qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/samples/") + name;
}

// An unreadable file ends the whole program through qFatal instead of giving back no bytes, which
// a test could take for an empty file. It is also called while data rows are built, before there
// is a test function to fail.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// One OFX statement of the demo's Banco do Brasil account unless told.
QByteArray ofx(const QByteArray& transactions,
               const QByteArray& account = "<BANKID>001<ACCTID>12345-6") {
    // The account argument replaces bank and account number together, so a caller aiming at
    // another account passes both tags. The transactions go in as they are, one after the other,
    // which lets a caller join several trn results.
    return "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM>" + account +
           "</BANKACCTFROM><BANKTRANLIST>" + transactions +
           "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
}

// The default day becomes 20250317 in the file. FITID is the constant F1, so two transactions made
// here differ in type, amount or day but share their identifier.
QByteArray trn(const char* type, const char* amount, const QDate& day = QDate(2025, 3, 17)) {
    return "<STMTTRN><TRNTYPE>" + QByteArray(type) + "<DTPOSTED>" +
           day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "<TRNAMT>" + amount +
           "<FITID>F1<MEMO>TAR PACOTE SERVICOS</STMTTRN>";
}

// A person's click on a radio button: on its label, where it reacts.
void choose(importdialog::RadioGroup& group, int index) {
    // QTest clicks a widget's centre unless told otherwise, and on a button wider than its text
    // that can miss the part that reacts. Eight pixels from the left edge at half height stays on
    // the indicator or the label.
    QRadioButton* button = group.button(index);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Selecting everything and deleting it first makes the text replace what the box held; the keys
// alone would be inserted into it. An empty text leaves the box cleared.
void typeInto(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
}

// A click on the day, then the date's digits; each full section moves on.
void typeDate(QDateEdit& edit, const QDate& date) {
    // The QDateEdit's inner line edit tells where the text begins. Clicking two pixels into it
    // makes the day the current section, whichever one was current before.
    const QLineEdit* text = edit.findChild<QLineEdit*>();
    edit.setFocus();
    QTest::mouseClick(&edit, Qt::LeftButton, {},
                      QPoint(text->geometry().left() + 2, edit.height() / 2));
    // The digits go in without separators, in the order of the sections: 15 June 2030 is typed as
    // 15062030. Tab then leaves the field, which commits the last section.
    QTest::keyClicks(&edit, date.toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(&edit, Qt::Key_Tab);
}

// The click is delivered synchronously, so callers can look at messages and at the dialog's
// visibility on the next line.
void ok(TF_ExtratoBancarioImportar& d) {
    QTest::mouseClick(d.SpeedButton2, Qt::LeftButton);
}

} // namespace

// The import dialog opened from the statement list's "I&mportar", driven
// as a clerk would, with the review replaced by a recorder.
class TstImportDialog : public QObject {
    Q_OBJECT

    StatementWindowFixture f;
    // Files written here last as long as the test object, so a path stays good after the test that
    // made it.
    QTemporaryDir m_dir;
    // A fixed date put on the fake clock by init, so the dates typed from it do not depend on the
    // day the tests run.
    const QDate m_today{2030, 6, 15}; // the workstation's calendar

    // The requests are kept past the dialog. Tests still use the database pointer in them after
    // importar has returned, so the connection must outlive the dialog.
    QList<importreview::ReviewRequest> m_reviews;
    // What the recorder answers the dialog: true stands for a written import, on which the dialog
    // closes, and false leaves it open. Set it before importar, because the review is asked during
    // that call.
    bool m_reviewAnswer = false;
    // The value -1 means that no review was asked or that the count failed, which keeps both apart
    // from a review with zero rows.
    int m_staged = -1; // staged rows and error rows when the review was asked
    int m_errors = -1;
    bool m_inTransaction = false; // the import's transaction, open for the review

    // Any failure gives -1 rather than 0, so a broken query cannot pass in the tests that expect
    // an empty table.
    int count(const char* table) {
        QSqlQuery q(f.host->database());
        if (!q.exec(onOwnTables(f.host->database(),
                                QStringLiteral("select count(*) from ") + QLatin1String(table))) ||
            !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Opening for writing truncates, so data rows can reuse one name. The local QFILE is destroyed
    // on return, which flushes and closes the file before the dialog reads it.
    QString file(const QString& name, const QByteArray& content) {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The list on the account with nothing listed (today only, unless
    // told), so "I&mportar" is offered; its click runs the scenario on the
    // dialog while it would be modal.
    void importar(int conta, const std::function<void(TF_ExtratoBancarioImportar&)>& scenario,
                  const QDate& first = {}, const QDate& last = {}) {
        // The checks in this helper return from the helper alone: after a failure the test is
        // marked as failed, but its remaining lines still run.
        TF_ExtratoBancario& w = f.open();
        // An invalid date, the default argument, stands for "not told" and gives today as the
        // fixture knows it, not m_today. Each end is decided separately.
        w.AdrockDateTimeEdit1->setDate(first.isValid() ? first : f.today());
        w.AdrockDateTimeEdit2->setDate(last.isValid() ? last : f.today());
        // Account 1 is entered by its number, as a clerk types it. The other accounts are picked
        // by their sequence number and need the explicit search click.
        if (conta == 1) {
            f.typeAccount(QStringLiteral("12345"));
        } else {
            w.escolheConta(conta);
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
        }
        QCOMPARE(w.B_Importar->text(), QStringLiteral("I&mportar"));
        QVERIFY(w.B_Importar->isEnabled());
        // Shows that the scenario really ran. Without it, a button that opened nothing would let a
        // test pass with none of its dialog checks made.
        bool ran = false;
        // Stands in for the modal loop: the click below ends up here, the scenario plays on the
        // shown dialog, and the returned result is what the list gets as the outcome of the modal
        // call.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto* dialog = qobject_cast<TF_ExtratoBancarioImportar*>(&window);
            // Another window is answered with 0 and leaves ran false, so opening the wrong dialog
            // fails below.
            if (dialog == nullptr)
                return 0;
            dialog->show();
            if (QTest::qWaitForWindowExposed(dialog)) {
                ran = true;
                scenario(*dialog);
            }
            return dialog->result();
        };
        QTest::mouseClick(w.B_Importar, Qt::LeftButton);
        QVERIFY(ran);
        // The list of shown modals is compared whole, so a second modal window opened during the
        // scenario fails as well.
        QCOMPARE(f.fakes->modal.shown, QStringList{QStringLiteral("F_ExtratoBancarioImportar")});
    }

    // The icons come in the order in which the messages were shown, so an index here matches the
    // same message in the list of texts.
    QList<host::Icon> icons() const {
        QList<host::Icon> kinds;
        for (const host::Message& m : f.fakes->messages.shown)
            kinds.append(m.icon);
        return kinds;
    }

private Q_SLOTS:
    // A failure in initTestCase keeps the other tests from running, so they can count on the
    // directory being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Runs before each test and each data row. The recorder's state is reset here because the test
    // object, and with it these fields, lives through the whole run.
    void init() {
        ORVEX_OPEN_STATEMENT_DB(f);
        f.fakes->clock.time = QDateTime(m_today, QTime(10, 30));
        m_reviews.clear();
        m_reviewAnswer = false;
        m_staged = m_errors = -1;
        // The rows are counted inside the callback because the staging table is empty again once
        // the review is over. Counting after importar would find 0 whatever had been read.
        f.fakes->review.onReview = [this](QWidget*, const importreview::ReviewRequest& request) {
            m_reviews.append(request);
            m_staged = count("orvex_fin.temp_extrato_bancario");
            m_errors = count("orvex_fin.temp_erro_extrato_bancario");
            // A request without a database is recorded as having no transaction; the test that
            // needs the pointer checks it separately.
            m_inTransaction = request.database && request.database->inTransaction();
            return m_reviewAnswer;
        };
    }

    void cleanup() { f.tearDown(); }

    // In Spanish and English the dialog reads in that language, with the
    // file dialog's entries and its refusals.
    void dialogInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("noFile");
        QTest::addColumn<QString>("txtFiles");
        QTest::newRow("spanish") << 2
                                 << QStringLiteral(
                                        "¡Es necesario informar un archivo para importar!")
                                 << QStringLiteral("Archivos de texto (*.txt)");
        QTest::newRow("english") << 3 << QStringLiteral("A file to import must be given!")
                                 << QStringLiteral("Text files (*.txt)");
    }

    void dialogInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, noFile);
        QFETCH(QString, txtFiles);
        TF_ExtratoBancario& w = f.open();
        f.typeAccount(QStringLiteral("12345"));
        // These boxes hold a path and dates rather than captions, so they are named to shownTexts
        // apart from the texts to compare.
        const QStringList data{QStringLiteral("edArquivo"), QStringLiteral("edtDataInicial"),
                               QStringLiteral("edtDataFinal")};
        // Builds a new dialog at each call, so the texts are those of the language in force at
        // that moment. It is called once before the session language changes and once after.
        const auto shown = [&] {
            TF_ExtratoBancarioImportar d(w.contextoImportacao(), &w);
            d.show();
            return windowtexts::shownTexts(d, data);
        };
        const auto portuguese = shown();

        // The Portuguese texts must be taken before this line. The session object lives to the end
        // of the test, so the dialog built below still belongs to the new language.
        windowtexts::SessionLanguage session(language);
        // Joining the leftovers into one string makes a failure print the untranslated texts
        // themselves, not just how many there are.
        QCOMPARE(windowtexts::portugueseLeft(portuguese, shown(), language).join(QLatin1Char('|')),
                 QString());
        TF_ExtratoBancarioImportar d(w.contextoImportacao(), &w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The TXT layout brings up the layout button, so its caption is among those checked for
        // being cut, and the file dialog is asked for the TXT filter.
        choose(*d.RadioGroup1, int(Layout::Txt));
        QCOMPARE(cutCaptions(d).join(QLatin1Char('|')), QString());
        QTest::mouseClick(d.b_arquivo, Qt::LeftButton);
        QCOMPARE(f.fakes->files.requests.size(), 1);
        QCOMPARE(f.fakes->files.requests.first().selectedFilter, txtFiles);
        // No file answer was queued, so the box is still empty and OK refuses. Counting from here
        // ties the new message to that click.
        const qsizetype before = f.fakes->messages.shown.size();
        QTest::mouseClick(d.SpeedButton2, Qt::LeftButton);
        QCOMPARE(f.fakes->messages.shown.size(), before + 1);
        QCOMPARE(f.fakes->messages.shown.last().text, noFile);
    }

    // Defaults on show; "&Cancela" closes without reading and the list
    // searches again, so a statement made meanwhile shows up.
    void opensWithItsDefaultsAndCancelRefreshesTheList() {
        importar(2, [&](TF_ExtratoBancarioImportar& d) {
            QCOMPARE(d.windowTitle(),
                     QStringLiteral("Informe o arquivo do extrato a ser importado..."));
            QVERIFY(d.edArquivo->text().isEmpty());
            QCOMPARE(d.RadioGroup1->itemIndex(), int(Layout::Febraban));
            QCOMPARE(d.rdgOpcoesImportacao->itemIndex(), TF_ExtratoBancarioImportar::TodoArquivo);
            QVERIFY(!d.B_LayoutTXT->isVisible());
            // Both dates already show the list's period but are locked, since the whole file is
            // the default option.
            for (QDateEdit* date : {d.edtDataInicial, d.edtDataFinal}) {
                QCOMPARE(date->date(), f.today()); // the list's period
                QVERIFY(!date->isEnabled());
            }
            QCOMPARE(d.sequencial_agencia, 2.0);
            // The row is written straight to the database behind the open dialog. The list still
            // counts 0 records after it, so the 1 found after cancelling can only come from a new
            // search.
            QVERIFY(f.exec(QStringLiteral("insert into orvex_fin.extrato_bancario"
                                          " (id_extrato_bancario, sequencial_conta_corrente,"
                                          " data_movimento, situacao, origem)"
                                          " values (990000, 2, '%1', 'A', 'M')")
                               .arg(f.today().toString(Qt::ISODate))));
            QCOMPARE(f.window->MainTable->recordCount(), 0);
            QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(TF_ExtratoBancarioImportar::mrCancel));
        });
        QCOMPARE(f.window->MainTable->recordCount(), 1);
        QVERIFY(m_reviews.isEmpty());
        QVERIFY(f.messages().isEmpty());
    }

    // Dates first, then the file box, then the file: each stops with its
    // error and nothing is read.
    void checksStopInOrder() {
        importar(1, [&](TF_ExtratoBancarioImportar& d) {
            choose(*d.rdgOpcoesImportacao, TF_ExtratoBancarioImportar::SomentePeriodo);
            // Typed as 15/06/2030 to 14/06/2030, one day upside down, which is the smallest period
            // that must be refused.
            typeDate(*d.edtDataInicial, m_today);
            typeDate(*d.edtDataFinal, m_today.addDays(-1));
            // Confirms that the edit took the typed date; otherwise the refusal below could not be
            // put down to it.
            QCOMPARE(d.edtDataFinal->date(), m_today.addDays(-1));
            ok(d);
            QCOMPARE(f.messages(), QStringList{dataInvertida});
            QVERIFY(d.edtDataInicial->hasFocus());

            // With both ends on 15/06/2030 the date check passes, so a period of a single day is
            // allowed and the next refusal is about the file.
            typeDate(*d.edtDataFinal, m_today);
            // A box holding nothing but blanks counts as having no file.
            typeInto(*d.edArquivo, QStringLiteral("   "));
            ok(d);
            typeInto(*d.edArquivo, m_dir.filePath(QStringLiteral("nao_existe.ret")));
            ok(d);
            // The messages add up over the three clicks, so this shows their order and also that
            // each click stopped at its first error.
            QCOMPARE(f.messages(), (QStringList{dataInvertida, semArquivo, inexistente}));
            QCOMPARE(icons(), QList<host::Icon>(3, host::Icon::Error));
            QVERIFY(d.isVisible());
        });
        QVERIFY(m_reviews.isEmpty());
        QCOMPARE(count("orvex_fin.temp_extrato_bancario"), 0);
    }

    // "Somente período" starts at the list's period, not at today; going
    // back to the whole file and again resets it.
    void periodOptionStartsAtTheListsPeriod() {
        // Ten and twenty days ahead, so that neither end can be mistaken for the date on which the
        // list opens by default.
        const QDate first = f.today().addDays(10), last = f.today().addDays(20);
        importar(
            1,
            [&](TF_ExtratoBancarioImportar& d) {
                choose(*d.rdgOpcoesImportacao, TF_ExtratoBancarioImportar::SomentePeriodo);
                QVERIFY(d.edtDataInicial->isEnabled() && d.edtDataFinal->isEnabled());
                QCOMPARE(d.edtDataInicial->date(), first);
                QCOMPARE(d.edtDataFinal->date(), last);
                // These dates are typed to be lost: returning to the whole file must put the
                // list's period back in both boxes.
                typeDate(*d.edtDataInicial, QDate(2030, 1, 2));
                typeDate(*d.edtDataFinal, QDate(2030, 2, 3));
                QCOMPARE(d.edtDataInicial->date(), QDate(2030, 1, 2));
                choose(*d.rdgOpcoesImportacao, TF_ExtratoBancarioImportar::TodoArquivo);
                QVERIFY(!d.edtDataInicial->isEnabled() && !d.edtDataFinal->isEnabled());
                QCOMPARE(d.edtDataInicial->date(), first);
                QCOMPARE(d.edtDataFinal->date(), last);
                typeDate(*d.edtDataFinal, QDate(2030, 2, 3)); // disabled: nothing typed
                choose(*d.rdgOpcoesImportacao, TF_ExtratoBancarioImportar::SomentePeriodo);
                QVERIFY(d.edtDataInicial->isEnabled());
                QCOMPARE(d.edtDataInicial->date(), first);
                QCOMPARE(d.edtDataFinal->date(), last);
            },
            first, last);
    }

    // The whole file asks no dates, even when the list's period it was
    // handed is upside down.
    void wholeFileIgnoresTheDates() {
        const QString path = sample(QStringLiteral("febraban/bradesco_237.ret"));
        importar(
            2,
            [&](TF_ExtratoBancarioImportar& d) {
                typeInto(*d.edArquivo, path);
                ok(d);
            },
            f.today().addDays(20), f.today().addDays(10));
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(m_reviews.size(), 1);
        // The recorder answered false, so nothing was written. The rollback goes through the
        // recorded request and leaves no transaction open for cleanup.
        m_reviews.constFirst().database->rollback();
    }

    // "&Layout TXT" only with the TXT layout; it opens the document that
    // lies beside the code.
    void layoutTxtButtonFollowsTheLayout() {
        importar(1, [&](TF_ExtratoBancarioImportar& d) {
            // TXT is reached from the default, from OFX and from FEBRABAN. The last step must stay
            // TXT, because the click after the loop needs the button visible.
            const struct {
                Layout layout;
                bool shown;
            } steps[] = {{Layout::Txt, true},
                         {Layout::Ofx, false},
                         {Layout::Txt, true},
                         {Layout::Febraban, false},
                         {Layout::Txt, true}};
            for (const auto& step : steps) {
                choose(*d.RadioGroup1, int(step.layout));
                QCOMPARE(d.B_LayoutTXT->isVisible(), step.shown);
            }
            QTest::mouseClick(d.B_LayoutTXT, Qt::LeftButton);
        });
        const QStringList& opened = f.fakes->documents.opened;
        QCOMPARE(opened.size(), 1);
        // The folder before /leiame depends on where the program is installed, so just the end of
        // the path is compared.
        QVERIFY2(
            opened.constFirst().endsWith(QStringLiteral("/leiame/LayoutExtatoBancarioTXT.pdf")),
            qPrintable(opened.constFirst()));
        // The first bytes show that the path leads to a real PDF; a missing file would already
        // stop in bytesOf.
        QVERIFY(bytesOf(opened.constFirst()).startsWith("%PDF-"));
        QVERIFY(f.messages().isEmpty());
    }

    // FEBRABAN and TXT share the label of their filters and differ in the pattern. camt and MT940
    // both select the entry for all files, so the suffix is what tells them apart.
    void fileButtonFillsTheBox_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("FEBRABAN") << int(Layout::Febraban) << "Arquivos Texto (*.ret)"
                                  << "ret";
        QTest::newRow("OFX") << int(Layout::Ofx) << "Arquivos OFX (*.ofx)"
                             << "ofx";
        QTest::newRow("TXT") << int(Layout::Txt) << "Arquivos Texto (*.txt)"
                             << "txt";
        QTest::newRow("camt") << int(Layout::Camt) << "Todos (*)"
                              << "xml";
        QTest::newRow("MT940") << int(Layout::Mt940) << "Todos (*)"
                               << "sta";
    }
    void fileButtonFillsTheBox() {
        QFETCH(int, layout);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        const QString chosen = m_dir.filePath(QStringLiteral("extrato.") + suffix);
        // One answer serves two clicks: the first takes it, and the second finds none left, which
        // the fake treats as a cancelled dialog.
        f.fakes->files.answers = QStringList{chosen};
        importar(1, [&](TF_ExtratoBancarioImportar& d) {
            choose(*d.RadioGroup1, layout);
            QTest::mouseClick(d.b_arquivo, Qt::LeftButton);
            QCOMPARE(d.edArquivo->text(), chosen);
            QTest::mouseClick(d.b_arquivo, Qt::LeftButton); // cancelled: the box keeps its file
            QCOMPARE(d.edArquivo->text(), chosen);
        });
        QCOMPARE(f.fakes->files.requests.size(), 2);
        const host::OpenFileRequest& request = f.fakes->files.requests.constFirst();
        QCOMPARE(request.caption, QStringLiteral("Selecione o arquivo a ser importado"));
        // The list of filters is the same for every layout; the layout decides just the selected
        // one and the suffix.
        QCOMPARE(request.filter, QStringLiteral("Arquivos Texto (*.ret);;Arquivos Texto (*.txt);;"
                                                "Arquivos OFX (*.ofx);;Todos (*)"));
        QCOMPARE(request.selectedFilter, filter);
        QCOMPARE(request.defaultSuffix, suffix);
    }

    // Each layout reaches its reader with the file typed by hand; the
    // review gets what was read, the account and its labels, and closes
    // the dialog when it wrote the import.
    void importsWithTheChosenReader_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QDate>("first"); // "Somente período" when valid
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("staged");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("bankCheck"); // what the review checks again
        QTest::addColumn<bool>("written");
        // The order is account, bank, agency, as in the comparison with the request. The bank is
        // the list's label, "1" and not "001", while the agency keeps its leading zero, as in
        // "0456".
        const QStringList bb{QStringLiteral("12345-6"), QStringLiteral("1"),
                             QStringLiteral("1234")};
        const QStringList bradesco{QStringLiteral("98765-4"), QStringLiteral("237"),
                                   QStringLiteral("0456")};
        const QStringList sofisa{QStringLiteral("98765-0"), QStringLiteral("637"),
                                 QStringLiteral("0001")};
        const int febraban = int(Layout::Febraban);
        // The second bank check is expected for the FEBRABAN files of banks 237 and 637. The same
        // account 2 read from TXT, camt or MT940 expects none, so it depends on the layout as well
        // as on the bank.
        const int none = int(importcore::BankCheck::None);
        QTest::newRow("FEBRABAN, general profile")
            << 1 << febraban << sample(QStringLiteral("febraban/brasil_001.ret")) << QDate()
            << QDate() << 5 << bb << none << false;
        QTest::newRow("FEBRABAN, bank 237")
            << 2 << febraban << sample(QStringLiteral("febraban/bradesco_237.ret")) << QDate()
            << QDate() << 5 << bradesco << int(importcore::BankCheck::Bank237) << true;
        QTest::newRow("FEBRABAN, bank 637")
            << 3 << febraban << sample(QStringLiteral("febraban/sofisa_637.ret")) << QDate()
            << QDate() << 3 << sofisa << int(importcore::BankCheck::Bank637) << false;
        QTest::newRow("TXT") << 2 << int(Layout::Txt)
                             << sample(QStringLiteral("txt/bradesco_237.txt")) << QDate() << QDate()
                             << 5 << bradesco << none << true;
        // Read whole, this file stages 6 rows; the next case reads the same file from 18 to 19/03
        // and stages 4, so two rows fall outside the period.
        QTest::newRow("OFX") << 1 << int(Layout::Ofx)
                             << sample(QStringLiteral("ofx/extrato_bb_001.ofx")) << QDate()
                             << QDate() << 6 << bb << none << false;
        // 17 to 19/03: the period's first and last day are both read.
        QTest::newRow("OFX, 18 to 19/03")
            << 1 << int(Layout::Ofx) << sample(QStringLiteral("ofx/extrato_bb_001.ofx"))
            << QDate(2025, 3, 18) << QDate(2025, 3, 19) << 4 << bb << none << true;
        // A file of two accounts: the chosen account's statement alone.
        QTest::newRow("camt, Bradesco's statement")
            << 2 << int(Layout::Camt) << sample(QStringLiteral("camt/extrato_bb_bradesco.xml"))
            << QDate() << QDate() << 2 << bradesco << none << true;
        QTest::newRow("MT940") << 2 << int(Layout::Mt940)
                               << sample(QStringLiteral("mt940/extrato_bradesco.sta")) << QDate()
                               << QDate() << 4 << bradesco << none << false;
    }
    void importsWithTheChosenReader() {
        QFETCH(int, conta);
        QFETCH(int, layout);
        QFETCH(QString, path);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, staged);
        QFETCH(QStringList, labels);
        QFETCH(int, bankCheck);
        QFETCH(bool, written);
        m_reviewAnswer = written;
        // A file the button chose before is replaced by the one typed.
        f.fakes->files.answers = QStringList{sample(QStringLiteral("febraban/bradesco_237.ret"))};
        importar(conta, [&](TF_ExtratoBancarioImportar& d) {
            QTest::mouseClick(d.b_arquivo, Qt::LeftButton);
            choose(*d.RadioGroup1, layout);
            // An invalid first date means the whole file: the option and the dates then stay at
            // their defaults.
            if (first.isValid()) {
                choose(*d.rdgOpcoesImportacao, TF_ExtratoBancarioImportar::SomentePeriodo);
                typeDate(*d.edtDataInicial, first);
                typeDate(*d.edtDataFinal, last);
            }
            typeInto(*d.edArquivo, path);
            ok(d);
            // The dialog's fate follows the review's answer: written closes it, not written keeps
            // it open for another try.
            QCOMPARE(d.isVisible(), !written);
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(m_reviews.size(), 1);
        const importreview::ReviewRequest& request = m_reviews.constFirst();
        // The review gets the file's bytes complete, even in the cases where a period or a second
        // account keeps part of it out of the staged rows.
        QCOMPARE(request.arquivo, bytesOf(path));
        QCOMPARE(request.checks.account, double(conta));
        QCOMPARE(int(request.checks.bankCheck), bankCheck);
        QCOMPARE((QStringList{request.conta, request.banco, request.agencia}), labels);
        QVERIFY(request.database != nullptr);
        // Where the database's open transaction would hold up other writers, none may be open
        // while a person sits in the review; on the other dialects it is expected to be open.
        QCOMPARE(m_inTransaction, !request.database->dialect().openTransactionHoldsWriters());
        // Compares the count taken during the review, because by now the table has been emptied.
        QCOMPARE(m_staged, staged);
        QCOMPARE(m_errors, 0); // a wrong FEBRABAN profile reads other columns
        // The review over, nothing of the import is left staged.
        QVERIFY(!request.database->inTransaction());
        QCOMPARE(count("orvex_fin.temp_extrato_bancario"), 0);
    }

    // A reader's stop shows its message in its kind and leaves the dialog
    // open.
    void readerStopsShowTheirMessage_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message"); // the start of it
        // Each case expects false: a file that cannot be read leaves the dialog open so that
        // another can be chosen.
        QTest::addColumn<bool>("closes");
        const int error = int(host::Icon::Error), warning = int(host::Icon::Warning),
                  information = int(host::Icon::Information);
        QTest::newRow("empty file")
            << int(Layout::Ofx) << QByteArray() << error << "O arquivo está vazio!" << false;
        QTest::newRow("FEBRABAN of another structure")
            << int(Layout::Febraban)
            << bytesOf(sample(QStringLiteral("febraban/brasil_001_estrutura_invalida.ret")))
            << error << "Estrutura do arquivo inválida!" << false;
        // A file of blanks is not treated as malformed. It has no entries to import, which is told
        // as information and not as an error.
        QTest::newRow("FEBRABAN without entries")
            << int(Layout::Febraban) << QByteArray(240, ' ') << information
            << importcore::noDataMessage() << false;
        QTest::newRow("OFX without <OFX>")
            << int(Layout::Ofx) << QByteArray("not an OFX file") << error
            << "O arquivo não contém o elemento <OFX>." << false;
        QTest::newRow("OFX of an unknown species")
            << int(Layout::Ofx) << ofx(trn("FEE", "-2")) << error
            << "A Espécie de Movimento FEE não foi Cadastrada. Por favor, verifique!" << false;
        // Account 1 is 12345-6 of bank 001, and this file holds 98765-4 of 237 and 98765-0 of 637.
        // With two statements and neither of them its own, the reader must not fall back on one of
        // the others.
        QByteArray other = ofx(trn("DEBIT", "-1"), "<BANKID>237<ACCTID>98765-4");
        // The closing tag occurs once, and the replacement ends with the same tag, so the second
        // statement lands inside the same message set.
        other.replace("</BANKMSGSRSV1>", "<STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>637<ACCTID>"
                                         "98765-0</BANKACCTFROM><BANKTRANLIST>" +
                                             trn("DEBIT", "-2") +
                                             "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>");
        QTest::newRow("OFX without the account's statement")
            << int(Layout::Ofx) << other << warning
            << "O arquivo não contém extrato da conta corrente selecionada!" << false;
    }
    void readerStopsShowTheirMessage() {
        QFETCH(int, layout);
        QFETCH(QByteArray, content);
        QFETCH(int, icon);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        // The name carries no extension, so the chosen layout alone decides which reader gets the
        // file.
        const QString path = file(QStringLiteral("extrato"), content);
        importar(1, [&](TF_ExtratoBancarioImportar& d) {
            choose(*d.RadioGroup1, layout);
            typeInto(*d.edArquivo, path);
            ok(d);
            QCOMPARE(d.isVisible(), !closes);
        });
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages().constFirst().startsWith(message),
                 qPrintable(f.messages().constFirst()));
        QCOMPARE(int(icons().constFirst()), icon);
        // A stopped reader must never reach the review, whatever kind of message it showed.
        QVERIFY(m_reviews.isEmpty());
    }
};

// Widgets need the QApplication that QTEST_MAIN creates. The moc file is included after it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstImportDialog)
#include "tst_importdialog.moc"
