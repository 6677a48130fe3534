#pragma once

#include "statements/core/ItemChecks.h"

#include <array>

namespace statements {

// The entry grid's columns, left to right.
enum ColunaEntrada {
    ColOrigem,
    ColHistorico,
    ColDescricao,
    ColDocumento,
    ColEspecie,
    ColValor,
    ColEmpenho,
    ColObjetoCusto,
    ColCliente,
};
inline constexpr int numeroDeColunas = ColCliente + 1;

// Which entry columns are read-only, indexed by ColunaEntrada.
using SomenteLeitura = std::array<bool, numeroDeColunas>;

// What decides the columns of the current entry.
struct SituacaoEntrada {
    bool automatico = false;  // read from a bank's file (origin "A")
    bool conciliacao = false; // the editor was opened from the reconciliation
    bool conciliado = false;  // the statement is reconciled
    // The company locks the entries of imported statements.
    bool bloqueioImportado = false;
    // The entry's history: none (no entry or no history code), its
    // settings, or a failure to read them.
    enum class Historico { Nenhum, Lido, Ilegivel };
    Historico historico = Historico::Nenhum;
    ConfiguracaoHistorico configuracao; // when Lido
};

// The columns as the editor opens on a statement: an imported entry's
// amounts are the bank's; the history is always open, the description never.
SomenteLeitura colunasAoAbrir(SomenteLeitura atuais, bool automatico);

// The columns of the entry the grid is on. Without a history the columns
// stay as they are, apart from the lock of an imported statement.
SomenteLeitura colunasDaEntrada(SomenteLeitura atuais, const SituacaoEntrada& entrada);

} // namespace statements
