#include "framework/controls/DBEdit.h"
#include "framework/controls/DateEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QDate day(2024, 3, 15);

// Where a press lands: on the frame around the text or on the text, where
// a person's click is routed to the text's own widget.
enum class Edge { None, Top, Bottom, Left };

} // namespace

Q_DECLARE_METATYPE(Edge)

// The date boxes of the windows, driven by real clicks and keys under the
// styles a desktop gives them, with the calendar pop-up on and off.
class TstDateEdit : public QObject {
    Q_OBJECT

    struct Fixture {
        std::unique_ptr<QStyle> style;
        QWidget window;
        QDateEdit* box;
        QLineEdit* other;

        Fixture(const QString& styleName, bool popup, bool dataAware)
            : style(QStyleFactory::create(styleName)) {
            auto* layout = new QHBoxLayout(&window);
            if (dataAware)
                box = new framework::DBDateEdit(&window);
            else
                box = new framework::DateEdit(&window);
            other = new QLineEdit(&window);
            layout->addWidget(box);
            layout->addWidget(other);
            box->setStyle(style.get());
            box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            box->setCalendarPopup(popup);
            // As narrow as the windows make it.
            box->setFixedWidth(110);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                qFatal("window not exposed");
            other->setFocus();
            // Set once the box has lost the focus it got at show: an unbound
            // data box would give its date back then.
            box->setDate(day);
        }

        QLineEdit* text() const { return box->findChild<QLineEdit*>(); }

        // The middle of the character at `index` of the box's text, in the
        // box's coordinates.
        QPoint charPoint(int index) const {
            const QLineEdit* edit = text();
            const QFontMetrics metrics = edit->fontMetrics();
            const QString shown = edit->text();
            const int x = edit->x() + 2 + metrics.horizontalAdvance(shown.left(index)) +
                          metrics.horizontalAdvance(shown.at(index)) / 2;
            return {x, edit->geometry().center().y()};
        }

        void click(const QPoint& at) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, box->mapTo(&window, at));
        }

        QPoint arrowPoint() const {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = true;
            option.subControls = QStyle::SC_All;
            return box->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
                .center();
        }
    };

    static void
    addStyleRows(const std::function<void(const QByteArray&, const QString&, bool, bool)>& add) {
        for (const char* style : {"fusion", "windows"})
            for (const bool popup : {true, false})
                for (const bool dataAware : {false, true})
                    add(QByteArray(style) + (popup ? " popup" : " spin") +
                            (dataAware ? " data" : ""),
                        QString::fromLatin1(style), popup, dataAware);
    }

private Q_SLOTS:
    void clickLeavesDate_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("dataAware");
        QTest::addColumn<Edge>("edge");
        QTest::addColumn<int>("charIndex");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        addStyleRows([](const QByteArray& name, const QString& style, bool popup, bool bound) {
            const auto row = [&](const char* spot) -> QTestData& {
                return QTest::newRow((name + ", " + spot).constData()) << style << popup << bound;
            };
            row("day") << Edge::None << 0 << QDateTimeEdit::DaySection;
            row("month") << Edge::None << 3 << QDateTimeEdit::MonthSection;
            row("year") << Edge::None << 8 << QDateTimeEdit::YearSection;
            row("top edge") << Edge::Top << 0 << QDateTimeEdit::DaySection;
            row("bottom edge") << Edge::Bottom << 0 << QDateTimeEdit::DaySection;
            row("left edge") << Edge::Left << 0 << QDateTimeEdit::DaySection;
        });
    }

    void clickLeavesDate() {
        QFETCH(QString, style);
        QFETCH(bool, popup);
        QFETCH(bool, dataAware);
        QFETCH(Edge, edge);
        QFETCH(int, charIndex);
        QFETCH(QDateTimeEdit::Section, section);
        Fixture f(style, popup, dataAware);
        const QRect r = f.box->rect();
        switch (edge) {
        case Edge::None:
            f.click(f.charPoint(charIndex));
            break;
        case Edge::Top:
            f.click({r.width() / 3, 0});
            break;
        case Edge::Bottom:
            f.click({r.width() / 3, r.bottom()});
            break;
        case Edge::Left:
            f.click({0, r.center().y()});
            break;
        }
        QTRY_VERIFY(f.box->hasFocus());
        QCOMPARE(f.box->date(), day);
        // A click on the text puts the caret in that section; one on the
        // frame leaves it at the start.
        QCOMPARE(f.box->currentSection(), section);
        QVERIFY(!QApplication::activePopupWidget());

        // A press sent to the box itself, as tools and tests send it, at
        // the place of the text.
        QTest::mouseClick(f.box, Qt::LeftButton, {}, f.charPoint(charIndex));
        QCOMPARE(f.box->date(), day);
    }

    void stepsAndTypingStillChange_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("dataAware");
        addStyleRows([](const QByteArray& name, const QString& style, bool popup, bool bound) {
            QTest::newRow(name.constData()) << style << popup << bound;
        });
    }

    void stepsAndTypingStillChange() {
        QFETCH(QString, style);
        QFETCH(bool, popup);
        QFETCH(bool, dataAware);
        Fixture f(style, popup, dataAware);
        f.click(f.charPoint(0));
        QTest::keyClick(f.box, Qt::Key_Up);
        QCOMPARE(f.box->date(), QDate(2024, 3, 16));
        f.click(f.charPoint(3));
        QTest::keyClick(f.box, Qt::Key_Down);
        QCOMPARE(f.box->date(), QDate(2024, 2, 16));
        f.click(f.charPoint(8));
        QTest::keyClick(f.box, Qt::Key_Up);
        QCOMPARE(f.box->date(), QDate(2025, 2, 16));
        // Typed digits replace the section the caret is in.
        f.click(f.charPoint(0));
        f.box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.box, QStringLiteral("20"));
        QCOMPARE(f.box->date(), QDate(2025, 2, 20));
        if (!popup) {
            // Without the pop-up the box keeps its step buttons.
            QStyleOptionSpinBox option;
            option.initFrom(f.box);
            option.subControls = QStyle::SC_All;
            f.click(f.box->style()
                        ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, f.box)
                        .center());
            // The typed day sent the caret on to the month.
            QCOMPARE(f.box->date(), QDate(2025, 3, 20));
        }
    }

    // The data box is left out: unbound, it gives its date back to no row
    // when the calendar takes the focus.
    void popupPicksDate_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("fusion") << QStringLiteral("fusion");
        QTest::newRow("windows") << QStringLiteral("windows");
    }

    void popupPicksDate() {
        QFETCH(QString, style);
        Fixture f(style, true, false);
        f.click(f.arrowPoint());
        QCOMPARE(f.box->date(), day);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCalendarWidget* calendar = f.box->calendarWidget();
        QVERIFY(calendar->isVisible());
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view);
        // The 20th appears once on the page of March.
        QModelIndex twentieth;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (index.data().toString() == QLatin1String("20"))
                    twentieth = index;
            }
        QVERIFY(twentieth.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(twentieth).center());
        QCOMPARE(f.box->date(), QDate(2024, 3, 20));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(TstDateEdit)
#include "tst_dateedit.moc"
