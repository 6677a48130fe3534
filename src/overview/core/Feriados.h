#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace db {
class Database;
}

namespace overview {

// Brazil's national holidays and the company's own, and the business days
// they leave: a bank posts nothing on a weekend or a holiday, so no
// statement is due for those days.

struct TextoFeriado {
    Q_DECLARE_TR_FUNCTIONS(overview)
};

struct Feriado {
    QDate dia;
    QString nome;
    bool daEmpresa = false; // from the company's table, not computed
};

// Easter Sunday of the Gregorian calendar.
QDate pascoa(int ano);

// The national holidays of the year in date order: the fixed ones and
// those that move with Easter (Carnival Monday and Tuesday, Good Friday,
// Corpus Christi), on which banks do not open either.
QList<Feriado> feriadosNacionais(int ano);

// The company's own holidays (orvex_fin.feriado_empresa) from `inicio` to
// `fim`, in date order.
QList<Feriado> feriadosEmpresa(db::Database& database, int empresa, const QDate& inicio,
                               const QDate& fim);
// Adds or renames one; an empty name is refused with the system's wording.
void gravaFeriadoEmpresa(db::Database& database, int empresa, const QDate& dia,
                         const QString& nome);
void removeFeriadoEmpresa(db::Database& database, int empresa, const QDate& dia);

// The days a statement is due for, over a span of years.
class Calendario {
public:
    Calendario() = default;
    // The national holidays of the years from `inicio` to `fim` and the
    // company's of those days.
    static Calendario daEmpresa(db::Database& database, int empresa, const QDate& inicio,
                                const QDate& fim);

    void adiciona(const Feriado& feriado);
    void adicionaNacionais(int ano);

    // Monday to Friday and no holiday.
    bool diaUtil(const QDate& dia) const;
    // The holiday of that day; null dia when none.
    Feriado feriado(const QDate& dia) const;
    // The business days from `inicio` to `fim`, both included.
    QList<QDate> diasUteis(const QDate& inicio, const QDate& fim) const;

private:
    QMap<QDate, Feriado> m_feriados;
};

} // namespace overview
