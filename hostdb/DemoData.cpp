#include "hostdb/DemoData.h"

#include "hostdb/DemoCards.h"
#include "hostdb/DemoDay.h"
#include "hostdb/Error.h"
#include "hostdb/Rows.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace hostdb {

namespace {

// Species: DEB and CRE take effect at once, CH and CHE clear through the
// bank.
constexpr char DEB[] = "DEB";
constexpr char CRE[] = "CRE";
constexpr char CH[] = "CH";
constexpr char CHE[] = "CHE";

// Reconciliation starts this many days before the demo's day.
constexpr int reconciliationStartDaysAgo = 60;

struct Statement {
    int conta;
    int daysAgo;
    const char* situacao;
    const char* origem;
};

// A movement and, when `inStatement`, the statement entry the bank shows
// for it (with `valorExtrato` when the bank shows another value). A
// reconciled movement in a statement is marked by reconciling that
// statement, so that undoing it finds what it marked.
struct Movement {
    int conta;
    int daysAgo;
    const char* especie;
    int historico;
    const char* documento;
    double valor;
    bool reconciled;
    bool inStatement;
    std::optional<double> valorExtrato = std::nullopt;
    std::optional<int> dueInDays = std::nullopt;
};

// Account 1 (company 1, bank 1): reconciled 5 days ago, open yesterday with
// entries that match every movement. Account 2 (company 1, bank 237):
// reconciled 5 days ago (imported), open yesterday (keyed in by hand, so
// that its entries can be corrected) with a value that differs and a
// deposit missing. Account 3 (company 1, bank 637, same number as 2):
// divergent 3 days ago. Account 5 (company 2): reconciled 4 days ago, open
// 2 days ago. Account 6 (company 3, without financial parameters): open
// yesterday. Account 7 (company 1, bank 1): open 2 days ago with a card
// settlement (one bank credit for three receipts of the books) and open
// yesterday with a payment batch (one book debit paid as two bank lines),
// each a group for the clerk to accept.
const Statement statements[] = {
    {1, 5, "C", "M"},
    {1, 1, "A", "M"},
    {2, 5, "C", "A"},
    {2, 1, "A", "M"},
    {3, 3, "D", "M"},
    {5, 4, "C", "M"},
    {5, 2, "A", "A"},
    {6, 1, "A", "M"},
    // Before reconciliation started: an imported day left divergent, so that
    // account 1 lists every status.
    {1, 70, "D", "A"},
    {7, 2, "A", "M"},
    {7, 1, "A", "M"},
};

const Movement movements[] = {
    {1, 30, CRE, 102, "ABERTURA", 10000.00, true, false},
    {1, 10, CH, 103, "850000", 200.00, false, false}, // reversed the day after
    {1, 5, DEB, 101, nullptr, 12.50, true, true},
    {1, 5, CRE, 105, "TED100", 800.00, true, true},
    {1, 1, DEB, 101, nullptr, 12.50, false, true},
    {1, 1, CRE, 102, "000123", 1500.00, false, true},
    {1, 1, CH, 103, "850001", 350.00, false, true},
    {1, 1, DEB, 104, "NF4411", 980.40, false, true},
    {1, 0, CH, 103, "850003", 420.00, false, false, std::nullopt, 10},
    {2, 30, CRE, 102, "ABERTURA", 5000.00, true, false},
    {2, 5, DEB, 104, "NF8000", 1200.00, true, true},
    {2, 1, DEB, 101, nullptr, 25.00, false, true},
    {2, 1, CRE, 105, "TED778", 2000.00, false, true},
    {2, 1, DEB, 104, "NF9001", 430.00, false, true, 450.00},
    {2, 1, CRE, 102, "000777", 300.00, false, false},
    {3, 3, CRE, 102, "DEP555", 700.00, false, true},
    {5, 30, CRE, 102, "ABERTURA", 20000.00, true, false},
    {5, 4, DEB, 101, nullptr, 18.00, true, true},
    {5, 4, CH, 103, "120001", 5000.00, true, true},
    {5, 2, CHE, 106, "770001", 1250.00, false, true},
    {5, 0, CH, 103, "120003", 3000.00, false, false, std::nullopt, 15},
    {6, 1, CRE, 105, "TED900", 650.00, false, true},
};

// Account 7's days of groups, keyed after everything else.
const Movement groupedMovements[] = {
    {7, 30, CRE, 102, "ABERTURA", 3000.00, true, false},
    {7, 2, DEB, 101, nullptr, 9.90, false, true},
    {7, 2, CRE, 102, "CV1001", 415.20, false, false},
    {7, 2, CRE, 102, "CV1002", 389.90, false, false},
    {7, 2, CRE, 102, "CV1003", 429.40, false, false},
    {7, 1, DEB, 101, nullptr, 9.90, false, true},
    {7, 1, DEB, 104, "LOTE77", 2350.00, false, false},
};

// What the bank shows that no movement of the books matches one to one.
struct BankEntry {
    int conta;
    int daysAgo;
    const char* especie;
    int historico;
    const char* documento;
    double valor;
};

const BankEntry bankEntries[] = {
    // A fee the books lack, on account 3 and on account 1's old divergent
    // day.
    {3, 3, DEB, 101, nullptr, 8.90},
    {1, 70, DEB, 101, nullptr, 4.50},
    // Account 7: the card acquirer's net credit for CV1001 to CV1003, and
    // the batch LOTE77 as the bank paid it, one line per supplier.
    {7, 2, CRE, 102, "RV5521", 1234.50},
    {7, 1, DEB, 104, "LOTE77-1", 1500.00},
    {7, 1, DEB, 104, "LOTE77-2", 850.00},
};

// The books of the days of the clean files of samples/, which are dated
// March 2025: each file, imported into its account and written, reconciles
// day by day. Fees and what the bank names only by its own transaction id
// carry no document and pair by history and value; the cheques were written
// days before they cleared. All stay open until a clerk reconciles them.
struct SampleMovement {
    int conta;
    int day; // of March 2025
    const char* especie;
    int historico;
    const char* documento;
    double valor;
};

const SampleMovement sampleMovements[] = {
    // Account 2 (Bradesco 98765-4): febraban/bradesco_237.ret and
    // txt/bradesco_237.txt hold the same entries.
    {2, 10, DEB, 101, nullptr, 12.90},
    {2, 10, CRE, 102, "2001", 1500.00},
    {2, 6, CH, 103, "850010", 350.00},
    {2, 11, DEB, 104, "3001", 980.40},
    {2, 11, CRE, 105, "4001", 2000.00},
    // ofx/extrato_bradesco_237.ofx
    {2, 17, DEB, 101, nullptr, 25.00},
    {2, 17, CRE, 105, "TED778", 2000.00},
    {2, 18, DEB, 104, "NF9001", 430.00},
    {2, 19, CRE, 102, "000777", 300.00},
    // febraban/bradesco_237_corte_a.ret, then _b.ret (the 24th again with
    // a late line, and the 25th)
    {2, 21, CRE, 102, "2101", 500.00},
    {2, 24, DEB, 101, nullptr, 15.00},
    {2, 24, DEB, 104, "2402", 300.00},
    {2, 24, DEB, 104, "2403", 150.00},
    {2, 25, CRE, 105, "2501", 1200.00},
    {2, 25, DEB, 101, nullptr, 15.00},
    // Account 3 (Sofisa 98765-0): febraban/sofisa_637.ret
    {3, 10, DEB, 101, nullptr, 8.90},
    {3, 10, CRE, 105, "2001", 1250.00},
    {3, 11, CRE, 102, "3001", 300.00},
    // Account 1 (Banco do Brasil 12345-6): febraban/brasil_001.ret
    {1, 10, DEB, 101, nullptr, 25.50},
    {1, 10, CRE, 102, "0002001", 800.00},
    {1, 7, CH, 103, "850020", 420.00},
    {1, 11, DEB, 104, "3001", 150.75},
    {1, 11, CRE, 105, "4001", 999.99},
    // ofx/extrato_bb_001.ofx
    {1, 17, DEB, 101, nullptr, 12.50},
    {1, 17, CRE, 102, "000123", 1500.00},
    {1, 18, DEB, 104, "NF4411", 980.40},
    {1, 18, CRE, 105, "TED100", 800.00},
    {1, 19, DEB, 101, nullptr, 15.30},
    {1, 19, CRE, 105, nullptr, 20.00},
    // ofx/extrato_bb_001_e_cartao.ofx (the account's part)
    {1, 20, DEB, 101, nullptr, 12.50},
    {1, 20, CRE, 102, nullptr, 250.00},
    {1, 20, DEB, 104, nullptr, 310.00},
};

QDate sampleDay(int day) {
    return QDate(2025, 3, day);
}

// The samples' days go in only when they come before every day of the
// demo's own, and so before its reconciliation start date: then neither
// set of days meets the other, the pre-check never counts them, and a
// demo dated in March 2025 keeps its own days as they are.
bool samplesFit(const QDate& today) {
    int oldest = reconciliationStartDaysAgo;
    for (const Statement& e : statements)
        oldest = std::max(oldest, e.daysAgo);
    for (const Movement& m : movements)
        oldest = std::max(oldest, m.daysAgo);
    for (const Movement& m : groupedMovements)
        oldest = std::max(oldest, m.daysAgo);
    QDate last = sampleDay(1);
    for (const SampleMovement& m : sampleMovements)
        last = std::max(last, sampleDay(m.day));
    return last < today.addDays(-oldest);
}

// A small two-coloured bitmap for a company's logo.
QByteArray logo(quint8 red, quint8 green, quint8 blue) {
    const int width = 48, height = 24, rowSize = width * 3;
    QByteArray bmp(54 + rowSize * height, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bmp.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, quint32(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, 24);
    put32(34, quint32(rowSize * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool band = y > height / 3 && y < 2 * height / 3;
            char* pixel = bmp.data() + 54 + y * rowSize + x * 3;
            pixel[0] = char(band ? 255 : blue);
            pixel[1] = char(band ? 255 : green);
            pixel[2] = char(band ? 255 : red);
        }
    }
    return bmp;
}

QVariant text(const char* value) {
    return value ? QVariant(QString::fromUtf8(value)) : QVariant();
}

void insertMasterData(QSqlDatabase& db, const QDate& today) {
    Rows config(db, QStringLiteral("insert into orvex.config_orvex"
                                   " (data_inicio_conciliacao, plano_contas_unificado)"
                                   " values (?, ?)"));
    config.add({config.day(today.addDays(-reconciliationStartDaysAgo)), 0});

    Rows empresa(db, QStringLiteral("insert into orvex_fis.empresa"
                                    " (codigo_empresa, razao_social, logotipo) values (?, ?, ?)"));
    empresa.add({1, QStringLiteral("Orvex Comércio e Serviços Ltda"), logo(0, 51, 153)});
    empresa.add({2, QStringLiteral("Orvex Indústria S.A."), logo(153, 0, 0)});
    empresa.add({3, QStringLiteral("Orvex Participações S.A."), QVariant()});
    Rows filial(db, QStringLiteral("insert into orvex_fis.filial"
                                   " (codigo_empresa, codigo_empresa_filial) values (?, ?)"));
    filial.add({1, 2});

    Rows parametros(db, QStringLiteral("insert into orvex_fin.parametros (codigo_empresa,"
                                       " forma_saldo_sem_cheque_pre,"
                                       " bloquear_alteracao_extrato_imp) values (?, ?, ?)"));
    parametros.add({1, QStringLiteral("V"), 0});
    parametros.add({2, QStringLiteral("C"), 1});

    Rows direito(db, QStringLiteral("insert into orvex.direito_usuario"
                                    " (usuario, no_insert, no_update, no_delete)"
                                    " values (?, ?, ?, ?)"));
    direito.add({QStringLiteral("CONSULTA"), 1, 1, 1});
    Rows permissao(db, QStringLiteral("insert into orvex.empresa_usuario"
                                      " (usuario, codigo_empresa) values (?, ?)"));
    permissao.add({QStringLiteral("CONSULTA"), 1});

    Rows banco(db,
               QStringLiteral("insert into orvex_fin.banco (codigo_banco, nome) values (?, ?)"));
    banco.add({1, QStringLiteral("Banco do Brasil S.A.")});
    banco.add({237, QStringLiteral("Banco Bradesco S.A.")});
    banco.add({341, QStringLiteral("Itaú Unibanco S.A.")});
    banco.add({637, QStringLiteral("Banco Sofisa S.A.")});

    Rows agencia(db, QStringLiteral("insert into orvex_fin.agencia (sequencial_agencia,"
                                    " codigo_banco, codigo_agencia, digito, nome)"
                                    " values (?, ?, ?, ?, ?)"));
    agencia.add({1, 1, QStringLiteral("1234"), QStringLiteral("5"), QStringLiteral("Centro")});
    agencia.add({2, 237, QStringLiteral("0456"), QStringLiteral("7"), QStringLiteral("Paulista")});
    agencia.add({3, 637, QStringLiteral("0001"), QVariant(), QStringLiteral("Matriz")});
    agencia.add({4, 341, QStringLiteral("0789"), QStringLiteral("1"), QStringLiteral("Savassi")});

    Rows conta(db, QStringLiteral("insert into orvex_fin.conta_corrente"
                                  " (sequencial_conta_corrente, sequencial_agencia,"
                                  " codigo_empresa, numero_conta, digito, nome, ativa)"
                                  " values (?, ?, ?, ?, ?, ?, ?)"));
    const QString s = QStringLiteral("S");
    conta.add(
        {1, 1, 1, QStringLiteral("12345"), QStringLiteral("6"), QStringLiteral("BB Movimento"), s});
    conta.add({2, 2, 1, QStringLiteral("98765"), QStringLiteral("4"),
               QStringLiteral("Bradesco Pagamentos"), s});
    conta.add({3, 3, 1, QStringLiteral("98765"), QStringLiteral("0"),
               QStringLiteral("Sofisa Recebimentos"), s});
    conta.add({4, 4, 1, QStringLiteral("55555"), QStringLiteral("1"),
               QStringLiteral("Itaú Encerrada"), QStringLiteral("N")});
    conta.add(
        {5, 1, 2, QStringLiteral("22222"), QStringLiteral("3"), QStringLiteral("BB Indústria"), s});
    conta.add({6, 2, 3, QStringLiteral("33333"), QStringLiteral("9"),
               QStringLiteral("Bradesco Participações"), s});
    conta.add({7, 1, 1, QStringLiteral("24680"), QStringLiteral("2"),
               QStringLiteral("BB Cartões e Lotes"), s});
    // How the camt and MT940 samples name the two accounts.
    Rows identificacao(db, QStringLiteral("insert into orvex_fin.conta_corrente_identificacao"
                                          " (sequencial_conta_corrente, identificacao)"
                                          " values (?, ?)"));
    identificacao.add({1, QStringLiteral("BR1500000000012340000123456C1")});
    identificacao.add({2, QStringLiteral("BR6860746948045600000987654C1")});

    Rows especie(db, QStringLiteral("insert into orvex_fin.especie_movimento"
                                    " (codigo_especie_movimento, descricao, tipo, compensacao)"
                                    " values (?, ?, ?, ?)"));
    especie.add({text(DEB), QStringLiteral("Débito"), QStringLiteral("D"), 0});
    especie.add({text(CRE), QStringLiteral("Crédito"), QStringLiteral("C"), 0});
    especie.add({text(CH), QStringLiteral("Cheque emitido"), QStringLiteral("D"), 1});
    especie.add({text(CHE), QStringLiteral("Cheque depositado"), QStringLiteral("C"), 1});
}

void insertBudget(QSqlDatabase& db) {
    Rows objeto(db, QStringLiteral("insert into orvex_ger.objeto_custo"
                                   " (codigo_objeto_custo, descricao, ativo) values (?, ?, ?)"));
    objeto.add({10, QStringLiteral("Administrativo"), 1});
    objeto.add({20, QStringLiteral("Comercial"), 1});
    objeto.add({30, QStringLiteral("Projeto encerrado"), 0});

    Rows empenho(db, QStringLiteral("insert into orvex_ger.empenho (codigo_empenho, descricao,"
                                    " ativo, tipo_empenho_financeiro,"
                                    " permite_movimento_bancario, id_conta_contabil)"
                                    " values (?, ?, ?, ?, ?, ?)"));
    empenho.add({3101, QStringLiteral("Despesas bancárias"), 1, 1, 1, 11});
    empenho.add({3102, QStringLiteral("Fornecedores"), 1, 1, 1, 12});
    empenho.add({3103, QStringLiteral("Receitas de clientes"), 1, 1, QVariant(), 13});
    empenho.add({3104, QStringLiteral("Empenho desativado"), 0, 1, 1, QVariant()});
    empenho.add({3105, QStringLiteral("Empenho não financeiro"), 1, 0, 1, QVariant()});
    empenho.add({3106, QStringLiteral("Sem movimento bancário"), 1, 1, 0, 14});

    Rows empenhoConta(db, QStringLiteral("insert into orvex_ger.empenho_conta"
                                         " (codigo_empenho, codigo_objeto_custo) values (?, ?)"));
    empenhoConta.add({3101, 10});
    empenhoConta.add({3102, 10});
    empenhoConta.add({3102, 20});
    empenhoConta.add({3103, 20});

    // 1 is the parent of the others, so only 11 to 14 may take entries.
    Rows contabil(db, QStringLiteral("insert into orvex_fis.conta_contabil"
                                     " (codigo_conta_contabil, codigo_conta_contabil_pai, conta,"
                                     " descricao, possui_centro_custo, possui_objeto_custo,"
                                     " codigo_empresa) values (?, ?, ?, ?, ?, ?, ?)"));
    contabil.add({1, QVariant(), QVariant(), QStringLiteral("Resultado"), 0, 0, 1});
    contabil.add({11, 1, 3101, QStringLiteral("Despesas bancárias"), 1, 1, 1});
    contabil.add({12, 1, 3102, QStringLiteral("Fornecedores"), 1, 2, 1});
    contabil.add({13, 1, 3103, QStringLiteral("Receitas de clientes"), 0, 0, 1});
    contabil.add({14, 1, 3106, QStringLiteral("Aplicações"), 0, 0, 2});
    Rows contabilObjeto(db, QStringLiteral("insert into orvex_fis.conta_contabil_objeto_custo"
                                           " (codigo_conta_contabil, codigo_objeto_custo)"
                                           " values (?, ?)"));
    contabilObjeto.add({11, 10});
    contabilObjeto.add({12, 10});
    contabilObjeto.add({12, 20});

    Rows cliente(db, QStringLiteral("insert into orvex_fin.cliente (codigo_cliente, razao_social)"
                                    " values (?, ?)"));
    cliente.add({1, QStringLiteral("Mercado Central Ltda")});
    cliente.add({2, QStringLiteral("Distribuidora Norte S.A.")});
}

void insertHistories(QSqlDatabase& db) {
    Rows historico(
        db, QStringLiteral("insert into orvex_fin.historico_bancario (codigo_historico_bancario,"
                           " descricao, gerar_movimento_bancario, gera_credito_indefinido,"
                           " permite_alterar_especie, permite_alterar_empenho,"
                           " permite_alterar_objeto_custo, codigo_especie_movimento,"
                           " codigo_empenho, codigo_objeto_custo)"
                           " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant none;
    historico.add({101, QStringLiteral("Tarifa bancária"), 1, 0, 0, 0, 0, text(DEB), 3101, 10});
    historico.add({102, QStringLiteral("Depósito"), 1, 1, 1, 1, 1, text(CRE), 3103, none});
    historico.add({103, QStringLiteral("Cheque compensado"), 0, 0, 0, 0, 0, text(CH), none, none});
    historico.add(
        {104, QStringLiteral("Pagamento a fornecedor"), 1, 0, 0, 1, 1, text(DEB), 3102, 10});
    historico.add(
        {105, QStringLiteral("Transferência recebida"), 1, 0, 1, 1, 0, text(CRE), 3103, 20});
    historico.add({106, QStringLiteral("Cheque depositado"), 0, 0, 0, 0, 0, text(CHE), none, none});
    historico.add({107, QStringLiteral("Lançamento sem espécie"), 0, 0, 1, 1, 1, none, none, none});

    // Bank texts to histories: exact (0) or prefix (1); atualiza_extrato 0
    // switches a rule off, null counts as on.
    Rows regra(db, QStringLiteral("insert into orvex_fin.historico_conciliacao_extrato"
                                  " (codigo_banco, historico_correspondente,"
                                  " forma_busca_hist_bancario, codigo_historico_bancario,"
                                  " codigo_historico_bancario_deb, atualiza_extrato)"
                                  " values (?, ?, ?, ?, ?, ?)"));
    const char* const rules[][6] = {
        {"1", "TAR PACOTE SERVICOS", "0", nullptr, "101", "1"},
        {"1", "DEPOSITO", "1", "102", nullptr, nullptr},
        {"1", "CHEQUE COMPENSADO", "0", nullptr, "103", "1"},
        {"1", "PAGTO", "1", nullptr, "104", "1"},
        {"1", "TED RECEBIDA", "0", "105", nullptr, "1"},
        {"1", "DOC RECEBIDO", "0", "105", nullptr, "0"},
        {"237", "TARIFA BANCARIA", "0", nullptr, "101", "1"},
        {"237", "DEP", "1", "102", nullptr, "1"},
        {"237", "CHEQUE", "1", "106", "103", "1"},
        {"237", "PAGAMENTO", "1", nullptr, "104", "1"},
        {"237", "TED RECEBIDA", "0", "105", nullptr, "1"},
        {"637", "TARIFA", "1", nullptr, "101", "1"},
        {"637", "CREDITO", "1", "105", nullptr, "1"},
        {"637", "DEPOSITO", "1", "102", nullptr, "1"},
    };
    for (const auto& r : rules) {
        auto number = [](const char* v) {
            return v ? QVariant(QString::fromLatin1(v).toInt()) : QVariant();
        };
        regra.add(
            {number(r[0]), text(r[1]), number(r[2]), number(r[3]), number(r[4]), number(r[5])});
    }
}

void insertMovementsAndStatements(QSqlDatabase& db, const QDate& today) {
    // Reconciled statements start open; reconcile() closes them below.
    // A divergent one keeps no reconciliation date or user, as after a run.
    Rows extrato(db,
                 QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                                " sequencial_conta_corrente, data_movimento, situacao, origem)"
                                " values (nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO'), ?, ?, ?, ?)"));
    for (const Statement& e : statements) {
        const bool reconciled = QLatin1String(e.situacao) == QLatin1String("C");
        extrato.add({e.conta, extrato.day(today.addDays(-e.daysAgo)),
                     text(reconciled ? "A" : e.situacao), text(e.origem)});
    }

    Rows movimento(
        db, QStringLiteral("insert into orvex_fin.movimento_bancario"
                           " (sequencial_movimento_bancario, sequencial_conta_corrente,"
                           " codigo_especie_movimento, codigo_historico, documento, situacao,"
                           " data, data_conciliacao, data_vencimento, valor)"
                           " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Rows item(
        db, QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                           " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
                           " codigo_especie_movimento, origem)"
                           " select nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM'),"
                           " e.id_extrato_bancario, ?, ?, ?, ?,"
                           " case when e.origem = 'A' then 'A' end"
                           " from orvex_fin.extrato_bancario e"
                           " where e.sequencial_conta_corrente = ? and e.data_movimento = ?"));
    int key = 0;
    const auto add = [&](const Movement& m) {
        const QDate day = today.addDays(-m.daysAgo);
        const QVariant due = m.dueInDays ? movimento.day(today.addDays(*m.dueInDays)) : QVariant();
        // Only movements no statement shows are stored reconciled.
        const bool marked = m.reconciled && !m.inStatement;
        movimento.add({++key, m.conta, text(m.especie), m.historico, text(m.documento),
                       QString::fromLatin1(marked ? "C" : "A"), movimento.day(day),
                       marked ? movimento.day(day) : QVariant(), due, m.valor});
        if (m.inStatement)
            item.add({m.historico, text(m.documento), m.valorExtrato.value_or(m.valor),
                      text(m.especie), m.conta, item.day(day)});
    };
    for (const Movement& m : movements)
        add(m);
    if (samplesFit(today)) {
        for (const SampleMovement& m : sampleMovements)
            movimento.add({++key, m.conta, text(m.especie), m.historico, text(m.documento),
                           QStringLiteral("A"), movimento.day(sampleDay(m.day)), QVariant(),
                           QVariant(), m.valor});
    }
    for (const BankEntry& b : bankEntries)
        item.add({b.historico, text(b.documento), b.valor, text(b.especie), b.conta,
                  item.day(today.addDays(-b.daysAgo))});
    for (const Movement& m : groupedMovements)
        add(m);

    Rows estorno(db, QStringLiteral("insert into orvex_fin.estorno_pagamento"
                                    " (id_movimento_estornado, data) values (?, ?)"));
    estorno.add({2, estorno.day(today.addDays(-9))});
}

// The month before the recent days, for the overview to draw: every
// active account's business days reconciled up to the day before its
// first recent statement, its closing declared by the bank as the books
// hold it. Company 1 keeps a holiday of its own (no statement), and
// account 3 lacks one business day's file; its divergent day's file
// declares the closing without the fee the books lack.
struct MonthAccount {
    int conta;
    int empresa;
    int newestDaysAgo; // the newest day filled
};

const MonthAccount monthAccounts[] = {
    {1, 1, 6}, {2, 1, 6}, {3, 1, 4}, {5, 2, 5}, {6, 3, 2}, {7, 1, 3}, {cardAccount, 1, 5},
};
constexpr int monthOldestDaysAgo = 35;
constexpr int holidayDaysAgo = 9;
constexpr int missingDaysAgo = 16;

// The weekday nearest the day, looking back.
QDate weekdayFrom(const QDate& day) {
    QDate d = day;
    while (d.dayOfWeek() > 5)
        d = d.addDays(-1);
    return d;
}

void insertMonth(QSqlDatabase& db, const QDate& today) {
    const QDate holiday = weekdayFrom(today.addDays(-holidayDaysAgo));
    const QDate missing = weekdayFrom(today.addDays(-missingDaysAgo));
    Rows feriado(db, QStringLiteral("insert into orvex_fin.feriado_empresa"
                                    " (codigo_empresa, data, descricao) values (?, ?, ?)"));
    feriado.add({1, feriado.day(holiday), QStringLiteral("Aniversário da empresa")});
    Rows extrato(
        db, QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                           " sequencial_conta_corrente, data_movimento, situacao, origem,"
                           " data_conciliacao, saldo_final_banco)"
                           " select nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO'), ?, ?, 'C', 'A', ?,"
                           " coalesce(sum(s.valor_credito - s.valor_debito), 0)"
                           " from orvex_fin.saldo_conta s"
                           " where s.sequencial_conta_corrente = ? and s.data <= ?"));
    for (const MonthAccount& a : monthAccounts) {
        for (int ago = monthOldestDaysAgo; ago >= a.newestDaysAgo; --ago) {
            const QDate day = today.addDays(-ago);
            if (day.dayOfWeek() > 5 || (a.empresa == 1 && day == holiday) ||
                (a.conta == 3 && day == missing))
                continue;
            extrato.add({a.conta, extrato.day(day), extrato.day(day), a.conta, extrato.day(day)});
        }
    }
    Rows divergente(db, QStringLiteral("update orvex_fin.extrato_bancario"
                                       " set saldo_final_banco = (select sum(s.valor_credito"
                                       " - s.valor_debito) - ? from orvex_fin.saldo_conta s"
                                       " where s.sequencial_conta_corrente = 3 and s.data <= ?)"
                                       " where sequencial_conta_corrente = 3"
                                       " and data_movimento = ?"));
    const QDate day = today.addDays(-3);
    divergente.add({8.90, divergente.day(day), divergente.day(day)});
}

// Reconciles the statements meant to be reconciled, as a clerk would; each
// must reconcile cleanly.
void reconcile(QSqlDatabase& db, const QDate& today) {
    Rows run(db, QStringLiteral("select gera_conciliacao(?, ?) from dual"));
    QSqlQuery status(db);
    status.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                  " where sequencial_conta_corrente = ? and data_movimento = ?"));
    for (const Statement& e : statements) {
        if (QLatin1String(e.situacao) != QLatin1String("C"))
            continue;
        const QDate day = today.addDays(-e.daysAgo);
        run.add({e.conta, run.day(day)});
        status.addBindValue(e.conta);
        status.addBindValue(run.day(day));
        if (!status.exec() || !status.next() || status.value(0).toString() != QLatin1String("C"))
            throw Error(QCoreApplication::translate(
                            "hostdb", "O extrato de demonstração da conta %1 de %2 não concilia.")
                            .arg(e.conta)
                            .arg(day.toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

} // namespace

void insertDemoData(QSqlDatabase& db, const QDate& today) {
    insertMasterData(db, today);
    insertBudget(db);
    insertHistories(db);
    insertMovementsAndStatements(db, today);
    insertCardDemo(db, today);
    reconcile(db, today);
    insertMonth(db, today);
    recordDemoDay(db, today);
}

} // namespace hostdb
