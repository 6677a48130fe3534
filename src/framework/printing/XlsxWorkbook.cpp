/*
 * Wraps libxlsxwriter, turning Qt texts and dates into its C types and its error codes into
 * host::Error. The calls have an order: the constructor opens the workbook and its two date
 * formats, addSheet() must precede any cell or column width, and save() comes last. Cell writes
 * get their target from sheet() and pass their result to check().
 */
#include "framework/printing/XlsxWorkbook.h"

#include "host/Errors.h"

#include <QDateTime>
#include <QFile>

#include <xlsxwriter.h>

namespace framework {

namespace {

// The library takes seconds as a fraction, so 15 seconds and 250 milliseconds become 15.25.
lxw_datetime toLxw(const QDate& day, const QTime& time) {
    return {day.year(),  day.month(),   day.day(),
            time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& fileName) : m_fileName(fileName) {
    m_workbook = workbook_new(QFile::encodeName(fileName).constData());
    // Throwing here skips the destructor, but with a null workbook there is nothing to free.
    if (!m_workbook)
        throw host::Error(QStringLiteral("Cannot create the workbook \"%1\"").arg(fileName));
    // The formats belong to the workbook and are freed with it.
    m_dateFormat = workbook_add_format(m_workbook);
    format_set_num_format(m_dateFormat, "dd/mm/yyyy");
    m_dateTimeFormat = workbook_add_format(m_workbook);
    format_set_num_format(m_dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
}

XlsxWorkbook::~XlsxWorkbook() {
    // Null after save(), so the workbook is not freed twice.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

void XlsxWorkbook::addSheet(const QString& name) {
    // Later writes go to the newest sheet. The library returns null for a name it rejects, such as
    // a duplicate or one longer than 31 characters.
    m_sheet = workbook_add_worksheet(m_workbook, name.toUtf8().constData());
    if (!m_sheet)
        throw host::Error(QStringLiteral("Invalid sheet name \"%1\"").arg(name));
}

lxw_worksheet* XlsxWorkbook::sheet() const {
    if (!m_sheet)
        throw host::Error(QStringLiteral("The workbook has no sheet"));
    return m_sheet;
}

void XlsxWorkbook::check(int error) const {
    if (error != LXW_NO_ERROR)
        throw host::Error(QString::fromUtf8(lxw_strerror(lxw_error(error))));
}

void XlsxWorkbook::writeText(int row, int column, const QString& text) {
    check(worksheet_write_string(sheet(), lxw_row_t(row), lxw_col_t(column),
                                 text.toUtf8().constData(), nullptr));
}

void XlsxWorkbook::writeNumber(int row, int column, double value) {
    check(worksheet_write_number(sheet(), lxw_row_t(row), lxw_col_t(column), value, nullptr));
}

void XlsxWorkbook::writeDate(int row, int column, const QDate& day) {
    // The cell holds a plain serial number; the format is what makes it show as a date.
    lxw_datetime value = toLxw(day, QTime(0, 0));
    check(
        worksheet_write_datetime(sheet(), lxw_row_t(row), lxw_col_t(column), &value, m_dateFormat));
}

void XlsxWorkbook::writeDateTime(int row, int column, const QDateTime& moment) {
    lxw_datetime value = toLxw(moment.date(), moment.time());
    check(worksheet_write_datetime(sheet(), lxw_row_t(row), lxw_col_t(column), &value,
                                   m_dateTimeFormat));
}

void XlsxWorkbook::setColumnWidth(int column, double characters) {
    check(worksheet_set_column(sheet(), lxw_col_t(column), lxw_col_t(column), characters, nullptr));
}

void XlsxWorkbook::save() {
    // The member is cleared before check() can throw, so the destructor leaves the closed workbook
    // alone. Closing also frees the sheets, so no cell may be written afterwards.
    lxw_workbook* workbook = m_workbook;
    m_workbook = nullptr; // closing frees it, also when it fails
    check(workbook_close(workbook));
}

} // namespace framework
