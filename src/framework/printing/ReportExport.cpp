/*
 * Exports a report to PDF or a query's rows to a spreadsheet, with the messages to the user around
 * it. Both spreadsheet routines put the field labels on row 0 and read each value through
 * fieldAt(), so record n lands on row n + 1. They differ in typing and failure: exportar_excel2()
 * goes by the field's type and turns standard exceptions into a message, while exportar_excel()
 * goes by how the text reads and lets exceptions pass to its caller. The PDF export and
 * exportar_excel() ask before overwriting; exportar_excel2() does not.
 */
#include "framework/printing/ReportExport.h"

#include "db/Query.h"
#include "framework/printing/XlsxWorkbook.h"
#include "framework/windows/WaitCursor.h"
#include "host/Services.h"
#include "report/Output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace framework {

namespace {

/* TRANSLATOR framework::ReportExport */
QString tr(const char* text) {
    // Free functions have no class context of their own, so the context is named here and must
    // match the one in the translation files.
    return QCoreApplication::translate("framework::ReportExport", text);
}

// The field of a column with the value of any row, without moving the
// query's cursor (a window bound to it would follow every row).
db::Field fieldAt(const db::Query& query, int row, int column) {
    db::Field field = query.field(column);
    const QVariant value = query.value(row, column);
    field.load(value, value);
    return field;
}

void writeByType(XlsxWorkbook& book, int row, int column, const db::Field& field) {
    // A null value leaves the cell empty instead of showing a zero or a blank text.
    if (field.isNull())
        return;
    switch (field.dataType()) {
    case db::FieldType::Float:
        book.writeNumber(row, column, field.asFloat());
        break;
    case db::FieldType::Integer:
        // Cells take numbers as double, which is exact for whole numbers up to 2^53.
        book.writeNumber(row, column, double(field.asInteger()));
        break;
    case db::FieldType::Date:
        book.writeDate(row, column, field.asDate());
        break;
    case db::FieldType::DateTime:
        book.writeDateTime(row, column, field.asDateTime());
        break;
    default:
        book.writeText(row, column, field.displayText());
        break;
    }
}

// Numbers in the program's form or the Brazilian one, days as dd/mm/yyyy.
void writeByText(XlsxWorkbook& book, int row, int column, const QString& text) {
    if (text.isEmpty())
        return;
    bool ok = false;
    // The program's form is tried first and the Brazilian one only when it fails: "1234.56" passes
    // here, "1.234,56" passes on the second try, and both give 1234.56. The order decides texts
    // that suit both, so "1.234" is read with a decimal point.
    double number = QLocale::c().toDouble(text, &ok);
    if (!ok)
        number = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
    if (ok) {
        book.writeNumber(row, column, number);
        return;
    }
    // Each format must match the whole text, so at most one of the two is valid: "05/03/2024" is a
    // day, "05/03/2024 14:30:00" a moment. An impossible day such as "31/02/2024" matches neither
    // and stays text.
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QDate day = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (moment.isValid())
        book.writeDateTime(row, column, moment);
    else if (day.isValid())
        book.writeDate(row, column, day);
    else
        book.writeText(row, column, text);
}

} // namespace

void abrirPlanilha(const QString& fileName) {
    if (host::services().documents().open(fileName))
        return;
    host::services().messages().show(
        {host::Icon::Warning,
         QCoreApplication::translate("framework::ReportExport", ".:: Advertência ::."),
         tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum "
            "destes softwares estão instalado!")});
}

bool confirmaSobrescrever(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return true;
    const host::Button answer = host::services().messages().show(
        {host::Icon::Warning, QCoreApplication::translate("host::Services", "Aviso"),
         tr("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
         host::Button::Yes | host::Button::No, host::Button::Yes});
    // Any answer other than Yes counts as a refusal.
    return answer == host::Button::Yes;
}

void exportar_pdf(report::Report& ppRelatorio, const QString& caminho) {
    if (!confirmaSobrescrever(caminho))
        return;
    {
        // The inner block ends the wait cursor's life before the message is shown.
        WaitCursor wait;
        report::exportPdf(ppRelatorio, caminho);
    }
    host::services().messages().information(tr("Relatório exportado com sucesso"));
}

void exportar_excel2(db::Query& Q_Registro, const QString& caminho) {
    // Leaving the block by an exception destroys the workbook and the wait cursor before the
    // handler shows its message.
    try {
        WaitCursor wait;
        XlsxWorkbook book(caminho);
        book.addSheet(QCoreApplication::translate("framework::ReportExport", "Relatório"));
        const int fields = Q_Registro.fieldCount();
        for (int column = 0; column < fields; ++column)
            book.writeText(0, column, Q_Registro.field(column).displayLabel());
        for (int row = 0; row < Q_Registro.recordCount(); ++row) {
            for (int column = 0; column < fields; ++column)
                writeByType(book, row + 1, column, fieldAt(Q_Registro, row, column));
        }
        // Saving belongs inside the try: the file is written here, and a failure must not lead on
        // to the question below.
        book.save();
    } catch (const std::exception&) {
        host::services().messages().information(
            tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office "
               "ou OpenOffice."));
        return;
    }
    const host::Button answer = host::services().messages().show(
        {host::Icon::Question,
         QCoreApplication::translate("framework::ReportExport", ".:: Processo Concluído ::."),
         tr("Exportação concluída! \r\nDeseja visualizar a planilha?"),
         host::Button::Yes | host::Button::No, host::Button::Yes});
    if (answer == host::Button::Yes)
        abrirPlanilha(caminho);
}

void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (!confirmaSobrescrever(caminho))
        return;
    {
        WaitCursor wait;
        // With 8 fields in the query, 0 or a negative number gives 8, 3 gives 3 and 20 gives 8, so
        // no column index passes the last field.
        const int fields = NumeroTotalColunas <= 0
                               ? Q_Registro.fieldCount()
                               : std::min(NumeroTotalColunas, Q_Registro.fieldCount());
        XlsxWorkbook book(caminho);
        book.addSheet(QStringLiteral("Plan1"));
        std::vector<qsizetype> titles(static_cast<size_t>(fields));
        std::vector<qsizetype> widths(static_cast<size_t>(fields));
        for (int column = 0; column < fields; ++column) {
            const QString title = Q_Registro.field(column).displayLabel();
            book.writeText(0, column, title);
            titles[size_t(column)] = title.size();
            widths[size_t(column)] = title.size() + 3;
        }
        for (int row = 0; row < Q_Registro.recordCount(); ++row) {
            for (int column = 0; column < fields; ++column) {
                const QString text = fieldAt(Q_Registro, row, column).asString();
                writeByText(book, row + 1, column, text);
                // A title of 6 characters starts its column at 9. A text of 6 changes nothing, one
                // of 7 raises the width to 12 and one of 20 to 25; shorter texts later on never
                // narrow it.
                if (text.size() > titles[size_t(column)])
                    widths[size_t(column)] = std::max(widths[size_t(column)], text.size() + 5);
            }
        }
        // Widths are known only after the last row, and must be set before save() closes the
        // workbook.
        for (int column = 0; column < fields; ++column)
            book.setColumnWidth(column, double(widths[size_t(column)]));
        book.save();
    }
    host::services().messages().information(tr("Relatório exportado com sucesso"));
}

} // namespace framework
