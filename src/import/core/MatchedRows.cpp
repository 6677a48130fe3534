/*
 * Joins two query results in memory, sorts the lines and merges those with equal terms into
 * groups. The constructor of Rows does all of it in a fixed order: the matches first, because each
 * line looks up its match while it is read, then the lines, then the grouping. Texts sit in one
 * shared arena and records point to each other by index, so both survive the growth of their
 * containers. After that nothing changes, and each() only walks the finished groups.
 */
#include "import/core/MatchedRows.h"

#include "import/core/ImportSql.h"

#include "db/Database.h"
#include "db/HashedDistinct.h"
#include "db/RowStream.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace importcore {

using db::RowStream;

namespace {

// A text kept in the arena below; null when `at` is negative.
struct Text {
    // An offset and not a pointer, because the arena's buffer can move when it grows. The 32 bits
    // limit the arena to 2 GiB.
    qint32 at = -1;
    qint32 size = 0;
};

struct Number {
    double value = 0;
    bool null = true;
};

// The texts of every line, side by side.
class Arena {
public:
    // An empty text that is not null still gets an offset, with size 0, so it stays different from
    // a null one.
    Text add(const RowStream& row, int column) {
        if (row.isNull(column))
            return {};
        const QByteArrayView text = row.text(column);
        const Text added{qint32(m_bytes.size()), qint32(text.size())};
        m_bytes.append(text.data(), size_t(text.size()));
        return added;
    }
    // The view holds only until the next add(), which may move the bytes. The views each() hands
    // out last longer because the arena no longer grows by then.
    QByteArrayView view(Text text) const {
        if (text.at < 0)
            return {};
        return {m_bytes.data() + text.at, text.size};
    }

private:
    std::string m_bytes;
};

// A column whose value mostly repeats from line to line (type, date): a
// repeated text is stored once.
class RepeatedText {
public:
    explicit RepeatedText(int column) : m_column(column) {}
    Text read(const RowStream& row, Arena& arena) {
        if (row.isNull(m_column))
            return {};
        // Only the last stored text is compared, so A, A, B, A is stored as A, B, A. A null in
        // between leaves m_last as it was.
        if (m_last.at < 0 || row.text(m_column) != arena.view(m_last))
            m_last = arena.add(row, m_column);
        return m_last;
    }

private:
    int m_column;
    Text m_last;
};

Number number(const RowStream& row, int column) {
    if (row.isNull(column))
        return {};
    return {row.number(column), false};
}

// Columns `first` to `last` of a row hashed as texts (FNV-1a), nulls apart
// from empty texts.
size_t textsHash(const RowStream& row, int first, int last) {
    quint64 hash = 14695981039346656037ULL;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (int column = first; column <= last; ++column) {
        const QByteArrayView text = row.text(column);
        // The byte before each column also marks where it starts: "ab", "c" is hashed as 2 a b 2
        // c, but "a", "bc" as 2 a 2 b c. Equal hashes prove nothing by themselves, so the lookups
        // compare the values afterwards.
        mix(text.isNull() ? 1 : 2);
        for (const char c : text)
            mix(static_cast<unsigned char>(c));
    }
    return size_t(hash);
}

// Null equals only null; an empty text and a null one are different.
bool sameText(const RowStream& row, int column, const Arena& arena, Text text) {
    return row.isNull(column) ? text.at < 0 : text.at >= 0 && row.text(column) == arena.view(text);
}

bool sameNumber(const RowStream& row, int column, Number number) {
    return row.isNull(column) ? number.null : !number.null && row.number(column) == number.value;
}

// The matched view's terms of one distinct line key (bank, type, history,
// agency and account): account keys and the history's rule.
struct Match {
    // Indexed by the Column values Banco to DigitoConta, 0 to 6.
    Text key[7]; // bank, type, history, agency, account as the lines have them
    Number sequencialAgencia, sequencialConta, codigoHistorico, codigoObjetoCusto, codigoEmpenho;
    Text historico, codigoEspecie, tipoEspecie, marca;
};

// What a file's lines mostly share: bank, agency, account, balance, totals.
struct Kind {
    Number banco, saldoInicial, totalDebito, totalCredito;
    Text agencia, digitoAgencia, conta, digitoConta;
};

struct Line {
    // Stays -1 for a line without a match; matchOf() then gives it a match whose terms are all
    // null.
    int match = -1;
    int kind = -1;
    Text tipo, data, documento;
    qint64 cents = 0;
    bool valorNull = true;
};

// Columns of stagedLinesSql.
enum Column {
    // The order has to follow the select list. The first seven must also be the first seven
    // columns of matchedLineKeysSql, because hashing and comparing use the range Banco to
    // DigitoConta on rows of both queries.
    Banco,
    Tipo,
    Historico,
    Agencia,
    DigitoAgencia,
    Conta,
    DigitoConta,
    Data,
    Documento,
    Valor,
    Saldo,
    Debito,
    Credito
};

} // namespace

