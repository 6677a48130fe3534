#include "StatementSetGolden.h"

#include "import/core/CamtReader.h"
#include "import/core/LayoutGuess.h"
#include "import/core/Mt940Reader.h"

#include <QtTest>

using namespace importcore;

Q_DECLARE_METATYPE(importcore::Layout)

// The camt and MT940 readers: each file's statements, lines, directions,
// amounts, dates and balances as one text, and each refusal with its
// message and line.
class tst_StatementSets : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void guessesTheLayout();
};

namespace {

QByteArray camt(const QString& body, const QString& message = QStringLiteral("BkToCstmrStmt"),
                const QString& version = QStringLiteral("camt.053.001.02")) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:%1\">\n"
                           "<%2><GrpHdr><MsgId>M1</MsgId></GrpHdr>\n%3</%2>\n</Document>\n")
                .arg(version, message, body))
        .toUtf8();
}

QString iban(const QString& id) {
    return QStringLiteral("<Acct><Id><IBAN>%1</IBAN></Id></Acct>\n").arg(id);
}

QString bal(const QString& code, const QString& amount, const QString& indicator,
            const QString& date, const QString& dateTag = QStringLiteral("Dt")) {
    return QStringLiteral("<Bal><Tp><CdOrPrtry><Cd>%1</Cd></CdOrPrtry></Tp>"
                          "<Amt Ccy=\"EUR\">%2</Amt><CdtDbtInd>%3</CdtDbtInd>"
                          "<Dt><%5>%4</%5></Dt></Bal>\n")
        .arg(code, amount, indicator, date, dateTag);
}

// An entry; `more` goes inside it after the dates.
QString ntry(const QString& amount, const QString& indicator, const QString& date,
             const QString& more, const QString& status = QStringLiteral("<Sts>BOOK</Sts>")) {
    return QStringLiteral("<Ntry><Amt Ccy=\"EUR\">%1</Amt><CdtDbtInd>%2</CdtDbtInd>%3"
                          "<BookgDt><Dt>%4</Dt></BookgDt><ValDt><Dt>%4</Dt></ValDt>%5</Ntry>\n")
        .arg(amount, indicator, status, date, more);
}

QString btc(const QString& domain, const QString& family, const QString& sub) {
    return QStringLiteral("<BkTxCd><Domn><Cd>%1</Cd><Fmly><Cd>%2</Cd><SubFmlyCd>%3</SubFmlyCd>"
                          "</Fmly></Domn></BkTxCd>")
        .arg(domain, family, sub);
}

QString remittance(const QString& text) {
    return QStringLiteral("<NtryDtls><TxDtls><RmtInf><Ustrd>%1</Ustrd></RmtInf></TxDtls>"
                          "</NtryDtls>")
        .arg(text);
}

QString stmt(const QString& inner) {
    return QStringLiteral("<Stmt><Id>S1</Id>\n") + inner + QStringLiteral("</Stmt>\n");
}

QByteArray mt940(const QStringList& lines, const char* end = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + end;
    return bytes;
}

} // namespace

