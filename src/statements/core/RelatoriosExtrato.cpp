/*
 * Builds two landscape reports on bank statements: a listing of statements under their account,
 * and a check sheet of one statement's entries. Both are put together alike, with a page header, a
 * detail band and a page footer, positioned in millimetres. Header texts are fixed while the
 * report is built, whereas the detail boxes name query columns and are filled row by row from the
 * row source handed over at the end. One table of columns drives both the titles and the detail
 * boxes, which keeps them aligned.
 */
#include "statements/core/RelatoriosExtrato.h"

#include "db/Query.h"
#include "report/GraphicElements.h"
#include "report/QueryRowSource.h"
#include "report/Report.h"
#include "report/StandardFooter.h"
#include "report/TextElements.h"
#include "statements/core/ExtratoSql.h"

#include <QCoreApplication>

namespace statements {

namespace {

using report::Band;
using report::reportFont;

// Millimetres from the left margin and the band's top. Arial is not on the
// system: DejaVu Sans, a little wider, sets the column widths.
constexpr double kMargin = 6.35;
// Two patterns, for positive and for negative amounts: grouped thousands, at least one whole digit
// and two decimals. In the pattern's own separators 1234.5 prints as 1,234.50 and -0.5 as -0.50.
const QString kValorFormat = QStringLiteral("#,0.00;-#,0.00");

// Sets the orientation and margins before the callers ask for contentWidth(), which they use to
// place lines and right-aligned boxes. On A4 the width is 297 - 2 x 6.35 = 284.3 mm, and the
// column tables end at 284.0 and 284.2 to fit it.
std::unique_ptr<report::Report> novoRelatorio(const QString& title) {
    auto result = std::make_unique<report::Report>();
    result->setTitle(title);
    result->setOrientation(QPageLayout::Landscape);
    result->setMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin));
    return result;
}

// Gives a new element its name, font and alignment, for any element type with these setters.
// Callers pass only the horizontal alignment; vertical centring is added here, so texts of
// different sizes line up in boxes of equal height.
template <class T>
T& texto(T& element, const QString& name, const QFont& font, Qt::Alignment alignment) {
    element.setName(name);
    element.setFont(font);
    element.setAlignment(alignment | Qt::AlignVCenter);
    return element;
}

// Draws a horizontal line from the left margin across the given width, y millimetres below the
// band's top.
void linha(Band& band, double width, double y, const QString& name) {
    band.add<report::Line>(QLineF(0, y, width, y)).setName(name);
}

// One column: its title and field boxes, [left, right) in millimetres.
struct Coluna {
    // The untranslated title. The tables mark it with QT_TRANSLATE_NOOP and colunas translates it,
    // so a static table does not freeze the language of its first use.
    const char* titulo;
    // The query column to print, which also names the elements. It has to match a column of the
    // query given to the report.
    const char* campo;
    double esquerda;
    double direita;
    // Selects the amount format only. The alignment comes from the next field, so an amount column
    // sets both.
    bool valor; // right-aligned amount
    // Set without the amount flag for codes and counts, which line up on the right but print
    // unformatted.
    bool direitaAlinhada;
    // Words the query gives as stored, printed translated in this context.
    const char* palavras = nullptr;
};

