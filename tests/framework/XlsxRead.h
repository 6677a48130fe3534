#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Reads a written workbook back: it is a zip of XML parts, unpacked with
// unzip. Cells of the first sheet by reference ("A1"), shared strings
// resolved.
struct XlsxCell {
    QString type;  // "s" shared string, "n" number (also dates), "str" ...
    QString value; // the text, or the number as written
    int style = 0; // 0: general; dates carry a number format
};

inline QString xlsxPart(const QString& fileName, const QString& part) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), fileName, part});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

inline QStringList xlsxSheetNames(const QString& fileName) {
    QStringList names;
    QXmlStreamReader xml(xlsxPart(fileName, QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("sheet"))
            names << xml.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}

inline QMap<QString, XlsxCell> xlsxCells(const QString& fileName) {
    QStringList shared;
    QXmlStreamReader strings(xlsxPart(fileName, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        if (strings.readNext() == QXmlStreamReader::StartElement &&
            strings.name() == QLatin1String("t"))
            shared << strings.readElementText();
    }
    QMap<QString, XlsxCell> cells;
    QXmlStreamReader sheet(xlsxPart(fileName, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            XlsxCell cell;
            cell.type = sheet.attributes().value(QLatin1String("t")).toString();
            if (cell.type.isEmpty())
                cell.type = QStringLiteral("n");
            cell.style = sheet.attributes().value(QLatin1String("s")).toInt();
            cells.insert(ref, cell);
        } else if (sheet.name() == QLatin1String("v")) {
            XlsxCell& cell = cells[ref];
            cell.value = sheet.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = shared.value(cell.value.toInt());
        }
    }
    return cells;
}

// Widths of the columns in characters, as given to the writer (the file
// holds them with the cell padding added).
inline QList<double> xlsxColumnWidths(const QString& fileName) {
    QList<double> widths;
    QXmlStreamReader sheet(xlsxPart(fileName, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!sheet.atEnd()) {
        if (sheet.readNext() == QXmlStreamReader::StartElement &&
            sheet.name() == QLatin1String("col"))
            widths << sheet.attributes().value(QLatin1String("width")).toDouble() - 5.0 / 7.0;
    }
    return widths;
}
