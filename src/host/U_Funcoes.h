#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace host {

// Small database questions that every window asks. Each routine runs one
// statement on its own short-lived query on Data_Base and keeps no state.
// Database failures propagate unless stated otherwise.

int EmpresaAtual();
// "<Todas>" for a code of 0 or less, without asking the database; an unknown
// company gives an empty text.
QString NomeEmpresa(double empresa);
// The current company's logo; a null image when there is none or it cannot
// be read (never throws).
QImage LogotipoEmpresa();
QString UsuarioAtual();
QDateTime DataServidor();
// Raises "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString& sequence);
// table, column and condition are the caller's constants, never typed text;
// the key is bound. Null when no row matches.
QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn,
                    const QString& condition, const QVariant& key);
QVariant ValorConfiguracao(const QString& column);

// Key lists in orvex.clausula_in: numbers, dates and texts, each in its column;
// any other type raises "Tipo de dado inválido!" before writing.
void InsereClausulaIn(int key, const QVariant& value);
void ExcluiClausulaIn(int key);

// Every occurrence, left to right; replaced text is not scanned again.
QString SubstituiTexto(const QString& text, const QString& oldPart, const QString& newPart);
// Line by line, so the statement keeps its line count.
void SubstituiNoSQL(db::Query& query, const QString& oldPart, const QString& newPart);

template <class T> T IIf(bool condition, const T& whenTrue, const T& whenFalse) {
    return condition ? whenTrue : whenFalse;
}

// Reads and deletes the host's "*BDE*" rows of orvex.orvex_session; one
// "name=value" line per row in n_value order, each ended by a line break.
QString LeParametrosSessao();

} // namespace host
