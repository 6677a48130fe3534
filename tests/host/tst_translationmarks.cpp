#include "TsFiles.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// Every text a clerk reads goes through Qt's translation: a Portuguese
// literal outside tr(), translate() or QT_TRANSLATE_NOOP() stays Portuguese
// in every session, and a marked text missing from its folder's translation
// files, or left unfinished there, shows Portuguese too.
namespace {

// Calls whose literal is a translation source.
const QSet<QString> marks{QStringLiteral("tr"), QStringLiteral("translate"),
                          QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("QT_TR_NOOP"),
                          QStringLiteral("QT_TRANSLATE_NOOP3")};
// Calls that only wrap a literal into a string.
const QSet<QString> wrappers{
    QStringLiteral("QStringLiteral"),    QStringLiteral("QLatin1String"),
    QStringLiteral("QLatin1StringView"), QStringLiteral("QString"),
    QStringLiteral("QStringView"),       QStringLiteral("fromUtf8"),
    QStringLiteral("fromLatin1"),        QStringLiteral("QByteArrayLiteral"),
    QStringLiteral("QByteArray"),        QStringLiteral("QStringList")};
// Calls whose texts the clerk never reads: names, developers' messages.
const QSet<QString> unseen{
    QStringLiteral("setObjectName"), QStringLiteral("findChild"),  QStringLiteral("findChildren"),
    QStringLiteral("qWarning"),      QStringLiteral("qDebug"),     QStringLiteral("qInfo"),
    QStringLiteral("qCritical"),     QStringLiteral("qFatal"),     QStringLiteral("Q_ASSERT_X"),
    QStringLiteral("setProperty"),   QStringLiteral("property"),   QStringLiteral("inherits"),
    QStringLiteral("fieldByName"),   QStringLiteral("paramValue"), QStringLiteral("setParam")};

// Texts that are no caption: SQL, formats, names, file patterns, English
// for developers.
const QRegularExpression sqlOrCode(
    QStringLiteral("(^\\s*/\\*)|\\b(select|insert|update|delete|from|where|begin|create|alter|"
                   "drop|values|join|union|commit|rollback|savepoint|pragma|returning|nvl|"
                   "decode|coalesce|trunc|case|then|end|null|table|order\\s+by|group\\s+by)\\b"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression english(
    QStringLiteral("\\b(the|is|are|was|has|cannot|can't|failed|missing|invalid|unknown|"
                   "expected|should|must|with|and|of|to|for|this|that|into|be|by|an|on|at|it|"
                   "its|which|not|or|file|error)\\b"),
    QRegularExpression::CaseInsensitiveOption);
// A caption: a capitalised word ("Conta", "&Sair", "Deseja excluir?") or a
// Portuguese letter anywhere.
const QRegularExpression captionShape(QStringLiteral("^[^\\p{L}]*\\p{Lu}\\p{Ll}|[À-ÿ]"));

// Literals a clerk does see but that stay as they are in every language:
// the demo data's names, fonts, and the fixed markers of the files and reports.
const struct {
    const char* file; // ending of the path
    const char* text; // a pattern the whole literal matches
} allowed[] = {
    {"", "Arial|DejaVu Sans|Excel|Orvex|Query|Grid|Portuguese|Spanish|English"},
    {"src/host/Errors.h", "Operation aborted"},
    // The demo company's own data: names, accounts and histories as stored.
    {"hostdb/DemoData.cpp", ".*"},
    {"hostdb/DemoCards.cpp", ".*"},
    // Qt's command-line parser's English, which the host maps to its own
    // words, and the language names --language accepts.
    {"tools/orvex-host/Language.cpp",
     "Usage: %1|Options:|Arguments:|Displays .*|Unexpected value after '%1'\\.|"
     "português|español|inglês"},
    // Report elements named after their content.
    {"src/statements/core/RelatoriosExtrato.cpp",
     "Rotulo|Codigo|Traco|Nome|Titulo|Banco|Agencia|Conta"},
    // Names of a rule's two history fields.
    {"src/rules/U_RegrasHistorico.cpp", "Credito|Debito"},
    // A new row's origin as the queries word it; the grids translate it.
    {"src/statements/DetalheEventos.cpp", "Manual"},
    {"src/reconciliation/DivergenceReport.cpp",
     "Label|Logotipo|Titulo|Data|Empresa|Banco|Agencia|Agrupamento%1"},
    // A boolean field as text, and the database layer's own faults.
    {"src/db/DisplayFormat.cpp", "True|False"},
    {"src/db/Dialect.cpp", "Unsupported database driver '%1'"},
    {"src/db/Query.cpp", "No SQL statement available"},
    // ISO 20022 element names, as the files write them.
    {"src/import/core/CamtReader.cpp", "[A-Z][A-Za-z]+"},
    {"src/import/core/LayoutGuess.cpp", "<Document"},
};

struct Literal {
    QString text;
    int line = 0;
    QString call;       // the nearest call around it, wrappers aside
    QString markSource; // for marked calls: is this the source argument?
};

QString unescape(const QString& body) {
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        if (body[i] != QLatin1Char('\\') || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        const QChar c = body[++i];
        switch (c.unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '0':
            out += QChar(0);
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The string literals of a C++ source with the call each stands in.
QList<Literal> literals(const QString& code) {
    QList<Literal> found;
    struct Call {
        QString name;
        int argument = 0; // literals met so far, counting marked sources
    };
    QList<Call> calls;
    QString lastWord;
    bool afterLiteral = false;
    int line = 1;
    const int n = int(code.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            continue;
        }
        if (!c.isSpace() && c != QLatin1Char('"'))
            afterLiteral = false;
        if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('/')) {
            while (i < n && code[i] != QLatin1Char('\n'))
                ++i;
            --i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('*')) {
            const int end = int(code.indexOf(QLatin1String("*/"), i + 2));
            line += int(code.mid(i, (end < 0 ? n : end) - i).count(QLatin1Char('\n')));
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == QLatin1Char('#') && code.mid(i, 8) == QLatin1String("#include")) {
            while (i < n && code[i] != QLatin1Char('\n'))
                ++i;
            --i;
            continue;
        }
        if (c == QLatin1Char('\'')) { // a character, maybe an escaped one
            int j = i + 1;
            while (j < n && code[j] != QLatin1Char('\'')) {
                if (code[j] == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString body;
            if (i > 0 && code[i - 1] == QLatin1Char('R')) { // raw: R"delim( ... )delim"
                const int open = int(code.indexOf(QLatin1Char('('), i));
                const QString close =
                    QLatin1Char(')') + code.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const int end = int(code.indexOf(close, open));
                body = code.mid(open + 1, end - open - 1);
                line += int(body.count(QLatin1Char('\n')));
                i = end + int(close.size()) - 1;
            } else {
                int j = i + 1;
                while (j < n && code[j] != QLatin1Char('"')) {
                    if (code[j] == QLatin1Char('\\'))
                        ++j;
                    ++j;
                }
                body = unescape(code.mid(i + 1, j - i - 1));
                i = j;
            }
            // Adjacent literals are one text.
            if (afterLiteral && !found.isEmpty()) {
                found.last().text += body;
                continue;
            }
            afterLiteral = true;
            Literal literal{body, line, {}, {}};
            for (int k = int(calls.size()) - 1; k >= 0; --k) {
                if (wrappers.contains(calls[k].name))
                    continue;
                literal.call = calls[k].name;
                // translate() and QT_TRANSLATE_NOOP() take the context first.
                const bool contextFirst = calls[k].name != QLatin1String("tr") &&
                                          calls[k].name != QLatin1String("QT_TR_NOOP");
                if (marks.contains(calls[k].name))
                    literal.markSource = calls[k].argument++ == (contextFirst ? 1 : 0)
                                             ? QStringLiteral("source")
                                             : QStringLiteral("other");
                break;
            }
            found.push_back(literal);
            lastWord.clear();
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (code[j].isLetterOrNumber() || code[j] == QLatin1Char('_')))
                ++j;
            lastWord = code.mid(i, j - i);
            i = j - 1;
            continue;
        }
        if (c == QLatin1Char('(')) {
            calls.push_back({lastWord, 0});
        } else if (c == QLatin1Char(')')) {
            if (!calls.isEmpty())
                calls.pop_back();
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // A statement or block ends every call left open by a miscount.
            if (c != QLatin1Char('{'))
                calls.clear();
        }
        if (!c.isSpace() && c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char(':'))
            lastWord.clear();
    }
    return found;
}

bool isAllowed(const QString& path, const QString& text) {
    for (const auto& a : allowed) {
        if (!path.endsWith(QLatin1String(a.file)))
            continue;
        const QRegularExpression whole(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(a.text)),
                                       QRegularExpression::DotMatchesEverythingOption);
        if (whole.match(text).hasMatch())
            return true;
    }
    return false;
}

bool looksPortugueseCaption(const QString& text) {
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    if (!captionShape.match(shown).hasMatch())
        return false;
    if (sqlOrCode.match(shown).hasMatch())
        return false;
    static const QRegularExpression portugueseLetter(QStringLiteral("[À-ÿ]"));
    // English for developers, unless a Portuguese letter says otherwise.
    if (!portugueseLetter.match(shown).hasMatch() && english.match(shown).hasMatch())
        return false;
    // Names: a single word with digits or underscores, in capitals or in
    // camel case; a call; a column's alias in SQL.
    static const QRegularExpression name(QStringLiteral(
        "^[\\w.]*[_\\d][\\w.]*$|^[\\p{Lu}\\d_]+$|^\\p{Lu}\\p{Ll}+(\\p{Lu}\\p{Ll}*)+$|"
        "\\w\\(|\\bAS\\s+\"|^\\s+\\w+\\.[\\w*]"));
    return !name.match(shown).hasMatch();
}

// Prints each finding on a line of its own; true when there is none.
bool listed(const QStringList& findings) {
    for (const QString& finding : findings)
        qWarning().noquote() << finding;
    return findings.isEmpty();
}

QString sourceDir() {
    return qEnvironmentVariable("ORVEX_SOURCE_DIR");
}

QString relative(const QString& path) {
    return path.mid(sourceDir().size() + 1);
}

// The folder of the CMake target a source belongs to.
QString targetFolder(const QString& path) {
    QDir dir = QFileInfo(path).dir();
    while (!QFile::exists(dir.filePath(QStringLiteral("CMakeLists.txt"))) &&
           dir.absolutePath().size() > sourceDir().size())
        dir.cdUp();
    return dir.absolutePath();
}

struct TsEntry {
    QString source;
    QString type; // empty when finished
};

QList<TsEntry> tsEntries(const QString& file) {
    QList<TsEntry> entries;
    for (const tsfiles::Entry& e : tsfiles::entries(file))
        entries.push_back({e.source, e.translation.isEmpty() && e.type.isEmpty()
                                         ? QStringLiteral("empty")
                                         : e.type});
    return entries;
}

QStringList files(const QStringList& patterns) {
    QStringList all;
    for (const char* top : {"src", "tools", "hostdb"}) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + QLatin1String(top), patterns, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
    }
    all.sort();
    return all;
}

} // namespace

class TstTranslationMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY2(!sourceDir().isEmpty(), "ORVEX_SOURCE_DIR is not set"); }

