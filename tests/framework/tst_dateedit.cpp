/*
 * Shows a small window with a date box between two line edits, sends it mouse and key events, and
 * compares the date, current section, selection and focus with the expected ones. Each test is a
 * pair: a _data method fills a table of rows, and the test method fetches one row and builds a
 * fresh Fixture from it, so no state passes between rows. The fixture's clicks go through the
 * window and its keys to the focus widget, so a click or a setFocus has to come before typing.
 */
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

// Shown as 15/03/2024, with the day at characters 0 and 1, the month at 3 and 4 and the year at 6
// to 9. The character indexes 0, 3 and 8 used by the tests rest on this layout.
const QDate day(2024, 3, 15);

// Where a press lands: on the frame around the text or on the text, where
// a person's click is routed to the text's own widget.
enum class Edge { None, Top, Bottom, Left };

// How the box is made ready for a date to be typed.
enum class Entry { Click, DoubleClick, SelectAll, Tab, Backtab };

} // namespace

// Test columns carry their values in a QVariant, which needs a meta type for each enum. The macro
// has to stand at global scope, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(Edge)
Q_DECLARE_METATYPE(Entry)

// The date boxes of the windows, driven by real clicks and keys under the
// styles a desktop gives them, with the calendar pop-up on and off.
class TstDateEdit : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared ahead of the window so that it is destroyed after it: setStyle takes no
        // ownership, and the box must be gone before its style.
        std::unique_ptr<QStyle> style;
        QWidget window;
        QLineEdit* before;
        QDateEdit* box;
        QLineEdit* other;

        // The controls are created in the order before, box, other, which is also their tab order:
        // Tab leads from the box to other, Shift+Tab to before. The window is their parent and
        // deletes them.
        Fixture(const QString& styleName, bool popup, bool dataAware)
            : style(QStyleFactory::create(styleName)) {
            auto* layout = new QHBoxLayout(&window);
            before = new QLineEdit(&window);
            layout->addWidget(before);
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
            // Clicks through the window handle need a window that is on screen. A failed QVERIFY
            // would leave only the constructor and let the test run on, so qFatal ends the whole
            // run instead.
            if (!QTest::qWaitForWindowExposed(&window))
                qFatal("window not exposed");
            other->setFocus();
            // Set once the box has lost the focus it got at show: an unbound
            // data box would give its date back then.
            box->setDate(day);
        }

        // QAbstractSpinBox keeps lineEdit() protected, so the inner editor is looked up as a child
        // object.
        QLineEdit* text() const { return box->findChild<QLineEdit*>(); }

        // The middle of the character at `index` of the box's text, in the
        // box's coordinates.
        QPoint charPoint(int index) const {
            const QLineEdit* edit = text();
            const QFontMetrics metrics = edit->fontMetrics();
            // An unbound data box shows its empty text again once left.
            const QString shown = edit->text();
            // At or past the end of the text, left(index) returns the whole text and a space lends
            // its width, so the point lands just behind the last character.
            const QChar at = index < shown.size() ? shown.at(index) : QLatin1Char(' ');
            // The editor's left edge, 2 pixels of margin, the width of the characters before the
            // index, and half of the character itself. For index 3 of 15/03/2024 that is the width
            // of "15/" plus half a "0". This holds for text that is left-aligned and not scrolled.
            const int x = edit->x() + 2 + metrics.horizontalAdvance(shown.left(index)) +
                          metrics.horizontalAdvance(at) / 2;
            return {x, edit->geometry().center().y()};
        }

        // Takes a point in the box's coordinates. Sent through the window handle, the press is
        // routed by Qt to whichever child lies under it, the text's editor or the box's frame;
        // sent to the box directly it would skip that choice.
        void click(const QPoint& at) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, box->mapTo(&window, at));
        }

        // Keys go where the application sends them: to the focus widget.
        static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            // Looked up at each call, so a key follows the focus when the one before it moved it.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
        // The focus widget is looked up once, before the first character, and gets the whole
        // string.
        static void type(const QString& keys) {
            QTest::keyClicks(QApplication::focusWidget(), keys);
        }

        // With the calendar pop-up on, QDateTimeEdit is drawn as an editable combo box, so the
        // style is asked for the arrow of one. The point has a meaning only for a box with the
        // pop-up.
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

    // Calls add eight times, for two styles, two pop-up modes and two box classes, with names such
    // as "fusion popup data" or "windows spin". The caller must have added its columns before,
    // beginning with style, popup and dataAware.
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
        // Aims the first click only in the rows with Edge::None. The second click, sent straight
        // to the box, uses it in every row, so the frame rows aim at the day there.
        QTest::addColumn<int>("charIndex");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        addStyleRows([](const QByteArray& name, const QString& style, bool popup, bool bound) {
            // Fills the first three columns and returns the row, so the calls below stream the
            // rest in the order of the addColumn calls. Six spots for each of the eight
            // combinations make 48 rows.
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
            // With the width fixed at 110, x is 110 / 3 = 36, well away from the buttons at the
            // right end.
            f.click({r.width() / 3, 0});
            break;
        case Edge::Bottom:
            // QRect::bottom() is top + height - 1, the last pixel row that still belongs to the
            // box.
            f.click({r.width() / 3, r.bottom()});
            break;
        case Edge::Left:
            f.click({0, r.center().y()});
            break;
        }
        // The inner editor has the box as its focus proxy, so the box holds the focus after a
        // click on the text as well.
        QTRY_VERIFY(f.box->hasFocus());
        QCOMPARE(f.box->date(), day);
        // A click on the text selects the section under it, one on the
        // frame the first, so typed digits replace it.
        QCOMPARE(f.box->currentSection(), section);
        QCOMPARE(f.text()->selectedText(), f.box->sectionText(section));
        // None of these presses is on the arrow, so the calendar must stay closed even with the
        // pop-up on.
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

    // One date goes through a chain of changes, each starting from the result before it:
    // 15/03/2024, 16/03/2024, 16/02/2024, 16/02/2025, 20/02/2025 and, without the pop-up,
    // 20/03/2025. The steps cannot be reordered without new expected dates. Both days used exist
    // in February, so no month step has to shorten the day.
    void stepsAndTypingStillChange() {
        QFETCH(QString, style);
        QFETCH(bool, popup);
        QFETCH(bool, dataAware);
        Fixture f(style, popup, dataAware);
        f.click(f.charPoint(0));
        // The arrow key steps the current section, which is the one the click before it chose.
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
        // Selects the day explicitly, so the typed 20 replaces 16 whatever the click has left
        // selected.
        f.box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.box, QStringLiteral("20"));
        QCOMPARE(f.box->date(), QDate(2025, 2, 20));
        if (!popup) {
            // Without the pop-up the box keeps its step buttons.
            QStyleOptionSpinBox option;
            option.initFrom(f.box);
            option.subControls = QStyle::SC_All;
            // The place of the up button depends on the style, so the style is asked for it. One
            // step takes February to March and leaves day and year alone.
            f.click(f.box->style()
                        ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, f.box)
                        .center());
            // The typed day sent the caret on to the month.
            QCOMPARE(f.box->date(), QDate(2025, 3, 20));
        }
    }

    void typedDateReplacesSections_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("dataAware");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("charIndex");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("typed");
        // Twelve rows for each of the eight combinations, and two more for each of the four with a
        // data box, make 104. The flag bound only chooses the class of the box; the fixture
        // connects it to no data source.
        addStyleRows([](const QByteArray& name, const QString& style, bool popup, bool bound) {
            const auto row = [&](const char* spot, bool empty = false) -> QTestData& {
                return QTest::newRow((name + ", " + spot).constData())
                       << style << popup << bound << empty;
            };
            const QDate first(2025, 3, 1);
            row("click day") << Entry::Click << 0 << "01032025" << first;
            row("click 2nd digit of day") << Entry::Click << 1 << "01032025" << first;
            row("click day, separators") << Entry::Click << 0 << "01/03/2025" << first;
            // Without leading zeros the separator has to end a section early: "1/" completes the
            // day and "3/" the month.
            row("click day, short") << Entry::Click << 0 << "1/3/2025" << first;
            // Typing starts at the clicked section and runs on to the right: 11 goes to the month
            // and 2025 to the year, while the day stays 15.
            row("click month") << Entry::Click << 3 << "112025" << QDate(2025, 11, 15);
            row("click month, separator") << Entry::Click << 4 << "11/2025" << QDate(2025, 11, 15);
            row("click year") << Entry::Click << 8 << "2025" << QDate(2025, 3, 15);
            row("double-click day") << Entry::DoubleClick << 0 << "01032025" << first;
            // The click lands in the year, yet the digits have to start at the day: the selection
            // of the whole text must override the clicked section.
            row("select all") << Entry::SelectAll << 8 << "01032025" << first;
            row("select all, separators") << Entry::SelectAll << 8 << "01/03/2025" << first;
            // The Tab and Backtab rows make no click, so their character index is not used.
            row("tab in") << Entry::Tab << 0 << "01032025" << first;
            row("backtab in") << Entry::Backtab << 0 << "01032025" << first;
            if (bound) {
                // The data box's empty date.
                row("empty, click", true) << Entry::Click << 0 << "01032025" << first;
                row("empty, tab in", true) << Entry::Tab << 0 << "01/03/2025" << first;
            }
        });
    }

    void typedDateReplacesSections() {
        QFETCH(QString, style);
        QFETCH(bool, popup);
        QFETCH(bool, dataAware);
        QFETCH(bool, empty);
        QFETCH(Entry, entry);
        QFETCH(int, charIndex);
        QFETCH(QString, keys);
        QFETCH(QDate, typed);
        Fixture f(style, popup, dataAware);
        if (empty)
            f.box->setDate(f.box->minimumDate());
        switch (entry) {
        case Entry::Click:
            f.click(f.charPoint(charIndex));
            break;
        case Entry::DoubleClick:
            // Goes through the window like click(), so the text's own editor gets the double
            // click.
            QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {},
                               f.box->mapTo(&f.window, f.charPoint(charIndex)));
            break;
        case Entry::SelectAll:
            f.click(f.charPoint(charIndex));
            f.key(Qt::Key_A, Qt::ControlModifier);
            // If only one section were selected, the typed digits would fail later with a less
            // telling message.
            QCOMPARE(f.text()->selectedText(), f.text()->text());
            break;
        case Entry::Tab:
            // The focus starts on the neighbour, so a real Tab carries it in with the tab focus
            // reason. A setFocus on the box would give another reason.
            f.before->setFocus();
            f.key(Qt::Key_Tab);
            break;
        case Entry::Backtab:
            f.other->setFocus();
            // Qt reports Shift+Tab as the key Backtab with the Shift modifier.
            f.key(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
        QTRY_COMPARE(QApplication::focusWidget(), f.box);
        f.type(keys);
        QCOMPARE(f.box->date(), typed);
        // The date can be right while the text is still half edited. Even "1/3/2025" has to end up
        // as 01/03/2025.
        QCOMPARE(f.text()->text(), typed.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // A read-only box, empty or not, takes no typed date.
    void readOnlyBoxKeepsDate_data() {
        QTest::addColumn<bool>("dataAware");
        QTest::addColumn<bool>("empty");
        QTest::newRow("plain") << false << false;
        QTest::newRow("data") << true << false;
        QTest::newRow("data, empty") << true << true;
    }

    void readOnlyBoxKeepsDate() {
        QFETCH(bool, dataAware);
        QFETCH(bool, empty);
        Fixture f(QStringLiteral("fusion"), true, dataAware);
        if (empty)
            f.box->setDate(f.box->minimumDate());
        // Read back from the box, because the empty row starts from the minimum date and not from
        // day.
        const QDate shown = f.box->date();
        f.box->setReadOnly(true);
        f.click(f.charPoint(0));
        QTRY_COMPARE(QApplication::focusWidget(), f.box);
        f.type(QStringLiteral("01032025"));
        QCOMPARE(f.box->date(), shown);
        // Typing over a fully selected text is a case of its own, so the read-only box is tried
        // with it too.
        f.key(Qt::Key_A, Qt::ControlModifier);
        f.type(QStringLiteral("01032025"));
        QCOMPARE(f.box->date(), shown);
    }

    // Tab and Shift+Tab leave the box from any section, as from a masked
    // field; Ctrl+arrow still moves between its sections.
    void tabLeavesBox_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("dataAware");
        addStyleRows([](const QByteArray& name, const QString& style, bool popup, bool bound) {
            QTest::newRow(name.constData()) << style << popup << bound;
        });
    }

    void tabLeavesBox() {
        QFETCH(QString, style);
        QFETCH(bool, popup);
        QFETCH(bool, dataAware);
        Fixture f(style, popup, dataAware);
        f.click(f.charPoint(0));
        f.key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.box->currentSection(), QDateTimeEdit::MonthSection);
        QCOMPARE(QApplication::focusWidget(), f.box);
        // One round each for day, month and year. A stock QDateTimeEdit moves Tab on to the next
        // section and leaves only from the last, so the inner sections show the difference.
        for (const int charIndex : {0, 3, 8}) {
            f.click(f.charPoint(charIndex));
            QTRY_COMPARE(QApplication::focusWidget(), f.box);
            f.key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.other);
            // Tab has taken the focus to other, so the box has to be entered again before the way
            // back is tried.
            f.click(f.charPoint(charIndex));
            QTRY_COMPARE(QApplication::focusWidget(), f.box);
            f.key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), f.before);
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
        // Opening the calendar alone must not change the date.
        QCOMPARE(f.box->date(), day);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCalendarWidget* calendar = f.box->calendarWidget();
        QVERIFY(calendar->isVisible());
        // The calendar gives no public access to its grid of days, so the table view is found by
        // its type.
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view);
        // The 20th appears once on the page of March.
        QModelIndex twentieth;
        // The page shows whole weeks, so the first and last days of a month can appear twice, once
        // for a neighbouring month; 20 is far from both ends. The model also counts the week
        // numbers, which are below 20 in March.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (index.data().toString() == QLatin1String("20"))
                    twentieth = index;
            }
        QVERIFY(twentieth.isValid());
        // An item view receives its mouse events on the viewport, and visualRect is given in the
        // viewport's coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(twentieth).center());
        QCOMPARE(f.box->date(), QDate(2024, 3, 20));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(TstDateEdit)
#include "tst_dateedit.moc"
