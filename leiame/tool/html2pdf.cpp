// html2pdf SOURCE.html TARGET.pdf: the document on A4 pages, in a font that
// is named rather than whatever the machine prefers, with the writer's
// date and random identifiers replaced by fixed ones, so that the same
// source and fonts give the same file.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

// Same length as what it replaces, so the cross-reference offsets hold.
QByteArray fixed(QByteArray pdf) {
    const struct {
        const char* pattern;
        char fill;
    } volatileParts[] = {
        {"D:\\d{14}", '0'},                                                    // dates
        {"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d", '0'},                    // XMP dates
        {"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}", '0'}, // uuids
    };
    QString text = QString::fromLatin1(pdf);
    for (const auto& part : volatileParts) {
        const QRegularExpression re(QString::fromLatin1(part.pattern));
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            QString replacement = m.captured();
            for (QChar& c : replacement) {
                if (c.isLetterOrNumber() && c != QLatin1Char('D') && c != QLatin1Char('T'))
                    c = QLatin1Char(part.fill);
            }
            text.replace(m.capturedStart(), m.capturedLength(), replacement);
        }
    }
    return text.toLatin1();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: html2pdf SOURCE.html TARGET.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter writer(target);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Orvex Conciliação Bancária"));
        writer.setTitle(QStringLiteral("Layout do arquivo de extrato bancário TXT"));
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document.setHtml(QString::fromUtf8(source.readAll()));
        document.print(&writer);
    }
    QFile out(target);
    if (!out.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const QByteArray pdf = fixed(out.readAll());
    out.seek(0);
    out.write(pdf);
    return 0;
}