    void captionsAreMarkedForTranslation() {
        QStringList unmarked;
        for (const QString& path : files({QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const Literal& l : literals(QString::fromUtf8(file.readAll()))) {
                if (!l.markSource.isEmpty() || unseen.contains(l.call))
                    continue;
                if (looksPortugueseCaption(l.text) && !isAllowed(path, l.text))
                    unmarked << QStringLiteral("%1:%2: \"%3\"")
                                    .arg(relative(path))
                                    .arg(l.line)
                                    .arg(l.text.left(60).replace(QLatin1Char('\n'),
                                                                 QLatin1String("\\n")));
            }
        }
        QVERIFY2(listed(unmarked), "Texts a clerk reads, not marked for translation");
    }

    // A marked text shows translated only when its folder's translation
    // files carry it, in both languages.
    void markedTextsAreInTheirTranslations() {
        QHash<QString, QSet<QString>> known; // per folder and language suffix
        QStringList missing;
        for (const QString& path : files({QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString folder = targetFolder(path);
            for (const Literal& l : literals(QString::fromUtf8(file.readAll()))) {
                if (l.markSource != QLatin1String("source"))
                    continue;
                for (const char* language : {"_es.ts", "_en.ts"}) {
                    const QString key = folder + QLatin1String(language);
                    if (!known.contains(key)) {
                        QSet<QString>& sources = known[key];
                        for (const QString& ts :
                             QDir(folder + QStringLiteral("/translations"))
                                 .entryList({QLatin1Char('*') + QLatin1String(language)}))
                            for (const TsEntry& e :
                                 tsEntries(folder + QStringLiteral("/translations/") + ts))
                                sources.insert(e.source);
                    }
                    if (!known[key].contains(l.text))
                        missing << QStringLiteral("%1:%2: \"%3\" (%4)")
                                       .arg(relative(path))
                                       .arg(l.line)
                                       .arg(l.text.left(60), QLatin1String(language).mid(1, 2));
                }
            }
        }
        QVERIFY2(listed(missing),
                 "Marked texts missing from the translation files (run the folder's lupdate)");
    }

    void translationsAreFinished() {
        QStringList open;
        for (const QString& ts : files({QStringLiteral("*.ts")})) {
            for (const TsEntry& e : tsEntries(ts))
                if (!e.type.isEmpty())
                    open << QStringLiteral("%1: %2 \"%3\"").arg(relative(ts), e.type, e.source);
        }
        QVERIFY2(listed(open), "Translation entries unfinished, empty or left over");
    }

    // The reader of sources this check relies on.
    void readsLiteralsInTheirCalls() {
        const QString code = QStringLiteral(
            "// \"Comentário\"\n"
            "label->setText(tr(\"&Conta:\"));\n"
            "w->setObjectName(QStringLiteral(\"Edit_Conta\"));\n"
            "auto t = QCoreApplication::translate(\"ctx\", \"Saldo \\\"atual\\\"\");\n"
            "QT_TRANSLATE_NOOP(\"ctx\", R\"x(Linha (um))x\");\n"
            "throw host::Error(QStringLiteral(\"Conta não informada\"), f(')'));\n"
            "/* \"Bloco\" */ const char c = '\"';\n"
            "m(tr(\"Duas \"\n   \"partes\"), \"Três\");\n");
        const QList<Literal> read = literals(code);
        QCOMPARE(read.size(), 9);
        const struct {
            const char* text;
            int line;
            const char* call;
            const char* mark;
        } expected[] = {
            {"&Conta:", 2, "tr", "source"},
            {"Edit_Conta", 3, "setObjectName", ""},
            {"ctx", 4, "translate", "other"},
            {"Saldo \"atual\"", 4, "translate", "source"},
            {"ctx", 5, "QT_TRANSLATE_NOOP", "other"},
            {"Linha (um)", 5, "QT_TRANSLATE_NOOP", "source"},
            {"Conta não informada", 6, "Error", ""},
            {"Duas partes", 8, "tr", "source"},
            {"Três", 9, "m", ""},
        };
        for (int i = 0; i < int(std::size(expected)); ++i) {
            QCOMPARE(read[i].text, QString::fromUtf8(expected[i].text));
            QCOMPARE(read[i].line, expected[i].line);
            QCOMPARE(read[i].call, QLatin1String(expected[i].call));
            QCOMPARE(read[i].markSource, QLatin1String(expected[i].mark));
        }
    }

    void tellsCaptionsFromOtherTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caption");
        QTest::newRow("word") << "Conta" << true;
        QTest::newRow("accelerator") << "&Sair" << true;
        QTest::newRow("accent") << "não informada" << true;
        QTest::newRow("question") << "Deseja excluir registro?" << true;
        QTest::newRow("sql") << "select codigo from orvex_fin.extrato_bancario" << false;
        QTest::newRow("sql caps") << "SELECT Nome FROM x" << false;
        QTest::newRow("marker") << "/* Clausula WHERE */" << false;
        QTest::newRow("object") << "B_Grava" << false;
        QTest::newRow("field") << "DATA_MOVIMENTO" << false;
        QTest::newRow("format") << "dd/MM/yyyy" << false;
        QTest::newRow("amount") << "#,0.00;-#,0.00" << false;
        QTest::newRow("developer") << "Translation %1 is unreadable" << false;
        QTest::newRow("camel case") << "LabelProduto" << false;
        QTest::newRow("sql alias") << "       Descricao AS \"Descrição\"," << false;
        QTest::newRow("sql column") << "       Tmp.*," << false;
        QTest::newRow("portuguese as") << "Imprimir as regras" << true;
    }
    void tellsCaptionsFromOtherTexts() {
        QFETCH(QString, text);
        QFETCH(bool, caption);
        QCOMPARE(looksPortugueseCaption(text), caption);
    }
};

QTEST_MAIN(TstTranslationMarks)
#include "tst_translationmarks.moc"
