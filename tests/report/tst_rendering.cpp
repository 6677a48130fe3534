#include "report/GraphicElements.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/TextElements.h"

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
};

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