void tst_StatementSets::reads_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("golden");

    const QString de = QStringLiteral("DE89370400440532013000");
    QTest::newRow("camt.053.001.02: balances, booked lines, a pending one left out")
        << Layout::Camt
        << camt(stmt(
               iban(QStringLiteral("DE89 3704 0044 0532 0130 00")) +
               bal(QStringLiteral("OPBD"), QStringLiteral("1000.00"), QStringLiteral("CRDT"),
                   QStringLiteral("2025-03-10")) +
               bal(QStringLiteral("CLBD"), QStringLiteral("1237.5"), QStringLiteral("CRDT"),
                   QStringLiteral("2025-03-10")) +
               ntry(
                   QStringLiteral("250.00"), QStringLiteral("CRDT"), QStringLiteral("2025-03-10"),
                   QStringLiteral("<AcctSvcrRef>REF1</AcctSvcrRef>") +
                       btc(QStringLiteral("PMNT"), QStringLiteral("RCDT"), QStringLiteral("ESCT")) +
                       remittance(QStringLiteral("Fatura  42"))) +
               ntry(QStringLiteral("12.5"), QStringLiteral("DBIT"), QStringLiteral("2025-03-10"),
                    QStringLiteral("<NtryRef>N2</NtryRef><AcctSvcrRef>REF2</AcctSvcrRef>"
                                   "<AddtlNtryInf>Tarifa</AddtlNtryInf>")) +
               ntry(QStringLiteral("99.00"), QStringLiteral("DBIT"), QStringLiteral("2025-03-11"),
                    QString(), QStringLiteral("<Sts>PDNG</Sts>"))))
        << QStringList{QStringLiteral("pending 1"),
                       QStringLiteral("DE89 3704 0044 0532 0130 00 open 1000.00 close 1237.50 "
                                      "2025-03-10"),
                       QStringLiteral("  2025-03-10 C 250.00 [REF1] Fatura 42 PMNT/RCDT/ESCT"),
                       QStringLiteral("  2025-03-10 D 12.50 [REF2] Tarifa")};

    // A later version under a prefix, another identification, the
    // previous day's closing as the opening, DtTm dates, a status with a
    // code, the entry's own reference, and a reversal as the bank gives it.
    QTest::newRow("camt.053.001.08: prefix, Othr, PRCD, DtTm, reversal")
        << Layout::Camt
        << QStringLiteral(
               "<?xml version=\"1.0\"?>\n"
               "<c:Document xmlns:c=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\">\n"
               "<c:BkToCstmrStmt><c:Stmt>\n"
               "<c:Acct><c:Id><c:Othr><c:Id>0012345678</c:Id></c:Othr></c:Id></c:Acct>\n"
               "<c:Bal><c:Tp><c:CdOrPrtry><c:Cd>PRCD</c:Cd></c:CdOrPrtry></c:Tp>"
               "<c:Amt Ccy=\"CHF\">50.00</c:Amt><c:CdtDbtInd>DBIT</c:CdtDbtInd>"
               "<c:Dt><c:DtTm>2025-03-09T23:59:59+01:00</c:DtTm></c:Dt></c:Bal>\n"
               "<c:Bal><c:Tp><c:CdOrPrtry><c:Cd>CLBD</c:Cd></c:CdOrPrtry></c:Tp>"
               "<c:Amt Ccy=\"CHF\">30.00</c:Amt><c:CdtDbtInd>CRDT</c:CdtDbtInd>"
               "<c:Dt><c:DtTm>2025-03-10T18:00:00</c:DtTm></c:Dt></c:Bal>\n"
               "<c:Ntry><c:NtryRef>E1</c:NtryRef><c:Amt Ccy=\"CHF\">80.00</c:Amt>"
               "<c:CdtDbtInd>CRDT</c:CdtDbtInd><c:RvslInd>true</c:RvslInd>"
               "<c:Sts><c:Cd>BOOK</c:Cd></c:Sts>"
               "<c:BookgDt><c:DtTm>2025-03-10T09:15:00</c:DtTm></c:BookgDt>"
               "<c:BkTxCd><c:Prtry><c:Cd>NRTI+191</c:Cd></c:Prtry></c:BkTxCd>"
               "<c:AddtlNtryInf>Devolucao</c:AddtlNtryInf></c:Ntry>\n"
               "</c:Stmt></c:BkToCstmrStmt></c:Document>\n")
               .toUtf8()
        << QStringList{QStringLiteral("0012345678 open -50.00 close 30.00 2025-03-10"),
                       QStringLiteral("  2025-03-10 C 80.00 [E1] ESTORNO Devolucao NRTI+191")};

    QTest::newRow("camt: a batch is one line of its total, its details kept")
        << Layout::Camt
        << camt(stmt(iban(de) +
                     ntry(QStringLiteral("300.00"), QStringLiteral("DBIT"),
                          QStringLiteral("2025-03-12"),
                          QStringLiteral("<AcctSvcrRef>B1</AcctSvcrRef>"
                                         "<NtryDtls><Btch><NbOfTxs>2</NbOfTxs></Btch>"
                                         "<TxDtls><Refs><EndToEndId>P1</EndToEndId></Refs>"
                                         "<AmtDtls><TxAmt><Amt Ccy=\"EUR\">100.00</Amt>"
                                         "</TxAmt></AmtDtls><CdtDbtInd>DBIT</CdtDbtInd>"
                                         "<RltdPties><Cdtr><Nm>Ana</Nm></Cdtr></RltdPties>"
                                         "<RmtInf><Ustrd>Salario</Ustrd></RmtInf></TxDtls>"
                                         "<TxDtls><Refs><EndToEndId>P2</EndToEndId></Refs>"
                                         "<Amt Ccy=\"EUR\">200.00</Amt>"
                                         "<RmtInf><Ustrd>Salario</Ustrd></RmtInf></TxDtls>"
                                         "</NtryDtls>"))))
        << QStringList{QStringLiteral("DE89370400440532013000 open - close - "),
                       QStringLiteral("  2025-03-12 D 300.00 [B1] LOTE 2 TRANSACOES"),
                       QStringLiteral("  detail 6 D 100.00 [P1] Ana Salario"),
                       QStringLiteral("  detail 6 D 200.00 [P2] Salario")};

    QTest::newRow("camt: two accounts' statements, each its own")
        << Layout::Camt
        << camt(stmt(iban(de) + ntry(QStringLiteral("1.00"), QStringLiteral("CRDT"),
                                     QStringLiteral("2025-03-10"), QString())) +
                stmt(iban(QStringLiteral("BR1500000000012340000123456C1")) +
                     ntry(QStringLiteral("2.00"), QStringLiteral("DBIT"),
                          QStringLiteral("2025-03-10"), QString())))
        << QStringList{QStringLiteral("DE89370400440532013000 open - close - "),
                       QStringLiteral("  2025-03-10 C 1.00 [] "),
                       QStringLiteral("BR1500000000012340000123456C1 open - close - "),
                       QStringLiteral("  2025-03-10 D 2.00 [] ")};

    QTest::newRow("camt.052: a report, not final, its interim balance as the closing")
        << Layout::Camt
        << camt(QStringLiteral("<Rpt>") + iban(de) +
                    bal(QStringLiteral("ITBD"), QStringLiteral("7.00"), QStringLiteral("CRDT"),
                        QStringLiteral("2025-03-10")) +
                    QStringLiteral("</Rpt>\n"),
                QStringLiteral("BkToCstmrAcctRpt"), QStringLiteral("camt.052.001.06"))
        << QStringList{QStringLiteral("not final"),
                       QStringLiteral("DE89370400440532013000 open - close 7.00 2025-03-10")};

    QTest::newRow("mt940: entry date, wrapped :86:, no final line break")
        << Layout::Mt940
        << mt940({QStringLiteral(":20:STMT1"), QStringLiteral(":25:10020030/1234567"),
                  QStringLiteral(":28C:00001/001"), QStringLiteral(":60F:C250310EUR1000,00"),
                  QStringLiteral(":61:2503100310D12,5NMSCNONREF//B1"), QStringLiteral(":86:TARIFA"),
                  QStringLiteral("MENSAL"), QStringLiteral(":61:2503110311CR250,NTRFREF2"),
                  QStringLiteral(":86:") + QString(61, QLatin1Char('A')), QStringLiteral("BC"),
                  QStringLiteral(":62F:C250311EUR1237,50"), QStringLiteral("-")},
                 "\n")
               .chopped(1)
        << QStringList{QStringLiteral("10020030/1234567 open 1000.00 close 1237.50 2025-03-11"),
                       QStringLiteral("  2025-03-10 D 12.50 [B1] TARIFA MENSAL"),
                       QStringLiteral("  2025-03-11 C 250.00 [REF2] ") +
                           QString(61, QLatin1Char('A')) + QStringLiteral("BC")};

    // The network's envelope, two statements, intermediate balances,
    // reversals both ways, 30 February, a structured :86: broken mid-field,
    // stray control bytes and a DOS end-of-file.
    QTest::newRow("mt940: envelope, two statements, dialects")
        << Layout::Mt940
        << mt940({QStringLiteral("{1:F01BANKDEFFAXXX0000000000}{2:O9401200250228BANKDEFFXXXX}{4:"),
                  QStringLiteral(":20:A"), QStringLiteral(":25:DE89370400440532013000"),
                  QStringLiteral(":60M:D250228EUR10,00"),
                  QStringLiteral(":61:2502300228RD5,00NINTNONREF"),
                  QStringLiteral(":86:166?00ZINS?20ABSCHLU"), QStringLiteral("SS?21Q1?32BANK"),
                  QStringLiteral(":61:250228RCR3,00NTRFX\x01Y"),
                  QStringLiteral(":62M:D250228EUR8,00"), QStringLiteral("-}"),
                  QStringLiteral(":20:B"), QStringLiteral(":25:12345678"),
                  QStringLiteral(":60F:C250301EUR0,"), QStringLiteral(":62F:C250301EUR0,"),
                  QStringLiteral("-\x1a")})
        << QStringList{QStringLiteral("DE89370400440532013000 open -10.00 close -8.00 2025-02-28"),
                       QStringLiteral("  2025-02-28 C 5.00 [] ESTORNO ZINS ABSCHLUSSQ1 BANK"),
                       QStringLiteral("  2025-02-28 D 3.00 [X Y] ESTORNO"),
                       QStringLiteral("12345678 open 0.00 close 0.00 2025-03-01")};

    QTest::newRow("mt942: flagged")
        << Layout::Mt940
        << mt940({QStringLiteral(":20:R"), QStringLiteral(":25:12345678"),
                  QStringLiteral(":34F:EURC0,"), QStringLiteral(":13D:2503101200+0100"),
                  QStringLiteral(":61:250310C1,00NTRFR1"), QStringLiteral("-")})
        << QStringList{QStringLiteral("not final"), QStringLiteral("12345678 open - close - "),
                       QStringLiteral("  2025-03-10 C 1.00 [R1] ")};
}