// Adds a title to one band and a data box to the other for each column from first up to, but not
// including, last.
void colunas(Band& titulos, Band& detalhe, const Coluna* first, const Coluna* last, double top,
             double altura, const QFont& fonteTitulo, const QFont& fonteDetalhe) {
    for (const Coluna* c = first; c != last; ++c) {
        const Qt::Alignment alignment = c->direitaAlinhada ? Qt::AlignRight : Qt::AlignLeft;
        // One box serves both bands. The detail uses it at the band's top and the title uses it
        // moved down by top: a column from 19.0 to 38.0 is 19 mm wide in both places, so changing
        // the table moves title and values together.
        const QRectF box(c->esquerda, 0, c->direita - c->esquerda, altura);
        texto(titulos.add<report::Label>(
                  box.translated(0, top),
                  QCoreApplication::translate("statements::RelatoriosExtrato", c->titulo)),
              QStringLiteral("Titulo_") + QLatin1String(c->campo), fonteTitulo, alignment);
        // The element is named after its field and not its title, because titles repeat: three
        // columns of the check sheet are called "Descrição".
        auto& valor = detalhe.add<report::DataText>(box, QLatin1String(c->campo),
                                                    c->valor ? kValorFormat : QString());
        // Null for columns whose values are printed just as the query gives them.
        valor.setValueContext(c->palavras);
        texto(valor, QLatin1String(c->campo), fonteDetalhe, alignment);
    }
}

// The account lines of the listing's header: caption, code, "-", name.
void linhaConta(Band& band, double top, const QString& caption, const QString& code,
                const QString& name, const QString& prefix) {
    const QFont font = reportFont(10);
    // The bold captions end a little later than 16.8, so that "Agência:"
    // stays inside the margin.
    texto(band.add<report::Label>(QRectF(0, top, 18.0, 5.3), caption),
          prefix + QLatin1String("Rotulo"), reportFont(10, true), Qt::AlignRight);
    // Caption and code are right-aligned and the name left-aligned, so both sides close up to the
    // dash whatever their length. The boxes run from 0 to 18.0, 18.6 to 36.8, 37.8 to 40.3 and
    // 40.5 to 180.5. The prefix keeps the names of the three account lines apart, as in
    // "BancoCodigo" and "ContaCodigo".
    texto(band.add<report::Label>(QRectF(18.6, top, 18.2, 5.3), code),
          prefix + QLatin1String("Codigo"), font, Qt::AlignRight);
    texto(band.add<report::Label>(QRectF(37.8, top, 2.5, 5.3), QStringLiteral("-")),
          prefix + QLatin1String("Traco"), font, Qt::AlignLeft);
    texto(band.add<report::Label>(QRectF(40.5, top, 140, 5.3), name),
          prefix + QLatin1String("Nome"), font, Qt::AlignLeft);
}

// A query that is closed or has no row gives an empty text, so the header still prints its
// captions, with blanks beside them.
QString campo(db::Query& query, const char* name) {
    if (!query.isActive() || query.isEmpty())
        return {};
    return query.fieldByName(QLatin1String(name)).asString();
}

} // namespace

