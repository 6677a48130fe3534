#include "report/GraphicElements.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/TextElements.h"

#include <optional>

#include <QImage>
#include <QTest>

using namespace report;

namespace {

constexpr double kDpi = 127; // 5 pixels per millimetre

QColor colourAt(const QImage& page, QPointF mm) {
    return page.pixelColor(qRound(mm.x() * kDpi / 25.4), qRound(mm.y() * kDpi / 25.4));
}

// A picture of 10 x 10 pixels that is 5 x 5 mm at its own resolution.
QImage redSquare() {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setDotsPerMeterX(2000);
    picture.setDotsPerMeterY(2000);
    return picture;
}

// The left and right ends, in millimetres, of the ink between two heights.
std::optional<std::pair<double, double>> inkExtent(const QImage& page, double dpi, double top,
                                                   double bottom) {
    const double perMm = dpi / 25.4;
    std::optional<std::pair<double, double>> extent;
    for (int y = qRound(top * perMm); y < qRound(bottom * perMm); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(line[x]) > 160)
                continue;
            const double left = x / perMm, right = (x + 1) / perMm;
            if (!extent)
                extent.emplace(left, right);
            extent->first = std::min(extent->first, left);
            extent->second = std::max(extent->second, right);
        }
    }
    return extent;
}

} // namespace

class TestRendering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The frame is 40 x 20 mm at (30, 30) on the sheet, centre (50, 40).
    void imageModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("red");
        const int stretch = int(ImageMode::Stretch), centre = int(ImageMode::Centre),
                  fit = int(ImageMode::Fit);
        QTest::newRow("stretch fills the corner") << stretch << QPointF(31, 31) << true;
        QTest::newRow("stretch fills the far corner") << stretch << QPointF(69, 49) << true;
        QTest::newRow("centre at the centre") << centre << QPointF(50, 40) << true;
        QTest::newRow("centre keeps its size") << centre << QPointF(52, 42) << true;
        QTest::newRow("centre leaves the margin") << centre << QPointF(54, 40) << false;
        QTest::newRow("fit grows to the height") << fit << QPointF(59, 49) << true;
        QTest::newRow("fit keeps the shape") << fit << QPointF(62, 40) << false;
    }

    void imageModes() {
        QFETCH(int, mode);
        QFETCH(QPointF, point);
        QFETCH(bool, red);
        Report r;
        r.setMargins(QMarginsF(10, 10, 10, 10));
        auto& image =
            r.addBand(BandKind::Detail, 50).add<Image>(QRectF(20, 20, 40, 20), ImageMode(mode));
        image.setPicture(redSquare());
        const QImage page = pageImage(layoutDocument(r), 0, kDpi);
        QCOMPARE(colourAt(page, point) == QColor(Qt::red), red);
    }

    // Shapes, lines and band backgrounds land where they are placed, in
    // millimetres, at any resolution.
    void graphicsInMillimetres() {
        Report r;
        r.setMargins(QMarginsF(10, 10, 10, 10));
        Band& band = r.addBand(BandKind::Title, 40);
        band.setColor(QColor(Qt::yellow));
        band.add<Shape>(QRectF(10, 5, 20, 10), QColor(Qt::blue), QColor(Qt::black), 0.6);
        band.add<Line>(QLineF(0, 30, 100, 30), 1.0, QColor(Qt::green));
        const QImage page = pageImage(layoutDocument(r), 0, kDpi);

        QCOMPARE(colourAt(page, {30, 20}), QColor(Qt::blue));    // inside the shape
        QCOMPARE(colourAt(page, {20, 15.1}), QColor(Qt::black)); // its border
        QCOMPARE(colourAt(page, {50, 40}), QColor(Qt::green));   // on the line
        QCOMPARE(colourAt(page, {50, 42}), QColor(Qt::yellow));  // band background
        QCOMPARE(colourAt(page, {150, 55}), QColor(Qt::white));  // below the band
    }

    // A text wider than its box is cut at the box's sides, whatever its
    // alignment; one that fits is drawn whole.
    void textIsCutAtItsBoxSides_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        const QString wide(40, QLatin1Char('W'));
        QTest::newRow("left") << int(Qt::AlignLeft) << wide;
        QTest::newRow("right") << int(Qt::AlignRight) << wide;
        QTest::newRow("centred") << int(Qt::AlignHCenter) << wide;
        QTest::newRow("fits") << int(Qt::AlignLeft) << QStringLiteral("WW");
    }

    void textIsCutAtItsBoxSides() {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        Report r;
        r.setMargins(QMarginsF(10, 10, 10, 10));
        auto& label = r.addBand(BandKind::Detail, 10).add<Label>(QRectF(40, 2, 20, 5), text);
        label.setAlignment(Qt::Alignment(alignment));
        const QImage page = pageImage(layoutDocument(r), 0, kDpi);
        int inside = 0, outside = 0;
        for (double y = 11; y < 18; y += 0.2) {
            for (double x = 11; x < 199; x += 0.2) {
                if (colourAt(page, {x, y}).lightness() > 128)
                    continue;
                (x > 50 && x < 70 ? inside : outside)++;
            }
        }
        QVERIFY(inside > 0);
        QCOMPARE(outside, 0);
    }

    // Captions set close together, as in a report's column heading, keep
    // the room they were laid out with on a coarse preview image too: the
    // ink of each stands where it stands at print resolution.
    void textKeepsItsWidthAtAnyResolution_data() {
        QTest::addColumn<double>("dpi");
        QTest::newRow("small window, page width") << 50.0;
        QTest::newRow("60 dpi") << 60.0;
        QTest::newRow("screen") << 96.0;
        QTest::newRow("large window, page width") << 150.0;
    }

    void textKeepsItsWidthAtAnyResolution() {
        QFETCH(double, dpi);
        const QStringList captions{QStringLiteral("Doc. Extrato"), QStringLiteral("Valor Extrato"),
                                   QStringLiteral("Hist. Movimento"),
                                   QStringLiteral("Descrição do histórico")};
        Report r;
        r.setMargins(QMarginsF(10, 10, 10, 10));
        Band& band = r.addBand(BandKind::Detail, 80);
        for (int i = 0; i < captions.size(); ++i) {
            // One row each, so that each caption's ink is told apart.
            auto& label = band.add<Label>(QRectF(40, 10 * i, 60, 5), captions[i]);
            label.setFont(reportFont(8, true));
            label.setAlignment((i % 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        const Document document = layoutDocument(r);
        constexpr double kPrintDpi = 300;
        const QImage print = pageImage(document, 0, kPrintDpi);
        const QImage preview = pageImage(document, 0, dpi);
        const double tolerance = 25.4 / dpi + 0.15; // a pixel of the preview
        for (int i = 0; i < captions.size(); ++i) {
            const double top = 10 + 10 * i, bottom = top + 5;
            const auto expected = inkExtent(print, kPrintDpi, top, bottom);
            const auto actual = inkExtent(preview, dpi, top, bottom);
            QVERIFY(expected && actual);
            const QString where = QStringLiteral("%1: %2..%3 mm, printed %4..%5 mm")
                                      .arg(captions[i])
                                      .arg(actual->first)
                                      .arg(actual->second)
                                      .arg(expected->first)
                                      .arg(expected->second);
            QVERIFY2(qAbs(actual->first - expected->first) <= tolerance, qPrintable(where));
            QVERIFY2(qAbs(actual->second - expected->second) <= tolerance, qPrintable(where));
        }
    }
};

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
