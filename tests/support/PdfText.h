#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Reads a PDF back with poppler's pdftotext: the text of each page, and
// every word with its box in millimetres from the sheet's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    QRectF box;
};

QStringList pdfPages(const QString& fileName);
std::vector<PdfWord> pdfWords(const QString& fileName);
