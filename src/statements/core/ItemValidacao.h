#pragma once

#include <QString>

#include <optional>

namespace db {
class Query;
}

namespace statements {

// The entry column a failed check sends the focus back to.
enum class ColunaItem { Nenhuma, Historico, Especie, Empenho, ObjetoCusto, Cliente, Valor };

// How the window shows a failed check: an error or a warning box.
enum class Gravidade { Erro, Aviso };

// A failed check: the message box to show and where the focus goes.
struct FalhaItem {
    Gravidade gravidade = Gravidade::Erro;
    QString texto;
    ColunaItem foco = ColunaItem::Nenhuma;
};
using Verificacao = std::optional<FalhaItem>;

// What the checks need besides the entry row.
struct ContextoItem {
    int planoContasUnificado = 0;
    int empresa = 0;
    QString situacao; // of the statement: "A", "D", "C"
};

// The accounting account behind a commitment code, for the company or a
// company of which it is a branch; no row reads as zeros.
struct DadosConta {
    qint64 possuiObjetoCusto = 0;
    qint64 possuiCentroCusto = 0;
    qint64 codigoContaContabil = 0;
};
DadosConta leConta(qint64 codigoEmpenho, int empresa);

// The checks over the entry being edited (the current row of the entry
// query, in edit or insert state). Some change the row as they go: the
// history's defaults, a history code set back, a cost object cleared.
void preencheHistorico(db::Query& item);
Verificacao saidaHistorico(db::Query& item, const ContextoItem& contexto);
Verificacao saidaEmpenho(const db::Query& item);
Verificacao saidaObjetoCusto(const db::Query& item, const ContextoItem& contexto);
Verificacao saidaCliente(const db::Query& item);
// Before the entry is written.
Verificacao validaItem(db::Query& item, const ContextoItem& contexto);

} // namespace statements
