#pragma once

#include <QString>

#include <optional>

namespace statements {

// What "&Altera" does with a statement: edits it, or shows a reconciled
// one ("Det&alhes").
enum class ModoRegistro { Altera, Detalhes };

// What the import button does: imports a file into the period, or undoes
// the import of the current statement ("Desfazer I&mportar").
enum class ModoImportacao { Importa, DesfazImportacao };

// The statement list as its current row stands.
struct LinhaExtrato {
    bool listaAberta = false; // the account's statements were searched
    bool temLinha = false;    // and the list shows one
    QString situacao;         // "A" open, "D" divergent, "C" reconciled
    QString origem;           // "A" imported from a file, "M" typed
    bool podeIncluir = false; // the user's rights to insert,
    bool podeAlterar = false; // to alter
    bool podeExcluir = false; // and to delete
    bool temBanco = false;    // the account on screen has a bank code
};

// What the current row allows.
struct AcoesExtrato {
    ModoRegistro registro = ModoRegistro::Altera;
    ModoImportacao importacao = ModoImportacao::Importa;
    bool importar = false; // the import button is enabled
    bool desfazConciliacao = false;
    // Unset: the list's general rule for the delete button stands.
    std::optional<bool> exclui;
};

// A file is imported into any period of an account with a bank; an open
// imported row offers the undo of its own import instead, and a reconciled
// one neither that nor its deletion. Importing inserts statements, undoing
// an import deletes one and undoing a reconciliation alters one: each needs
// that right of the user.
AcoesExtrato acoesDoExtrato(const LinhaExtrato& linha);

} // namespace statements