// Lists the statements in lista under the account in conta. The account's values are copied into
// labels during this call, so conta has to be open and on its row beforehand; moving it later does
// not change the header.
std::unique_ptr<report::Report> criaListagem(db::Query& lista, db::Query& conta,
                                             const QString& usuario) {
    auto relatorio = novoRelatorio(QCoreApplication::translate(
        "statements::RelatoriosExtrato", "Listagem Lançamento de Extrato Bancário"));
    const double width = relatorio->contentWidth();
    Band& header = relatorio->addBand(report::BandKind::PageHeader, 30.4);
    // DejaVu Sans is wider than Arial: the title ends at the right margin
    // instead of starting at 179.1, where it would be cut.
    texto(header.add<report::Label>(
              QRectF(100, 1.3, width - 100, 6.5),
              QCoreApplication::translate("statements::RelatoriosExtrato",
                                          "Listagem Lançamento de Extrato Bancário")),
          QStringLiteral("Titulo"), reportFont(14, true), Qt::AlignRight);
    linha(header, width, 7.9, QStringLiteral("LinhaTitulo"));
    linhaConta(header, 8.7, QCoreApplication::translate("statements::RelatoriosExtrato", "Banco:"),
               campo(conta, "CODIGO_BANCO"), campo(conta, "NOME_BANCO"), QStringLiteral("Banco"));
    linhaConta(
        header, 14.3, QCoreApplication::translate("statements::RelatoriosExtrato", "Agência:"),
        campo(conta, "CODIGO_AGENCIA"), campo(conta, "NOME_AGENCIA"), QStringLiteral("Agencia"));
    linhaConta(header, 19.8, QCoreApplication::translate("statements::RelatoriosExtrato", "Conta:"),
               campo(conta, "NUMERO_CONTA"), campo(conta, "NOME_CONTA"), QStringLiteral("Conta"));
    // The grey bar covers the strip from 25.1 down that colunas fills with the titles. The same
    // 25.1 and 5.6 are passed there, so both places have to change together.
    header.add<report::Shape>(QRectF(0, 25.1, width, 5.6), QColor(0xC0, 0xC0, 0xC0))
        .setName(QStringLiteral("BarraTitulos"));

    // Titles and fields at the same left edge, but amounts and counts end
    // where their titles end. DejaVu Sans being wider than Arial, each box
    // holds its bold title and its widest value (a date with its time).
    static const Coluna lista_[] = {
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Origem"), "ORIGEM", 3.4, 18.2, false,
         false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Data"), "DATA_MOVIMENTO", 19.0, 38.0,
         false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Lançamento"), "LANCAMENTO", 39.0, 64.0,
         false, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Total Débito"), "VALOR_DEBITO", 65.0,
         90.0, true, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Total Crédito"), "VALOR_CREDITO", 91.0,
         117.5, true, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Situação"), "DESCRICAO_SITUACAO",
         119.0, 138.0, false, false, palavrasDoExtrato},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Data Criação"), "DATA_CRIACAO", 139.0,
         173.5, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Usuário Criação"), "USUARIO_CRIACAO",
         174.5, 206.5, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Dt."), "DATA_CONCILIACAO", 207.5,
         242.0, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Usuário"), "USUARIO_CONCILIACAO",
         243.0, 284.0, false, false},
    };
    Band& detail = relatorio->addBand(report::BandKind::Detail, 4.5);
    // Titles and detail boxes share the height of 5.6, but the titles are bold and one point
    // larger, so it is the title that often sets how narrow a column can be.
    colunas(header, detail, std::begin(lista_), std::end(lista_), 25.1, 5.6, reportFont(10, true),
            reportFont(9));

    // The footer's texts sit side by side in one row under a line, so widening one box means
    // moving those to its right.
    Band& footer = relatorio->addBand(report::BandKind::PageFooter, 4.8);
    const QFont font = reportFont(9);
    linha(footer, width, 0.3, QStringLiteral("LinhaRodape"));
    texto(footer.add<report::Label>(QRectF(0.8, 0.6, 60, 4.2), report::productCaption()),
          QStringLiteral("LabelProduto"), font, Qt::AlignLeft);
    // Caption and user name form a single label, so the name follows directly after the caption
    // however long its translation is.
    texto(footer.add<report::Label>(
              QRectF(133.6, 0.6, 70, 4.2),
              QCoreApplication::translate("statements::RelatoriosExtrato", "Usuário: ") + usuario),
          QStringLiteral("ppNomeUsuario"), font, Qt::AlignLeft);
    texto(footer.add<report::Label>(
              QRectF(210.0, 0.6, 16.5, 4.2),
              QCoreApplication::translate("statements::RelatoriosExtrato", "Emissão:")),
          QStringLiteral("LabelEmissao"), font, Qt::AlignLeft);
    texto(footer.add<report::SystemField>(QRectF(226.7, 0.6, 32, 4.2),
                                          report::SystemValue::PrintDateTime,
                                          QStringLiteral("DD/MM/YYYY HH:MM")),
          QStringLiteral("SysDataEmissao"), font, Qt::AlignLeft);
    // The page count takes what is left up to the right margin: with a content width of 284.3 mm
    // the box is 26.3 mm wide.
    texto(footer.add<report::SystemField>(QRectF(258.0, 0.6, width - 258.0, 4.2),
                                          report::SystemValue::PageOfPages),
          QStringLiteral("SysPagina"), font, Qt::AlignRight);
    // The report takes ownership of the row source. The query behind it is passed by reference and
    // stays the caller's.
    relatorio->adoptDataSource(std::make_unique<report::QueryRowSource>(lista));
    return relatorio;
}