class MatchedRows::Rows {
public:
    explicit Rows(db::Database& database) : m_nullsFirst(database.dialect().nullsSortFirst()) {
        readMatches(database);
        readLines(database);
        group();
    }

    int count() const { return int(m_groups.size()); }

    void each(const std::function<void(const MatchedRow&)>& give) const {
        MatchedRow row;
        Text day; // of row.dia: the lines of a day share their text or repeat it
        for (const Group& group : m_groups) {
            const Line& first = m_lines[size_t(group.line)];
            const Match& match = matchOf(first);
            const bool valorNull = group.valorNull;
            const qint64 cents = group.cents;
            ++row.ordem;
            row.conta = key(match.sequencialConta);
            // Parses a date only when its text changes from the group before. With a null date
            // `day` stays negative, so the branch runs for each such group and leaves row.dia
            // invalid.
            if (day.at < 0 || m_arena.view(first.data) != m_arena.view(day)) {
                day = first.data;
                const QByteArrayView text = m_arena.view(day);
                row.dia =
                    QDate::fromString(QLatin1StringView(text.data(), text.size()), Qt::ISODate);
            }
            row.codigoHistorico = key(match.codigoHistorico);
            row.documento = m_arena.view(first.documento);
            row.cents = valorNull ? std::nullopt : std::optional<qint64>(cents);
            row.codigoEspecie = m_arena.view(match.codigoEspecie);
            row.codigoEmpenho = key(match.codigoEmpenho, true);
            row.codigoObjetoCusto = key(match.codigoObjetoCusto, true);
            give(row);
        }
    }

private:
    // The lines in the view's order, each run of equal terms one group.
    void group() {
        std::vector<int> order(m_lines.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // std::sort may leave equal lines in any order, so which of them stands for the group is
        // open. That does no harm while each term that each() takes from that line is also part of
        // compare(); a new field in MatchedRow needs a place there too.
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            return compare(m_lines[size_t(a)], m_lines[size_t(b)]) < 0;
        });
        for (size_t i = 0; i < order.size(); ++i) {
            const Line& line = m_lines[size_t(order[i])];
            // Sorting has put equal lines next to each other, so comparing with the last group is
            // enough.
            if (m_groups.empty() || compare(m_lines[size_t(m_groups.back().line)], line) != 0)
                m_groups.push_back({order[i], 0, true});
            Group& group = m_groups.back();
            group.cents += line.cents;
            // Like a SQL sum, the total is null only if each amount in the group is null; the flag
            // starts true and one real amount clears it for good.
            group.valorNull = group.valorNull && line.valorNull;
        }
    }

    void readMatches(db::Database& database) {
        // A named local outlives `row` and so spans the whole reading; a temporary would be gone
        // before the query is created.
        const db::HashedDistinct hashed(database);
        RowStream row(database, matchedLineKeysSql(database.dialect()).join(QLatin1Char('\n')));
        while (row.next()) {
            Match match;
            for (int column = Banco; column <= DigitoConta; ++column)
                match.key[column] = m_arena.add(row, column);
            // Columns 7 to 15 are read by position and have to follow the select list of
            // matchedLineKeysSql. The Column names from 7 on belong to the other query.
            match.sequencialAgencia = number(row, 7);
            match.sequencialConta = number(row, 8);
            match.historico = m_arena.add(row, 9);
            match.codigoHistorico = number(row, 10);
            match.codigoEspecie = m_arena.add(row, 11);
            match.codigoObjetoCusto = number(row, 12);
            match.codigoEmpenho = number(row, 13);
            match.tipoEspecie = m_arena.add(row, 14);
            match.marca = m_arena.add(row, 15);
            // The size before push_back is the index the new match will get, so these two
            // statements cannot change places.
            m_matchOf.insert(textsHash(row, Banco, DigitoConta), int(m_matches.size()));
            m_matches.push_back(match);
        }
    }

    int matchOf(const RowStream& row) const {
        const size_t hash = textsHash(row, Banco, DigitoConta);
        // Entries with the same hash follow one another in a QMultiHash, so the loop ends at the
        // first other key. Comparing all seven texts rejects keys that merely share the hash.
        for (auto it = m_matchOf.constFind(hash); it != m_matchOf.cend() && it.key() == hash;
             ++it) {
            const Match& match = m_matches[size_t(it.value())];
            bool same = true;
            for (int column = Banco; same && column <= DigitoConta; ++column)
                same = sameText(row, column, m_arena, match.key[column]);
            if (same)
                return it.value();
        }
        return -1;
    }

    void readLines(db::Database& database) {
        RowStream row(database, stagedLinesSql(database.dialect()).join(QLatin1Char('\n')));
        RepeatedText tipo(Tipo), data(Data);
        int lastKind = -1;
        while (row.next()) {
            Line line;
            line.match = matchOf(row);
            // Trying the kind of the line before first saves the hashing and the lookup for a run
            // of alike lines.
            if (lastKind < 0 || !sameKind(row, m_kinds[size_t(lastKind)]))
                lastKind = kindOf(row);
            line.kind = lastKind;
            line.tipo = tipo.read(row, m_arena);
            line.data = data.read(row, m_arena);
            line.documento = m_arena.add(row, Documento);
            // A null amount and 0.00 must stay apart, hence the flag beside the cents. Rounding is
            // needed too: 0.29 * 100 is 28.999999999999996 in a double, and cutting off the
            // fraction would give 28.
            line.valorNull = row.isNull(Valor);
            // Amounts have two decimals, exact in a double's cents.
            line.cents = qRound64(row.number(Valor) * 100);
            m_lines.push_back(line);
        }
    }

    bool sameKind(const RowStream& row, const Kind& kind) const {
        return sameText(row, Agencia, m_arena, kind.agencia) &&
               sameText(row, DigitoAgencia, m_arena, kind.digitoAgencia) &&
               sameText(row, Conta, m_arena, kind.conta) &&
               sameText(row, DigitoConta, m_arena, kind.digitoConta) &&
               sameNumber(row, Banco, kind.banco) && sameNumber(row, Saldo, kind.saldoInicial) &&
               sameNumber(row, Debito, kind.totalDebito) &&
               sameNumber(row, Credito, kind.totalCredito);
    }

    int kindOf(const RowStream& row) {
        // Only agency and account are hashed; bank, balance and totals are not, so kinds that
        // differ in those share a hash and sameKind() has to check all eight values.
        const size_t hash = textsHash(row, Agencia, DigitoConta);
        for (auto it = m_kindOf.constFind(hash); it != m_kindOf.cend() && it.key() == hash; ++it) {
            if (sameKind(row, m_kinds[size_t(it.value())]))
                return it.value();
        }
        Kind kind;
        kind.banco = number(row, Banco);
        kind.agencia = m_arena.add(row, Agencia);
        kind.digitoAgencia = m_arena.add(row, DigitoAgencia);
        kind.conta = m_arena.add(row, Conta);
        kind.digitoConta = m_arena.add(row, DigitoConta);
        kind.saldoInicial = number(row, Saldo);
        kind.totalDebito = number(row, Debito);
        kind.totalCredito = number(row, Credito);
        m_kinds.push_back(kind);
        m_kindOf.insert(hash, int(m_kinds.size()) - 1);
        return int(m_kinds.size()) - 1;
    }

    const Match& matchOf(const Line& line) const {
        // All its texts and numbers are null by default, so lines without a match sort and group
        // by null terms instead of needing a case of their own.
        static const Match none;
        return line.match < 0 ? none : m_matches[size_t(line.match)];
    }

    // Nulls sort first on SQLite and last on PostgreSQL.
    int nulls(bool a, bool b) const {
        if (a == b)
            return 0;
        // Exactly one of the two is null here. With nulls last, a null `a` compares true with
        // false and gives 1, which puts it after `b`.
        return a == m_nullsFirst ? -1 : 1;
    }

    int compare(Number a, Number b) const {
        if (a.null || b.null)
            return nulls(a.null, b.null);
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    }

    int compare(Text a, Text b) const {
        if (a.at < 0 || b.at < 0)
            return nulls(a.at < 0, b.at < 0);
        // Bytes decide first, then length: "AB" comes before "ABC", and "10" before "9".
        const int common = std::min(a.size, b.size);
        const int bytes =
            common > 0 ? std::memcmp(m_arena.view(a).data(), m_arena.view(b).data(), size_t(common))
                       : 0;
        if (bytes != 0)
            return bytes;
        return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
    }

    int compare(const Kind& a, const Kind& b) const {
        int c = 0;
        if ((c = compare(a.banco, b.banco)) != 0 || (c = compare(a.agencia, b.agencia)) != 0 ||
            (c = compare(a.digitoAgencia, b.digitoAgencia)) != 0 ||
            (c = compare(a.conta, b.conta)) != 0 ||
            (c = compare(a.digitoConta, b.digitoConta)) != 0 ||
            (c = compare(a.saldoInicial, b.saldoInicial)) != 0 ||
            (c = compare(a.totalDebito, b.totalDebito)) != 0)
            return c;
        return compare(a.totalCredito, b.totalCredito);
    }

    // The view's grouping terms in the order of its rows: account key (none
    // last), date, type, document, history, its code, the line's bank,
    // agency, account, balance and totals, then the rest of the match.
    int compare(const Line& a, const Line& b) const {
        const Match& ma = matchOf(a);
        const Match& mb = matchOf(b);
        // A line with an account gives 0 - 1 = -1 against one without, so lines without an account
        // come last whatever m_nullsFirst says.
        int c = int(ma.sequencialConta.null) - int(mb.sequencialConta.null);
        // Dates compare as text, which is also their date order because ISO dates start with the
        // year. Lines with the same kind index have equal kinds, so that longer comparison is
        // skipped.
        if (c != 0 || (c = compare(ma.sequencialConta, mb.sequencialConta)) != 0 ||
            (c = compare(a.data, b.data)) != 0 || (c = compare(a.tipo, b.tipo)) != 0 ||
            (c = compare(a.documento, b.documento)) != 0 ||
            (c = compare(ma.historico, mb.historico)) != 0 ||
            (c = compare(ma.codigoHistorico, mb.codigoHistorico)) != 0 ||
            (a.kind != b.kind &&
             (c = compare(m_kinds[size_t(a.kind)], m_kinds[size_t(b.kind)])) != 0) ||
            (c = compare(ma.sequencialAgencia, mb.sequencialAgencia)) != 0 ||
            (c = compare(ma.codigoEspecie, mb.codigoEspecie)) != 0 ||
            (c = compare(ma.codigoObjetoCusto, mb.codigoObjetoCusto)) != 0 ||
            (c = compare(ma.codigoEmpenho, mb.codigoEmpenho)) != 0 ||
            (c = compare(ma.tipoEspecie, mb.tipoEspecie)) != 0)
            return c;
        return compare(ma.marca, mb.marca);
    }

    // Zero becomes null only here, after grouping. Lines with code 0 and lines with a null code
    // therefore remain separate groups, though both give an empty value.
    static std::optional<qint64> key(Number value, bool zeroIsNull = false) {
        if (value.null || (zeroIsNull && value.value == 0))
            return std::nullopt;
        return qint64(value.value);
    }

    bool m_nullsFirst;
    Arena m_arena;
    std::vector<Match> m_matches;
    QMultiHash<size_t, int> m_matchOf; // by the hash of their key
    std::vector<Kind> m_kinds;
    QMultiHash<size_t, int> m_kindOf; // by the hash of agency and account
    std::vector<Line> m_lines;
    struct Group {
        int line; // its first line
        qint64 cents;
        bool valorNull;
    };
    std::vector<Group> m_groups;
};

MatchedRows::MatchedRows(db::Database& database) : m_rows(std::make_unique<Rows>(database)) {}

// Defined here because unique_ptr needs the complete Rows to delete it, and the header only
// declares that class.
MatchedRows::~MatchedRows() = default;

int MatchedRows::count() const {
    return m_rows->count();
}

void MatchedRows::each(const std::function<void(const MatchedRow&)>& row) const {
    m_rows->each(row);
}

} // namespace importcore
