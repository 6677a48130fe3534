#pragma once

#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class QDate;
class QDateTime;

namespace framework {

// A workbook of the 2007 spreadsheet format being written to a file: one
// sheet at a time, cells by row and column from 0. Nothing reaches the
// file until save(); a workbook dropped unsaved writes nothing. Failures
// throw host::Error with the writer's reason.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const QString& fileName);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    void addSheet(const QString& name);

    void writeText(int row, int column, const QString& text);
    void writeNumber(int row, int column, double value);
    void writeDate(int row, int column, const QDate& day); // shown dd/mm/yyyy
    void writeDateTime(int row, int column, const QDateTime& moment);
    void setColumnWidth(int column, double characters);

    void save();

private:
    lxw_worksheet* sheet() const;
    void check(int error) const;

    QString m_fileName;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_dateFormat = nullptr;
    lxw_format* m_dateTimeFormat = nullptr;
};

} // namespace framework