void tst_StatementSets::reads() {
    QFETCH(Layout, layout);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, golden);
    const StatementSet set = readStatementSet(file, layout);
    QCOMPARE(goldenOf(set), golden);
    // The declared sums are the lines': a wrong amount would not add up.
    for (const StatementFile& s : set.statements) {
        const DeclaredStatement& d = s.statements.first();
        QCOMPARE(d.entries, int(s.lines.size()));
        QCOMPARE(d.debitCents, s.totalDebitCents);
        QCOMPARE(d.creditCents, s.totalCreditCents);
        if (d.openingCents && d.closingCents)
            QCOMPARE(d.closingMatches(), std::optional<bool>(true));
    }
}

void tst_StatementSets::refuses_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");

    const QString notCamt =
        QStringLiteral("O arquivo não é um extrato camt.053 ou camt.052 (ISO 20022).");
    const QString de = QStringLiteral("DE89370400440532013000");
    QTest::newRow("camt: another ISO 20022 message")
        << Layout::Camt << camt(QString(), QStringLiteral("BkToCstmrDbtCdtNtfctn")) << notCamt << 3;
    QTest::newRow("camt: no XML") << Layout::Camt << QByteArray("TARIFA;12,50\n") << notCamt << 0;
    QTest::newRow("camt: cut short")
        << Layout::Camt << camt(stmt(iban(de))).left(170)
        << QStringLiteral("O arquivo camt não é um XML bem formado.") << 4;
    QTest::newRow("camt: three decimals")
        << Layout::Camt
        << camt(stmt(iban(de) + ntry(QStringLiteral("1.005"), QStringLiteral("CRDT"),
                                     QStringLiteral("2025-03-10"), QString())))
        << QStringLiteral("Valor inválido: \"1.005\".") << 6;
    QTest::newRow("camt: no direction")
        << Layout::Camt
        << camt(stmt(iban(de) + ntry(QStringLiteral("1.00"), QStringLiteral("X"),
                                     QStringLiteral("2025-03-10"), QString())))
        << QStringLiteral("Indicador de débito ou crédito inválido: \"X\".") << 6;
    QTest::newRow("camt: no account")
        << Layout::Camt << camt(stmt(QString()))
        << QStringLiteral("Extrato sem a identificação da conta (IBAN ou outra).") << 4;

    QTest::newRow("mt940: decimal point")
        << Layout::Mt940
        << mt940({QStringLiteral(":20:A"), QStringLiteral(":25:1"),
                  QStringLiteral(":61:250310C12.50NTRFX")})
        << QStringLiteral("Valor inválido: \"12\".") << 3;
    QTest::newRow("mt940: no month 13") << Layout::Mt940
                                        << mt940({QStringLiteral(":20:A"), QStringLiteral(":25:1"),
                                                  QStringLiteral(":60F:C251310EUR1,00")})
                                        << QStringLiteral("Data inválida: \"251310\".") << 3;
    QTest::newRow("mt940: a line before the account")
        << Layout::Mt940 << mt940({QStringLiteral(":20:A"), QStringLiteral(":61:250310C1,00NTRFX")})
        << QStringLiteral("Extrato sem o campo :25: (conta).") << 2;
    QTest::newRow("mt940: a NUL byte")
        << Layout::Mt940 << QByteArray(":20:A\r\n:25:1\r\n:86:A\0B\r\n", 22)
        << QStringLiteral("O arquivo não é um arquivo texto!") << 3;
    QTest::newRow("mt940: not MT940") << Layout::Mt940 << QByteArray("data;valor\n")
                                      << QStringLiteral("Linha fora de um campo do MT940.") << 1;
}

void tst_StatementSets::refuses() {
    QFETCH(Layout, layout);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, line);
    try {
        readStatementSet(file, layout);
        QFAIL("read");
    } catch (const ReadError& error) {
        QCOMPARE(error.message(), message);
        QCOMPARE(error.line(), line);
    }
}

void tst_StatementSets::guessesTheLayout() {
    QCOMPARE(guessLayout(camt(QString())), std::optional<Layout>(Layout::Camt));
    QCOMPARE(guessLayout(mt940({QStringLiteral(":20:A"), QStringLiteral(":25:1")})),
             std::optional<Layout>(Layout::Mt940));
    QCOMPARE(guessLayout("{1:F01X}{2:O940}{4:\r\n:20:A\r\n"), std::optional<Layout>(Layout::Mt940));
    QCOMPARE(layoutName(Layout::Camt), QStringLiteral("camt"));
    QCOMPARE(layoutName(Layout::Mt940), QStringLiteral("mt940"));
}

QTEST_GUILESS_MAIN(tst_StatementSets)
#include "tst_statementsets.moc"
