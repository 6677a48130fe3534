/*
 * Runs pdftotext as a child process and parses what it prints, either as plain pages or as words
 * with boxes. A failed run yields an empty string, so both readers then return an empty list and
 * only a warning tells the cause.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// A PDF point is 1/72 inch, so 72 points make 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72;

QString run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // The wait also fails when the program cannot be started, not only after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("pdftotext failed: %s", qPrintable(process.errorString()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList pdfPages(const QString& fileName) {
    QStringList pages =
        run({QStringLiteral("-layout"), fileName, QStringLiteral("-")}).split(QLatin1Char('\f'));
    // Each page ends with a form feed, so the split leaves one empty piece at the end. Only that
    // one goes: a blank last page is kept.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<PdfWord> pdfWords(const QString& fileName) {
    // Page tags are matched along with words, so the page number can be counted up in document
    // order.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString html = run({QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const auto mm = [&](int i) { return m.captured(i).toDouble() * kMmPerPoint; };
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({page, text, QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)))});
    }
    return words;
}