// Prints one statement's entries for checking, under a block of header texts that the caller has
// already formatted in cabecalho. Only the detail rows come from the query.
std::unique_ptr<report::Report> criaConferencia(db::Query& itens,
                                                const CabecalhoConferencia& cabecalho) {
    auto relatorio = novoRelatorio(QCoreApplication::translate("statements::RelatoriosExtrato",
                                                               "Conferência Extrato Bancário"));
    const double width = relatorio->contentWidth();
    Band& header = relatorio->addBand(report::BandKind::PageHeader, 55.6);
    // The logo is stretched to fill the whole box of 46.8 by 17.7 mm, so a picture of other
    // proportions comes out distorted.
    auto& logo =
        header.add<report::Image>(QRectF(4.8, 1.6, 46.8, 17.7), report::ImageMode::Stretch);
    logo.setName(QStringLiteral("ppImage1"));
    logo.setPicture(cabecalho.logotipo);
    // The box ends at 120 + 164.2 = 284.2 mm, level with the last column, and the right-aligned
    // title closes there.
    texto(header.add<report::Label>(QRectF(120, 13.5 - 6, 164.2, 6.5),
                                    QCoreApplication::translate("statements::RelatoriosExtrato",
                                                                "Conferência Extrato Bancário")),
          QStringLiteral("Titulo"), reportFont(14, true), Qt::AlignRight);
    linha(header, width, 20.6, QStringLiteral("LinhaTitulo"));
    // The rows refer to the texts in cabecalho instead of copying them, which holds because the
    // array lives only during this call. It must not be made static like the column tables, or a
    // later report would use the texts of the first one.
    const struct {
        const char* rotulo;
        const char* nome;
        const QString& valor;
        double top;
    } linhas[] = {
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Empresa:"), "ppTextEmpresa",
         cabecalho.empresa, 22.8},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Data:"), "ppTextData", cabecalho.data,
         27.0},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Conta Corrente:"),
         "ppTextContaCorrente", cabecalho.contaCorrente, 31.5},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Banco:"), "ppTextBanco",
         cabecalho.banco, 36.0},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Agência:"), "ppTextAgencia",
         cabecalho.agencia, 40.5},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Situação:"), "ppTextSituacao",
         cabecalho.situacao, 45.0},
    };
    const QFont italic = reportFont(9, false, true);
    // Captions end at 44.5 and values start at 48.7, so the two line up on either side of a gap of
    // 4.2 mm.
    for (const auto& l : linhas) {
        texto(header.add<report::Label>(
                  QRectF(0, l.top, 44.5, 4.3),
                  QCoreApplication::translate("statements::RelatoriosExtrato", l.rotulo)),
              QStringLiteral("Rotulo_") + QLatin1String(l.nome), italic, Qt::AlignRight);
        texto(header.add<report::Label>(QRectF(48.7, l.top, width - 48.7, 4.3), l.valor),
              QLatin1String(l.nome), italic, Qt::AlignLeft);
    }
    // The bank's balance is printed only when there is one. It stands to the right on the line of
    // "Situação:", at 45.0, so leaving it out shifts nothing else.
    if (!cabecalho.saldoBanco.isEmpty()) {
        texto(header.add<report::Label>(QRectF(150.0, 45.0, 60.0, 4.3),
                                        QCoreApplication::translate("statements::RelatoriosExtrato",
                                                                    "Saldo informado pelo banco:")),
              QStringLiteral("Rotulo_ppTextSaldoBanco"), italic, Qt::AlignRight);
        texto(header.add<report::Label>(QRectF(212.0, 45.0, 40.0, 4.3), cabecalho.saldoBanco),
              QStringLiteral("ppTextSaldoBanco"), italic, Qt::AlignLeft);
    }
    // The two lines frame the column titles, which colunas places from 51.3 to 55.2. Moving the
    // titles means moving both lines and checking the band's height of 55.6.
    linha(header, width, 50.3, QStringLiteral("LinhaCabecalho"));
    linha(header, width, 55.3, QStringLiteral("LinhaColunas"));

    // Codes and the amount are right-aligned and descriptions left-aligned, with a small gap
    // between neighbours. Here the amount is the only column with a number format, and no column
    // has its words translated.
    static const Coluna conferencia[] = {
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Histórico"),
         "CODIGO_HISTORICO_BANCARIO", 0, 17.2, false, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Descrição"), "DESCRICAO_HIST_BANCARIO",
         18.5, 81.2, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Documento"), "DOCUMENTO", 82.3, 104.0,
         false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Espécie"), "CODIGO_ESPECIE_MOVIMENTO",
         104.5, 123.0, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Valor"), "VALOR", 123.6, 152.9, true,
         true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Conta Contábil"), "CODIGO_EMPENHO",
         154.8, 182.8, false, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Descrição"), "DESCRICAO_EMPENHO",
         184.2, 228.9, false, false},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Objeto"), "CODIGO_OBJETO_CUSTO", 229.7,
         244.2, false, true},
        {QT_TRANSLATE_NOOP("statements::RelatoriosExtrato", "Descrição"), "DESCRICAO_OBJETOCUSTO",
         245.8, 284.2, false, false},
    };
    Band& detail = relatorio->addBand(report::BandKind::Detail, 3.7);
    // The type is smaller than in the listing, 8 points for titles and values, to fit nine columns
    // with three descriptions across the page.
    colunas(header, detail, std::begin(conferencia), std::end(conferencia), 51.3, 3.9,
            reportFont(8, true), reportFont(8));

    Band& footer = relatorio->addBand(report::BandKind::PageFooter, 4.0);
    const QFont font = reportFont(8);
    linha(footer, width, 0.3, QStringLiteral("LinhaRodape"));
    texto(footer.add<report::Label>(QRectF(0.8, 0.5, 60, 3.5), report::productCaption()),
          QStringLiteral("LabelProduto"), font, Qt::AlignLeft);
    // Caption and name are separate labels here: the caption closes at 96 and the name starts at
    // 97.4, so a longer translation grows to the left.
    texto(footer.add<report::Label>(
              QRectF(76, 0.5, 20, 3.5),
              QCoreApplication::translate("statements::RelatoriosExtrato", "Usuário:")),
          QStringLiteral("LabelUsuario"), font, Qt::AlignRight);
    texto(footer.add<report::Label>(QRectF(97.4, 0.5, 70, 3.5), cabecalho.usuario),
          QStringLiteral("ppUsuarioNome"), font, Qt::AlignLeft);
    texto(footer.add<report::Label>(
              QRectF(176.9, 0.5, 20, 3.5),
              QCoreApplication::translate("statements::RelatoriosExtrato", "Emissão:")),
          QStringLiteral("LabelEmissao"), font, Qt::AlignRight);
    texto(footer.add<report::SystemField>(QRectF(197.6, 0.5, 32, 3.5),
                                          report::SystemValue::PrintDateTime,
                                          QStringLiteral("DD/MM/YYYY HH:MM")),
          QStringLiteral("SysDataEmissao"), font, Qt::AlignLeft);
    // Placed back from the right margin, so the page count stays flush with it if the content
    // width changes.
    texto(footer.add<report::SystemField>(QRectF(width - 40, 0.5, 40, 3.5),
                                          report::SystemValue::PageOfPages),
          QStringLiteral("SysPagina"), font, Qt::AlignRight);
    // Rows are drawn from itens through a source the report owns, while the query object remains
    // with the caller.
    relatorio->adoptDataSource(std::make_unique<report::QueryRowSource>(itens));
    return relatorio;
}

} // namespace statements
